// Arrival at a town's stop point: paid and removed, or fined and sent back.
#include "TrainWorld.h"

namespace {

using TrainArrival = TrainWorld;

struct ArrivalCase {
  const char* name;
  int destination;
  int town;
  int x, y;  // picture position
  int age;
  bool open;
  int money, score;
  bool removed;
  const char* sound;  // nullptr: none
};

TEST_F(TrainArrival, StopPointJudgesTheTrain) {
  const ArrivalCase cases[] = {
      {"ordinary at its town", 1, 1, 0, 74, 500, true, 5, 10, true, "dinky"},
      {"ordinary at its right-hand town", 5, 5, 690, 254, 500, true, 5, 10, true, "dinky"},
      {"runaway anywhere", 0, 4, 690, 74, 500, true, 20, 40, true, "dinky"},
      {"repair train anywhere", 7, 2, 0, 254, 500, true, 0, 0, true, "dinky"},
      {"ordinary at another town", 3, 1, 0, 74, 500, true, -10, 0, false, "reverse"},
      {"ordinary at another right-hand town", 2, 6, 690, 434, 500, true, -10, 0, false, "reverse"},
      {"one pixel short", 1, 1, 1, 74, 500, true, 0, 0, false, nullptr},
      {"one pixel short, right-hand", 5, 5, 689, 254, 500, true, 0, 0, false, nullptr},
      {"too young", 1, 1, 0, 74, 99, true, 0, 0, false, nullptr},
      {"closed town", 1, 1, 0, 74, 500, false, 0, 0, false, nullptr},
  };
  for (const ArrivalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    s.Towns[c.town].Open = c.open;
    Train& t = Place(1, c.x + 15, c.y + 15, c.town <= 3 ? 6 : 18, c.destination, c.age);
    t.InTown = true;
    for (int k = 1; k <= kTownSlots; ++k) CheckArrival(g, 1, k);
    EXPECT_EQ(s.Money, 1000 + c.money);
    EXPECT_EQ(s.Score, c.score);
    EXPECT_EQ(t.InUse, !c.removed);
    EXPECT_EQ(PictureShown(1), !c.removed);
    EXPECT_EQ(fake.sound.played.size(), c.sound ? 1u : 0u);
    if (c.sound) {
      EXPECT_EQ(Played(c.sound), 1);
    }
  }
}

TEST_F(TrainArrival, WrongTrainHeadsBackToTheGridToBeJudgedAtTheGateAgain) {
  Open({1});
  Train& t = Place(1, 15, 89, 6, 3);
  t.InTown = true;
  CheckArrival(g, 1, 1);
  EXPECT_EQ(t.Heading, 18);
  EXPECT_TRUE(t.Backwards);
  EXPECT_FALSE(t.InTown);
  EXPECT_EQ(Picture(1), g.Path("pic/loco/306.gif"));  // the same view as before
}

// A train that leaves its town into a junction without a piece at that side
// turns back at the gate, and at home it is a wrong arrival; out it goes again.
TEST_F(TrainArrival, TrainWithNoWayOutComesHomeAsAWrongArrival) {
  Open({1, 2});
  s.Random.ScriptResults({2, 2});  // not a runaway; bound for town 2
  CreateTrain(g, 1);
  Train& t = s.Trains[1];
  ASSERT_EQ(t.Destination, 2);

  Tick(75);  // at the gate
  EXPECT_EQ(Played("reverse"), 1);
  EXPECT_TRUE(t.InTown);
  EXPECT_EQ(t.Heading, 6);
  Tick(74);
  EXPECT_EQ(s.Money, 1000);
  Tick();  // at the stop point, 150 ticks old
  EXPECT_EQ(s.Money, 990);
  EXPECT_EQ(t.Heading, 18);
  EXPECT_FALSE(t.Backwards);
  EXPECT_FALSE(t.InTown);
  Tick(150);  // out to the gate, back again
  EXPECT_EQ(Played("reverse"), 4);
  EXPECT_EQ(s.Money, 980);
  EXPECT_TRUE(t.InUse);
}

}  // namespace
