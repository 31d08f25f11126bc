#pragma once
// The main window's three clocks (the calendar, the departures and the
// motion), each a precise Qt timer that calls its tick of the rules, with
// the motion clock's pacing (MotionPacing) and the hold while a modal box
// waits. They live and die with their window.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "core/Game.h"
#include "ui/MotionPacing.h"

class GameClocks : public QObject {
 public:
  GameClocks(Game& game, QObject* parent);

  // Period 0 means no ticks; a clock exists enabled, with no period.
  void SetPeriod(Clock c, int ms);
  int Period(Clock c) const { return clocks_[Index(c)].period; }
  void SetEnabled(Clock c, bool on);
  bool Enabled(Clock c) const { return clocks_[Index(c)].enabled; }
  // While a modal box waits, ticks are held back so that no handler runs
  // inside another; the motion clock then starts afresh without a burst.
  void Hold(bool hold);
  // Stops every timer for good (the window is closing); periods and
  // enabled states stay as they were.
  void StopAll();

  // The motion clock's due ticks, as its timer delivers them (tests and the
  // tick-rate probe drive it directly).
  void MotionTimerFired();
  // Motion ticks run since the clocks were made (for the tick-rate probe).
  qint64 MotionTicksRun() const { return motionTicksRun_; }

 private:
  struct ClockState {
    QTimer timer;
    int period = 0;
    bool enabled = true;
  };
  static int Index(Clock c) { return static_cast<int>(c); }
  void Apply(Clock c);
  // The motion clock's due ticks count afresh from now.
  void RestartMotionSchedule();

  Game& game_;
  ClockState clocks_[3];
  QElapsedTimer motionClock_;
  MotionPacing motionPacing_;
  qint64 motionTicksRun_ = 0;
  bool held_ = false;
};
