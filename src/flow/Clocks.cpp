#include "flow/Clocks.h"

#include <cmath>

#include "core/Money.h"
#include "towns/Towns.h"

namespace {
constexpr int kFastestMotionMs = 1;
constexpr int kSlowestMotionMs = 512;

void EnableClocks(Game& g, bool on) {
  g.ui().SetClockEnabled(Clock::timerYears, on);
  g.ui().SetClockEnabled(Clock::timerDepart, on);
  g.ui().SetClockEnabled(Clock::timerMotion, on);
}
}  // namespace

void PaintPause(Game& g) {
  g.ui().SetPictureFile(MainControl::imgPause, 0,
                        g.Path(g.state.Paused ? "pic/pause1.gif" : "pic/pause0.gif"));
}

void StartClocks(Game& g) {
  g.state.Paused = false;
  g.Play("check");
  PaintPause(g);
  // Fresh periods also undo any change bought with "+" and "-".
  g.ui().SetClockPeriod(Clock::timerYears, kYearsPeriodMs);
  g.ui().SetClockPeriod(Clock::timerDepart, kDepartPeriodMs);
  g.ui().SetClockPeriod(Clock::timerMotion, kMotionPeriodMs);
  EnableClocks(g, true);
  g.state.ClocksRunning = true;
}

void StopClocks(Game& g) {
  g.state.Paused = true;
  g.Play("check");
  PaintPause(g);
  EnableClocks(g, false);
  g.state.ClocksRunning = false;
}

void PauseClick(Game& g) {
  // A finished game stays finished: its board is only there to look at
  // until the next Play.
  if (g.state.GameEnded) return;
  g.state.Paused = !g.state.Paused;
  g.Play("check");
  PaintPause(g);
  if (g.state.Paused)
    StopClocks(g);
  else
    StartClocks(g);
}

void PauseWhenAway(Game& g) {
  const GameState& s = g.state;
  if (s.ClocksRunning && !s.Paused && !s.GameEnded) PauseClick(g);
}

void AddTownClick(Game& g) {
  AddMoney(g, -kQuickButtonPrice, {MoneyLoss::AddTown, {}});
  TownCreate(g);
}

void TimeFasterClick(Game& g) {
  AddMoney(g, -kQuickButtonPrice, {MoneyLoss::TimeFaster, {}});
  const int period = g.ui().ClockPeriod(Clock::timerMotion);
  // Half the period, to the nearest whole millisecond (halfway to even).
  if (period > kFastestMotionMs)
    g.ui().SetClockPeriod(Clock::timerMotion, static_cast<int>(std::nearbyint(period / 2.0)));
}

void TimeSlowerClick(Game& g) {
  AddMoney(g, -kQuickButtonPrice, {MoneyLoss::TimeSlower, {}});
  const int period = g.ui().ClockPeriod(Clock::timerMotion);
  if (period < kSlowestMotionMs) g.ui().SetClockPeriod(Clock::timerMotion, period * 2);
}
