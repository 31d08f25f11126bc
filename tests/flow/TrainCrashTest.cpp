// Collisions, crash sites, repair trains and breakdowns.
#include <cstdlib>

#include "TrainWorld.h"

namespace {

using TrainCrash = TrainWorld;

struct ReachCase {
  int dx, dy;
  bool collide;
};

TEST_F(TrainCrash, TrainsOnOnePieceCollideWithin19Pixels) {
  const ReachCase cases[] = {{19, 0, true}, {20, 0, false}, {-19, 0, true},
                             {0, 19, true}, {0, 20, false}};
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    Reset();
    // Along piece 2 of junction (1, 1), or down its piece 1.
    int cx = 360, cy = c.dy == 0 ? 269 : 200;
    Train& a = Place(1, cx, cy, 18);
    Place(2, cx + c.dx, cy + c.dy, 6);
    UpdatePieceKey(s, 1);
    UpdatePieceKey(s, 2);
    ASSERT_EQ(s.Trains[1].PieceKey, s.Trains[2].PieceKey);
    int x = a.X, y = a.Y;

    CheckCollision(g, 1, 2);
    EXPECT_EQ(s.Trains[1].InUse, !c.collide);
    EXPECT_EQ(s.Trains[2].InUse, !c.collide);
    EXPECT_EQ(s.Money, c.collide ? 920 : 1000);
    EXPECT_EQ(s.RepairPending, c.collide);
    if (c.collide) {
      EXPECT_FALSE(PictureShown(1) || PictureShown(2));
      EXPECT_EQ(Played("blowup"), 1);
      ASSERT_TRUE(s.CrashSites[1].InUse);
      EXPECT_EQ(s.CrashSites[1].X, x + 7);
      EXPECT_EQ(s.CrashSites[1].Y, y + 7);
      const FakeControl& site = fake.screen.M(MainControl::imgCrash, 1);
      EXPECT_EQ(site.toolTip, "crash #1");
      EXPECT_EQ(site.left, x + 7);
      EXPECT_EQ(site.top, y + 7);
      EXPECT_TRUE(site.visible);
    } else {
      EXPECT_EQ(SitesInUse(), 0);
    }
  }
}

// On a crossing of pieces 1 and 2 the vertical train counts as piece 2 only
// at the junction's centre: the two meet only if the other train is within
// reach at that moment, not when they come close elsewhere.
TEST_F(TrainCrash, CrossingTrainsMeetOnlyAtTheCentre) {
  for (auto [gap, collide] : {std::pair{18, true}, std::pair{20, false}}) {
    SCOPED_TRACE(gap);
    Reset();
    Lay(1, 1, {1, 2});
    Place(1, 360, 264, 0);         // at the centre after 5 ticks
    Place(2, 355 - gap, 269, 18);  // `gap` pixels short of it then
    bool cameWithinReach = false;
    for (int n = 0; n < 40 && s.Trains[1].InUse; ++n) {
      Tick();
      const Train& a = s.Trains[1];
      const Train& b = s.Trains[2];
      if (a.InUse && std::abs(a.X - b.X) < 20 && std::abs(a.Y - b.Y) < 20) cameWithinReach = true;
    }
    EXPECT_EQ(s.Trains[1].InUse, !collide);
    EXPECT_EQ(s.Trains[2].InUse, !collide);
    if (collide) {
      EXPECT_EQ(s.CrashSites[1].X, 360 - 15 + 7);  // at the first train's place
      EXPECT_EQ(s.CrashSites[1].Y, 269 - 15 + 7);
    } else {
      EXPECT_TRUE(cameWithinReach);
    }
  }
}

TEST_F(TrainCrash, TrainRunningOntoASiteIsDestroyedAndTheSiteStays) {
  Lay(1, 1, {2});
  PutSite(1, 100, 100);
  Train& t = Place(1, 300, 269, 18);
  PutSite(3, t.X + 1, t.Y);  // reached after one tick
  Tick();
  EXPECT_TRUE(t.InUse);
  Tick();
  EXPECT_FALSE(t.InUse);
  EXPECT_EQ(s.Money, 980);
  EXPECT_EQ(Played("blowup"), 1);
  EXPECT_TRUE(s.CrashSites[3].InUse);
  EXPECT_TRUE(fake.screen.HasElement(MainControl::imgCrash, 3));
  EXPECT_FALSE(s.RepairPending);  // no new site

  Place(2, 400, 269, 18);
  CreateCrashSite(g, 2);
  EXPECT_TRUE(s.CrashSites[2].InUse);
  EXPECT_EQ(fake.screen.M(MainControl::imgCrash, 2).toolTip, "crash #2");
  EXPECT_TRUE(s.RepairPending);
}

