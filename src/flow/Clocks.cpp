/*
 * Runs the three game clocks, the pause button and the quick buttons. StartClocks and StopClocks
 * each set Paused, play the check sound, repaint the pause button and switch all three clocks
 * together, and ClocksRunning follows them. The quick buttons charge kQuickButtonPrice with its
 * cause recorded as the last loss, and only then act.
 */
#include "flow/Clocks.h"

#include <cmath>

#include "core/Money.h"
#include "towns/Towns.h"

namespace {
constexpr int kFastestMotionMs = 1;
constexpr int kSlowestMotionMs = 512;

void EnableClocks(Game& g, bool on) {
  g.clocks().SetClockEnabled(Clock::timerYears, on);
  g.clocks().SetClockEnabled(Clock::timerDepart, on);
  g.clocks().SetClockEnabled(Clock::timerMotion, on);
}
}  // namespace

void PaintPause(Game& g) {
  g.board().ShowPauseButton(g.state.Paused, g.Path(g.state.Paused ? "pic/pause1.gif" : "pic/pause0.gif"));
}

void StartClocks(Game& g) {
  g.state.Paused = false;
  g.Play("check");
  PaintPause(g);
  // Fresh periods also undo any change bought with "+" and "-".
  g.clocks().SetClockPeriod(Clock::timerYears, kYearsPeriodMs);
  g.clocks().SetClockPeriod(Clock::timerDepart, kDepartPeriodMs);
  g.clocks().SetClockPeriod(Clock::timerMotion, kMotionPeriodMs);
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
  // The toggled value only picks StopClocks or StartClocks, and each of them sets Paused again
  // itself.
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
  const int period = g.clocks().ClockPeriod(Clock::timerMotion);
  // Half the period, to the nearest whole millisecond (halfway to even).
  if (period > kFastestMotionMs)
    g.clocks().SetClockPeriod(Clock::timerMotion, static_cast<int>(std::nearbyint(period / 2.0)));
}

void TimeSlowerClick(Game& g) {
  AddMoney(g, -kQuickButtonPrice, {MoneyLoss::TimeSlower, {}});
  const int period = g.clocks().ClockPeriod(Clock::timerMotion);
  // Doubling stops once 512 is reached, as in 8, 16 and on to 512. StartClocks puts the period
  // back to 8.
  if (period < kSlowestMotionMs) g.clocks().SetClockPeriod(Clock::timerMotion, period * 2);
}
