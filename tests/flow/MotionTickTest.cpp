// The motion tick as a whole: a game that ends in the middle of a tick
// still finishes it, and the front screen opens once.
#include "TrainWorld.h"

namespace {

using MotionTickRun = TrainWorld;

TEST_F(MotionTickRun, GameOverInTheMiddleOfATickFinishesTheTick) {
  Open({1, 2, 4});
  s.Money = 5;
  s.ClocksRunning = true;
  // One step short of their stop points: train 1 is wrong at town 1 (money
  // falls below zero), train 2 right at town 4, train 3 wrong at town 2
  // (below zero a second time); train 4 runs on a straight.
  Train& wrong = Place(1, 16, 89, 6, 2);
  wrong.InTown = true;
  Train& right = Place(2, 704, 89, 18, 4);
  right.InTown = true;
  Train& wrongAgain = Place(3, 16, 269, 6, 4);
  wrongAgain.InTown = true;
  Lay(1, 1, {2});
  Place(4, 300, 269, 18);

  Tick();
  EXPECT_EQ(s.GameMode, 2);
  EXPECT_EQ(fake.screen.frontOpenings, 1) << "the game ends once";
  EXPECT_FALSE(s.ClocksRunning);
  EXPECT_TRUE(wrong.InUse);
  EXPECT_TRUE(wrong.Backwards) << "sent back although the game ended";
  EXPECT_FALSE(right.InUse) << "paid and removed after the end";
  EXPECT_TRUE(wrongAgain.Backwards);
  EXPECT_EQ(Cx(4), 301) << "the last train still moves";
  EXPECT_EQ(Played("dinky"), 1);
  EXPECT_EQ(Played("reverse"), 2);
  EXPECT_EQ(s.Money, 5 - 10 + 5 - 10);
  EXPECT_EQ(s.Score, 10);
}

}  // namespace
