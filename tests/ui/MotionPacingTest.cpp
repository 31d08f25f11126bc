// The motion clock's schedule on its own, with times given by the test:
// ticks due from half a period early, at most four for one late firing,
// afresh instead of a burst when far behind.
#include <gtest/gtest.h>

#include "ui/MotionPacing.h"

namespace {

constexpr int64_t kMs = 1000000;

// Ticks that a firing at `now` runs.
int Fire(MotionPacing& p, int64_t now) {
  int ran = 0;
  while (p.TickDue(now, ran)) {
    p.TickRan();
    ++ran;
  }
  p.FiringDone(now);
  return ran;
}

TEST(MotionPacing, RunsTheTicksElapsedTimeCallsForWithoutBursts) {
  struct Firing {
    double atMs;
    int ticks;
  };
  // 8 ms period from 0: ticks at 8, 16, 24, ... each due from 4 ms early.
  const Firing firings[] = {
      {3.9, 0}, {4.0, 1}, {9.0, 0}, {12.0, 1},  // on time, one each
      {33.0, 2},                                 // late: 24 and 32 are made up for
      {90.0, 4},                                 // far behind: four, then afresh at 98
      {93.9, 0}, {94.0, 1}, {102.0, 1},
  };
  MotionPacing p;
  p.Restart(0, 8);
  for (const Firing& f : firings) {
    SCOPED_TRACE(f.atMs);
    EXPECT_EQ(Fire(p, static_cast<int64_t>(f.atMs * kMs)), f.ticks);
  }
}

TEST(MotionPacing, RestartGivesAFreshScheduleAndANewGeneration) {
  MotionPacing p;
  EXPECT_FALSE(p.TickDue(100 * kMs, 0)) << "no period, no ticks";
  p.Restart(0, 8);
  const int generation = p.Generation();
  EXPECT_EQ(Fire(p, 60 * kMs), 4);
  p.Restart(60 * kMs, 1);  // "+" bought down to 1 ms
  EXPECT_NE(p.Generation(), generation);
  EXPECT_EQ(Fire(p, 60 * kMs), 0);
  EXPECT_EQ(Fire(p, 61 * kMs), 1);
  EXPECT_EQ(Fire(p, 63 * kMs), 2);
}

}  // namespace
