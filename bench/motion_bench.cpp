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

#include "NullScreen.h"
#include "TrainRing.h"

namespace {

int LiveTrains(const GameState& s) {
  int n = 0;
  for (int i = 1; i <= kTrainSlots; ++i) n += s.Trains[i].InUse;
  return n;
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
  SpreadTrainsRound(g, kTrainSlots, [&g] { MoveTrain(g, 1); });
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
