// Where each town's strip lies on the board.
#include <gtest/gtest.h>

#include "towns/Towns.h"

namespace {

// Slots 1 to 3 stack down the left edge at x 0 and 4 to 6 down the right at x 630, 180 apart;
// slots outside 1..6 give (0, 0).
TEST(Towns, SlotOrigins) {
  struct Case {
    int slot, x, y;
  };
  const Case cases[] = {{1, 0, 0},   {2, 0, 180}, {3, 0, 360}, {4, 630, 0}, {5, 630, 180},
                        {6, 630, 360}, {0, 0, 0},  {7, 0, 0},   {-1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TownSlotOrigin(c.slot).x, c.x) << c.slot;
    EXPECT_EQ(TownSlotOrigin(c.slot).y, c.y) << c.slot;
  }
}

}  // namespace
