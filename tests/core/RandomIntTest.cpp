// The game's chance: RandomInt stays within its bounds and maps a draw to a
// whole number the way the game always has.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameState.h"

namespace {

TEST(RandomInt, StaysInsideItsBoundsForEveryDraw) {
  GameState s;
  s.Random.Seed(7);
  struct Range {
    int high, low;
  };
  for (Range r : {Range{14, 12}, Range{1, 0}, Range{6, 1}, Range{1000, 1}}) {
    std::vector<int> seen(r.high - r.low + 1, 0);
    for (int n = 0; n < 4000; ++n) {
      int v = RandomInt(s, r.high, r.low);
      ASSERT_GE(v, r.low);
      ASSERT_LE(v, r.high);
      ++seen[v - r.low];
    }
    if (r.high - r.low < 10) {
      for (int c : seen) EXPECT_GT(c, 0) << "every value comes up";
    }
  }
}

TEST(RandomInt, MapsTheDrawWithFloorAndNeverPassesHigh) {
  GameState s;
  s.Random.ScriptDraws({0.0f, 0.5f, 0.99999994f, 0.1666f, 0.1667f});
  EXPECT_EQ(RandomInt(s, 6, 1), 1);
  EXPECT_EQ(RandomInt(s, 6, 1), 4);
  EXPECT_EQ(RandomInt(s, 6, 1), 6);  // the largest float below 1
  EXPECT_EQ(RandomInt(s, 6, 1), 1);
  EXPECT_EQ(RandomInt(s, 6, 1), 2);
}

}  // namespace
