// One motion tick of the rules: twelve trains running round a ring of
// junctions (about half of them on curves at any moment), 32 crash sites on
// the board, six open towns, and a screen that does nothing, so the time is
// the rules' own.
#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "flow/Flow.h"
#include "flow/Ticks.h"
#include "track/Junctions.h"
#include "trains/Trains.h"

namespace {

class NullScreen : public Screen {
 public:
  void SetText(MainControl, int, std::string_view) override {}
  std::string Text(MainControl, int) const override { return {}; }
  void SetTextColour(MainControl, int, Rgb) override {}
  Rgb TextColour(MainControl, int) const override { return {}; }
  void SetVisible(MainControl, int, bool) override {}
  bool Visible(MainControl, int) const override { return true; }
  void Move(MainControl, int, int, int) override {}
  void SetEnabled(MainControl, bool) override {}
  void SetToolTip(MainControl, int, std::string_view) override {}
  bool SetPictureFile(MainControl, int, const std::string&) override { return true; }
  void CreateElement(MainControl, int) override {}
  void DestroyElement(MainControl, int) override {}
  void Fill(Surface, Rgb) override {}
  void Copy(Surface, int, int, int, int, Surface, int, int) override {}
  bool LoadPicture(Surface, const std::string&) override { return true; }
  void Refresh(Surface) override {}
  void SetClockPeriod(Clock, int) override {}
  int ClockPeriod(Clock) const override { return 8; }
  void SetClockEnabled(Clock, bool) override {}
  bool MainWindowOpen() const override { return true; }
  void BuildMainWindow() override {}
  void ShowMainWindow() override {}
  void MessageBox(std::string_view) override {}
  bool FrontScreenOpen() const override { return false; }
  void CreateFrontScreen() override {}
  void ShowFrontScreen() override {}
  void CloseFrontScreen() override {}
  void SetBackdrop(Backdrop) override {}
  void SetText(FrontControl, int, std::string_view) override {}
  std::string Text(FrontControl, int) const override { return {}; }
  void SetBackColour(FrontControl, int, Rgb) override {}
  void SetVisible(FrontControl, int, bool) override {}
  bool Visible(FrontControl, int) const override { return false; }
  void Move(FrontControl, int, int, int) override {}
  void CreateElement(FrontControl, int) override {}
  void FocusFirst() override {}
  void Focus(FrontControl) override {}
  void SetAccessibleName(FrontControl, int, std::string_view) override {}
  bool OpenUrl(const std::string&) override { return true; }
  void EndProgram() override {}
  void Notice(std::string_view) override {}
};

int LiveTrains(const GameState& s) {
  int n = 0;
  for (int i = 1; i <= kTrainSlots; ++i) n += s.Trains[i].InUse;
  return n;
}

// A ring round the edge of the grid, run clockwise: a curve in each corner
// junction, a straight in each edge junction; the centre junction is empty.
void LayRing(JunctionGrid& grid) {
  grid.Rails[0][0][5] = grid.Rails[1][0][2] = grid.Rails[2][0][6] = true;
  grid.Rails[2][1][1] = grid.Rails[2][2][4] = grid.Rails[1][2][2] = true;
  grid.Rails[0][2][3] = grid.Rails[0][1][1] = true;
}

// Twelve trains spread evenly round the ring: one train runs a lap and its
// record is copied at twelve moments of it.
void PlaceTrains(Game& g) {
  GameState& s = g.state;
  Train& probe = s.Trains[1];
  probe = Train{};
  probe.InUse = true;
  probe.Destination = 1;
  probe.X = 180 - 15;  // up the left column, piece 1 of junction (0, 1)
  probe.Y = 269 - 15;
  probe.Heading = 12;
  probe.RepairWait = -1;
  int lap = 0;
  do {
    MoveTrain(g, 1);
    ++lap;
  } while (!(probe.X == 165 && probe.Y == 254 && probe.Heading == 12) && lap < 10000);

  Train snapshots[kTrainSlots];
  for (int n = 0; n < kTrainSlots; ++n) {
    snapshots[n] = probe;
    for (int t = 0; t < lap / kTrainSlots; ++t) MoveTrain(g, 1);
  }
  for (int n = 0; n < kTrainSlots; ++n) s.Trains[n + 1] = snapshots[n];
}

void BM_MotionTick(benchmark::State& state) {
  NullScreen screen;
  Game g;
  ConnectFlow(g);
  g.screen = &screen;
  g.programFolder = "/nonexistent";
  GameState& s = g.state;
  InitGrid(s.Grid);
  s.Money = 10000;
  s.CalendarMonth = 3;
  for (int k = 1; k <= kTownSlots; ++k) s.Towns[k].Open = true;
  LayRing(s.Grid);
  PlaceTrains(g);
  // Crash sites in the empty centre junction, away from the ring.
  for (int c = 1; c <= kCrashSlots; ++c)
    s.CrashSites[c] = CrashSite{true, static_cast<int16_t>(280 + 5 * c), 250};

  for (int n = 0; n < 3000; ++n) MotionTick(g);
  if (LiveTrains(s) != kTrainSlots) {
    state.SkipWithError("trains were lost while warming up");
    return;
  }
  int onCurves = 0, samples = 0;
  for (auto _ : state) {
    MotionTick(g);
    benchmark::ClobberMemory();
    if ((++samples & 63) == 0)
      for (int i = 1; i <= kTrainSlots; ++i) onCurves += !s.Trains[i].Turn.Empty();
  }
  if (LiveTrains(s) != kTrainSlots) state.SkipWithError("trains were lost while timing");
  state.counters["trains"] = LiveTrains(s);
  if (samples >= 64) state.counters["on_curves"] = static_cast<double>(onCurves) / (samples / 64);
}
BENCHMARK(BM_MotionTick);

}  // namespace

BENCHMARK_MAIN();
