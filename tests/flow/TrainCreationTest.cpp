// Train creation at a town, removal, and the locomotive picture.
#include <string>
#include <vector>

#include "TrainWorld.h"

namespace {

using TrainCreation = TrainWorld;

struct StartCase {
  int town;
  std::vector<int> openTowns;
  bool repairPending;
  // Draws are consumed in order; HasScript being false after creation shows each one was used.
  std::vector<int> draws;  // RandomInt results: runaway draw, then PickTown's
  int x, y, heading, destination;
  const char* picture;
  const char* sound;
};

TEST_F(TrainCreation, NewTrainStartsOnItsTownsTrackWithKindAndPicture) {
  // Towns 1-3 start at x 0 heading 18, towns 4-6 at x 693 heading 6; rows are 180 apart (y 74,
  // 254). A draw of 1 makes a runaway (destination 0). A pending repair gives kind 7 with no draw.
  // PickTown draws that land on the starting town or a closed one are drawn again: {4,5,2} from
  // town 5 ends at 2.
  const StartCase cases[] = {
      {2, {2, 3}, false, {1}, 0, 254, 18, 0, "pic/loco/018.gif", "alarm"},
      {4, {4, 1}, true, {}, 693, 74, 6, 7, "pic/loco/706.gif", "engineering"},
      {1, {1, 3}, false, {2, 1, 3}, 0, 74, 18, 3, "pic/loco/318.gif", "horn"},
      {5, {2, 5}, false, {4, 5, 2}, 693, 254, 6, 2, "pic/loco/206.gif", "horn"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "town " << c.town << " " << c.sound);
    Reset();
    for (int k : c.openTowns) s.Towns[k].Open = true;
    s.RepairPending = c.repairPending;
    for (int d : c.draws) s.Random.ScriptResults({d});

    CreateTrain(g, c.town);
    const Train& t = s.Trains[1];
    ASSERT_TRUE(t.InUse);
    EXPECT_EQ(t.Name, "Tollivar");
    EXPECT_EQ(t.Destination, c.destination);
    EXPECT_EQ(t.X, c.x);
    EXPECT_EQ(t.Y, c.y);
    EXPECT_EQ(t.Heading, c.heading);
    EXPECT_EQ(t.Age, 0);
    EXPECT_EQ(t.RepairWait, -1);
    EXPECT_FALSE(s.RepairPending);
    EXPECT_EQ(fake.sound.played, std::vector<std::string>{c.sound});
    EXPECT_FALSE(s.Random.HasScript());

    const FakeControl& picture = fake.screen.M(MainControl::imgTrain, 1);
    EXPECT_EQ(picture.picture, g.Path(c.picture));
    EXPECT_EQ(picture.toolTip, "Tollivar");
    EXPECT_EQ(picture.left, c.x);
    EXPECT_EQ(picture.top, c.y);
    EXPECT_TRUE(picture.visible);
  }
}

TEST_F(TrainCreation, NewTrainTakesLowestFreeSlotAndNothingOfItsPredecessor) {
  Open({1, 2});
  Place(1, 300, 269, 18);
  Place(3, 400, 269, 18);
  // What the slot's previous train left behind.
  Train& old = s.Trains[2];
  // Stale fields from a removed train in slot 2. Creation must clear them, or the new train would
  // inherit a piece key and collide by it.
  old.PieceKey = "0-1-2";
  old.ZoneKey = "014";
  old.InTown = true;
  old.Backwards = true;
  old.Turn = "dl";
  old.TurnSide = "R";
  old.RepairWait = 12;
  s.Random.ScriptResults({1});

  CreateTrain(g, 2);
  const Train& t = s.Trains[2];
  ASSERT_TRUE(t.InUse);
  EXPECT_TRUE(PictureShown(2));
  EXPECT_TRUE(t.PieceKey.Empty());
  EXPECT_TRUE(t.ZoneKey.Empty());
  EXPECT_FALSE(t.InTown);
  EXPECT_FALSE(t.Backwards);
  EXPECT_TRUE(t.Turn.Empty());
  EXPECT_TRUE(t.TurnSide.Empty());
  EXPECT_EQ(t.RepairWait, -1);

  // A train right beside it with the old key does not collide with it.
  Train& other = Place(4, t.X + 15 + 10, t.Y + 15, 6);
  other.PieceKey = "0-1-2";
  CheckCollision(g, 4, 2);
  EXPECT_TRUE(s.Trains[2].InUse);
}

TEST_F(TrainCreation, NoTrainWhenEverySlotIsTakenOrNoOtherTownIsOpen) {
  Open({1});
  // With no other town open there is no destination, so no train, picture or sound.
  s.Random.ScriptResults({2});  // not a runaway; then no other open town
  CreateTrain(g, 1);
  EXPECT_FALSE(s.Trains[1].InUse);
  EXPECT_FALSE(PictureShown(1));
  EXPECT_TRUE(fake.sound.played.empty());

  Reset();
  Open({1, 2});
  // With every slot taken, creation stops before touching RepairPending, the sound or any train.
  for (int slot = 1; slot <= kTrainSlots; ++slot) Place(slot, 300, 269, 18);
  s.RepairPending = true;
  CreateTrain(g, 1);
  EXPECT_TRUE(s.RepairPending);
  EXPECT_TRUE(fake.sound.played.empty());
  EXPECT_EQ(s.Trains[1].Destination, 1);  // untouched
}

TEST_F(TrainCreation, RemovedTrainFreesItsSlotAndPicture) {
  Place(2, 300, 269, 18);
  RemoveTrain(g, 2);
  EXPECT_FALSE(s.Trains[2].InUse);
  EXPECT_FALSE(PictureShown(2));
  // Slot 1 was never used after Reset, so it is the lowest free slot. Removing slot 2 again
  // changes nothing.
  EXPECT_EQ(FreeTrainSlot(s), 1);
  RemoveTrain(g, 2);  // a free slot: nothing
  EXPECT_FALSE(PictureShown(2));
}

struct HeadingCase {
  int from, to;
  bool backwards;
  const char* picture;  // nullptr: nothing loaded
};

TEST_F(TrainCreation, PictureFollowsHeadingAndRunningDirection) {
  EXPECT_EQ(LocoPicturePath(7, 18), "pic/loco/718.gif");
  EXPECT_EQ(LocoPicturePath(3, 6), "pic/loco/306.gif");
  // The path is the kind digit plus a two-digit heading. A backwards train shows the heading plus
  // 12 mod 24 (18 gives 06, 15 gives 03). An unchanged heading loads no picture.
  const HeadingCase cases[] = {
      {0, 18, true, "pic/loco/106.gif"}, {0, 6, true, "pic/loco/118.gif"},
      {0, 15, true, "pic/loco/103.gif"}, {0, 15, false, "pic/loco/115.gif"},
      {18, 18, true, nullptr},
  };
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << (c.backwards ? " backwards" : ""));
    Reset();
    Train& t = Place(1, 300, 269, c.from);
    t.Backwards = c.backwards;
    SetTrainHeading(g, 1, c.to);
    EXPECT_EQ(t.Heading, c.to);
    EXPECT_EQ(fake.screen.pictureLoads, c.picture ? 1 : 0);
    if (c.picture) {
      EXPECT_EQ(Picture(1), g.Path(c.picture));
    }
  }
}

