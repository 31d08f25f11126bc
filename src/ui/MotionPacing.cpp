/*
 * Tracks the next motion tick's due time in nanoseconds. A tick runs up to half a period early,
 * and a schedule over one period behind jumps forward.
 */
#include "ui/MotionPacing.h"

void MotionPacing::Restart(int64_t now, int periodMs) {
  periodNs_ = int64_t{periodMs} * 1000000;
  dueNs_ = now + periodNs_;
  ++generation_;
}

bool MotionPacing::TickDue(int64_t now, int ranThisFiring) const {
  return periodNs_ > 0 && ranThisFiring < kMaxCatchUpTicks && now + periodNs_ / 2 >= dueNs_;
}

void MotionPacing::FiringDone(int64_t now) {
  if (now - dueNs_ > periodNs_) dueNs_ = now + periodNs_;
}