TEST_F(TrainCrash, RepairTrainStands801TicksThenClearsTheSiteAndRunsOn) {
  Lay(1, 1, {2});
  Train& t = Place(1, 300, 269, 18, 7);
  PutSite(1, t.X + 4, t.Y);
  Tick(4);
  int x = t.X;
  Tick(801);
  EXPECT_EQ(t.X, x);
  EXPECT_EQ(t.RepairWait, 0);
  EXPECT_TRUE(s.CrashSites[1].InUse);
  EXPECT_EQ(Played("repair"), 0);
  Tick();
  EXPECT_EQ(t.X, x + 1);
  EXPECT_EQ(t.RepairWait, -1);
  EXPECT_FALSE(s.CrashSites[1].InUse);
  EXPECT_FALSE(fake.screen.HasElement(MainControl::imgCrash, 1));
  EXPECT_EQ(Played("repair"), 1);
  EXPECT_EQ(s.Money, 1000);
}

// A repair train standing at a site still counts on its piece: a train that
// runs up to it collides with it, and a second site is left where the
// runner was.
TEST_F(TrainCrash, TrainRunningIntoAStandingRepairTrainCollidesWithIt) {
  Lay(1, 1, {2});
  Train& repair = Place(2, 400, 269, 18, 7);
  PutSite(1, repair.X + 2, repair.Y);
  Tick(3);
  ASSERT_GE(repair.RepairWait, 0) << "standing at the site";
  Train& runner = Place(1, 360, 269, 18, 3);
  const int x = repair.X;
  int ticks = 0;
  while (runner.InUse && ticks < 40) {
    Tick();
    ++ticks;
    if (repair.InUse) {
      ASSERT_EQ(repair.X, x) << "the repair train does not move";
    }
  }
  EXPECT_FALSE(runner.InUse);
  EXPECT_FALSE(repair.InUse);
  EXPECT_EQ(ticks, (x + 15) - 360 - 19) << "collides once 19 pixels short of it";
  EXPECT_EQ(Played("blowup"), 1);
  EXPECT_EQ(s.Money, 920);
  EXPECT_EQ(SitesInUse(), 2);
  EXPECT_EQ(s.CrashSites[2].X, x - 19 + 7);
}

TEST_F(TrainCrash, WithAll32SitesTakenACollisionLeavesNoSite) {
  for (int site = 1; site <= kCrashSlots; ++site) PutSite(site, site, 500);
  Place(1, 300, 269, 18);
  Place(2, 310, 269, 6);
  UpdatePieceKey(s, 1);
  UpdatePieceKey(s, 2);
  EXPECT_EQ(FreeCrashSlot(s), -1);
  CheckCollision(g, 1, 2);
  EXPECT_FALSE(s.Trains[1].InUse || s.Trains[2].InUse);
  EXPECT_EQ(s.Money, 920);
  EXPECT_FALSE(s.RepairPending);
  for (int site = 1; site <= kCrashSlots; ++site) EXPECT_EQ(s.CrashSites[site].X, site + 7);
}

struct BreakdownCase {
  int month;
  int age;  // after the tick's own count
  int draw;
  bool site;
};

TEST_F(TrainCrash, OldTrainsMayBreakDownInJanuary) {
  const BreakdownCase cases[] = {
      {1, 1001, 1, true}, {1, 1001, 2, false}, {1, 1000, 1, false}, {2, 1001, 1, false}};
  for (const BreakdownCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "month " << c.month << " age " << c.age << " draw " << c.draw);
    Reset();
    s.CalendarMonth = static_cast<int16_t>(c.month);
    Lay(1, 1, {2});
    Train& t = Place(1, 300, 269, 18, 1, c.age - 1);
    int x = t.X, y = t.Y;
    s.Random.ScriptResults({c.draw});
    Tick();
    EXPECT_EQ(s.CrashSites[1].InUse, c.site);
    EXPECT_EQ(s.RepairPending, c.site);
    if (c.site) {
      EXPECT_EQ(s.CrashSites[1].X, x + 7);
      EXPECT_EQ(s.CrashSites[1].Y, y + 7);
    }
    s.CalendarMonth = 3;
    Tick();  // one pixel on, the train is not caught by its own site
    EXPECT_TRUE(t.InUse);
    EXPECT_EQ(t.X, x + 2);
    EXPECT_EQ(s.Money, 1000);
    EXPECT_TRUE(fake.sound.played.empty());
  }
}

}  // namespace