TEST_F(TrainCreation, TwoReversalsShowTheHeadingAgain) {
  Lay(1, 1, {2});
  Train& t = Place(1, 360, 269, 18);
  // Reversing flips the heading and Backwards together. The backwards view of heading 6 is picture
  // 18, so the picture stays the same.
  TurnBack(g, 1);
  EXPECT_EQ(t.Heading, 6);
  EXPECT_EQ(Picture(1), g.Path("pic/loco/118.gif"));  // the same view
  TurnBack(g, 1);
  EXPECT_EQ(t.Heading, 18);
  EXPECT_FALSE(t.Backwards);
  EXPECT_EQ(Picture(1), g.Path("pic/loco/118.gif"));
  EXPECT_EQ(Played("reverse"), 2);
}

TEST_F(TrainCreation, StraightRunningMovesThePictureAndLoadsNone) {
  Lay(1, 1, {2});
  Lay(2, 1, {2});
  Train& t = Place(1, 300, 269, 18);
  Tick(200);  // across the boundary into the next junction
  // Two hundred straight ticks take the centre from 300 to 500. The picture only follows X and Y,
  // with no new picture load.
  EXPECT_EQ(Cx(1), 500);
  EXPECT_EQ(fake.screen.pictureLoads, 0);
  EXPECT_EQ(fake.screen.M(MainControl::imgTrain, 1).left, t.X);
  EXPECT_EQ(fake.screen.M(MainControl::imgTrain, 1).top, t.Y);
}

}  // namespace
