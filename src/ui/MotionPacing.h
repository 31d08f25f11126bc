#pragma once
// The motion clock's schedule. A Qt timer of a few milliseconds fires late
// and now and then not at all, so each firing runs the ticks that the
// elapsed time calls for: a few at once at the most, and a clock that has
// fallen further behind starts afresh instead of bursting. Times are
// nanoseconds of one monotonic clock, given by the caller, so the schedule
// is tested without a window or a timer.
#include <cstdint>

class MotionPacing {
 public:
  static constexpr int kMaxCatchUpTicks = 4;

  // A fresh schedule at `now`: the first tick is due one period later.
  void Restart(int64_t now, int periodMs);
  // Whether the firing at `now`, having run `ranThisFiring` ticks, runs one
  // more: a tick counts as due from half a period before its time.
  bool TickDue(int64_t now, int ranThisFiring) const;
  // The tick that TickDue allowed has run: the next one is a period later.
  void TickRan() { dueNs_ += periodNs_; }
  // After a firing at `now`: a clock still behind by more than a period
  // starts afresh one period from now.
  void FiringDone(int64_t now);

  int64_t PeriodNs() const { return periodNs_; }
  // Changes at every restart, so that a firing can tell that one of its
  // ticks restarted the schedule (a new period, a message box, a stop).
  int Generation() const { return generation_; }

 private:
  int64_t periodNs_ = 0;
  int64_t dueNs_ = 0;
  int generation_ = 0;
};
