/*
 * Runs three Qt timers that call the calendar, departure and motion ticks. A timer runs only while
 * its clock is enabled and has a positive period. Hold keeps the timers running but stops their
 * ticks from taking effect. Each motion firing asks MotionPacing how many ticks are due, measured
 * on an elapsed clock that restarts whenever the schedule does.
 */
#include "ui/GameClocks.h"

#include "flow/Ticks.h"

GameClocks::GameClocks(Game& game, QObject* parent) : QObject(parent), game_(game) {
  // A precise timer keeps the requested period to the millisecond instead of letting Qt round it.
  for (Clock c : {Clock::timerYears, Clock::timerDepart, Clock::timerMotion})
    clocks_[Index(c)].timer.setTimerType(Qt::PreciseTimer);
  connect(&clocks_[Index(Clock::timerYears)].timer, &QTimer::timeout, this, [this] {
    if (!held_) CalendarTick(game_);
  });
  connect(&clocks_[Index(Clock::timerDepart)].timer, &QTimer::timeout, this, [this] {
    if (!held_) DepartTick(game_);
  });
  connect(&clocks_[Index(Clock::timerMotion)].timer, &QTimer::timeout, this, [this] { MotionTimerFired(); });
}

void GameClocks::SetPeriod(Clock c, int ms) {
  // Setting the same period again returns here, so it neither restarts the timer nor resets the
  // motion schedule.
  if (clocks_[Index(c)].period == ms) return;
  clocks_[Index(c)].period = ms;
  Apply(c);
}

void GameClocks::SetEnabled(Clock c, bool on) {
  if (clocks_[Index(c)].enabled == on) return;
  clocks_[Index(c)].enabled = on;
  Apply(c);
}

void GameClocks::Apply(Clock c) {
  ClockState& s = clocks_[Index(c)];
  if (s.enabled && s.period > 0) {
    s.timer.start(s.period);
    if (c == Clock::timerMotion) RestartMotionSchedule();
  } else {
    s.timer.stop();
  }
}

void GameClocks::Hold(bool hold) {
  held_ = hold;
  // Ticks passed over during the hold are not made up; the motion schedule counts afresh from the
  // release.
  if (!hold && clocks_[Index(Clock::timerMotion)].timer.isActive()) RestartMotionSchedule();
}

void GameClocks::StopAll() {
  for (auto& s : clocks_) s.timer.stop();
}

void GameClocks::RestartMotionSchedule() {
  motionClock_.restart();
  motionPacing_.Restart(0, clocks_[Index(Clock::timerMotion)].period);
}

void GameClocks::MotionTimerFired() {
  if (held_) return;
  const QTimer& timer = clocks_[Index(Clock::timerMotion)].timer;
  const qint64 now = motionClock_.nsecsElapsed();
  const int generation = motionPacing_.Generation();
  for (int ran = 0; motionPacing_.TickDue(now, ran); ++ran) {
    MotionTick(game_);
    ++motionTicksRun_;
    motionPacing_.TickRan();
    // A tick may stop the clocks (game over), change the period or open a
    // message box; each of those starts a fresh schedule, never a burst.
    if (held_ || !timer.isActive() || generation != motionPacing_.Generation()) return;
  }
  // Reached only when no tick broke off the loop, because a tick that returns early has already
  // started a fresh schedule.
  motionPacing_.FiringDone(now);
}
