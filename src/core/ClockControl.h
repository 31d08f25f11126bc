#pragma once
// The main window's three clocks, as the game flow sets them.

enum class Clock { timerYears, timerDepart, timerMotion };

class ClockControl {
 public:
  virtual ~ClockControl() = default;
  // Period 0 = no ticks.
  virtual void SetClockPeriod(Clock c, int ms) = 0;
  virtual int ClockPeriod(Clock c) const = 0;
  virtual void SetClockEnabled(Clock c, bool enabled) = 0;
};
