/*
 * Drives the three game clocks (years, departures, motion) as one. StartClocks and StopClocks set
 * Paused, play "check", repaint the pause picture and enable or disable all three clocks, and
 * PauseClick toggles between them. MotionTick moves each train slot in turn, testing it against
 * every train slot and town slot, then flashes the status labels while ScoreFlash counts down.
 * Each quick button charges kQuickButtonPrice before acting.
 */
#include "game/Clocks.h"

#include <cmath>

#include "game/Money.h"
#include "towns/Towns.h"
#include "trains/Trains.h"

namespace {
// These bound the motion period. Halving goes 8, 4, 2, 1 and stops at 1; doubling goes 8, 16 … 512
// and stops there.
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

void MotionTick(Game& g) {
  for (int i = 1; i <= kTrainSlots; ++i) {
    MoveTrain(g, i);
    for (int j = 1; j <= kTrainSlots; ++j) CheckCollision(g, i, j);
    for (int k = 1; k <= kTownSlots; ++k) CheckArrival(g, i, k);
  }
  GameState& s = g.state;
  if (s.ScoreFlash > 0) {
    Screen& ui = g.ui();
    // The next colour is taken from lblScore alone, so all four labels always switch together.
    // Each tick makes one switch, so ScoreFlash counts switches.
    const Rgb next = ui.TextColour(MainControl::lblScore, 0) == colours::kWhite ? colours::kLabelText
                                                                              : colours::kWhite;
    ui.SetTextColour(MainControl::lblPlace, 0, next);
    ui.SetTextColour(MainControl::lblName, 0, next);
    ui.SetTextColour(MainControl::lblScore, 0, next);
    ui.SetTextColour(MainControl::lblMoney, 0, next);
    --s.ScoreFlash;
  }
}

void AddTownClick(Game& g) {
  // The charge comes first, and the town is still created even when the charge ends the game.
  AddMoney(g, -kQuickButtonPrice);
  TownCreate(g);
}

void TimeFasterClick(Game& g) {
  AddMoney(g, -kQuickButtonPrice);
  const int period = g.ui().ClockPeriod(Clock::timerMotion);
  // Half the period, to the nearest whole millisecond (halfway to even).
  if (period > kFastestMotionMs)
    g.ui().SetClockPeriod(Clock::timerMotion, static_cast<int>(std::nearbyint(period / 2.0)));
}

void TimeSlowerClick(Game& g) {
  AddMoney(g, -kQuickButtonPrice);
  const int period = g.ui().ClockPeriod(Clock::timerMotion);
  if (period < kSlowestMotionMs) g.ui().SetClockPeriod(Clock::timerMotion, period * 2);
}
