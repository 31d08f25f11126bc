// A long run of whole games on random track: trains, departures, switches
// flipped under them, calendar years passing. Whatever happens, the tables
// and the screen must agree and every train must stay on the board.
#include <gtest/gtest.h>

#include <random>

#include "FakeScreen.h"
#include "OnRails.h"
#include "flow/Ticks.h"
#include "towns/Departures.h"
#include "towns/Towns.h"
#include "track/Building.h"
#include "track/Junctions.h"
#include "track/Switches.h"
#include "trains/Trains.h"

namespace {

void CheckInvariants(const GameState& s, FakeScreen& ui, int tick) {
  for (int i = 1; i <= kTrainSlots; ++i) {
    const Train& t = s.Trains[i];
    ASSERT_EQ(ui.HasElement(MainControl::imgTrain, i), t.InUse) << "train " << i << " tick " << tick;
    if (!t.InUse) continue;
    ASSERT_GE(t.X + 15, 0) << tick;
    ASSERT_LT(t.X + 15, 720) << tick;
    // The curves of the top corners are centred one pixel above the grid
    // line, so a train turned back at the top edge onto such a curve stands
    // at y -1 for its first curve step.
    ASSERT_GE(t.Y + 15, -1) << tick;
    ASSERT_LT(t.Y + 15, 545) << tick;
    ASSERT_GE(t.Heading, 0);
    ASSERT_LE(t.Heading, 23);
    if (t.Turn.Empty()) {
      ASSERT_EQ(t.Heading % 6, 0) << "straight track knows four headings, tick " << tick;
    }
    ASSERT_TRUE(onrails::OnLaidRail(s, t)) << "train " << i << " off the rails at (" << t.X + 15 << ", "
                                           << t.Y + 15 << ") heading " << t.Heading << ", tick " << tick;
    ASSERT_EQ(ui.M(MainControl::imgTrain, i).left, t.X);
    ASSERT_EQ(ui.M(MainControl::imgTrain, i).top, t.Y);
  }
  for (int c = 1; c <= kCrashSlots; ++c)
    ASSERT_EQ(ui.HasElement(MainControl::imgCrash, c), s.CrashSites[c].InUse) << "crash " << c;
}

TEST(TrainSoak, RandomTrackAndSwitchesKeepEveryTrainOnTheBoard) {
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    FakeGame fake;
    Game& g = fake.game;
    GameState& s = fake.state();
    s.Random.Seed(seed);
    std::mt19937 player(seed);
    InitGrid(s.Grid);
    TownNames(s);
    for (int n = 0; n < 4; ++n) TownCreate(g);
    s.Money = 30000;
    // Random track: up to four pieces a junction, never a three-way switch.
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r)
        for (int n = 0; n < 4; ++n) {
          const int piece = 1 + static_cast<int>(player() % 6);
          if (CanAddPiece(s.Grid, c, r, piece)) BuildPiece(g, c, r, piece);
        }
    SetDeparture(g, PickDepartureTown(g), 12);
    s.CalendarMonth = 12;  // breakdowns come in January

    s.ClocksRunning = true;  // a game runs: the player's flips act
    for (int tick = 0; tick < 80000; ++tick) {
      MotionTick(g);
      if (tick % 50 == 0) DepartTick(g);
      if (tick % 175 == 0) CalendarTick(g);
      if (tick % 97 == 0) {  // the player flips a random switch square
        const auto c = static_cast<int16_t>(player() % 3), r = static_cast<int16_t>(player() % 3);
        const int side = 1 + static_cast<int>(player() % 4);
        FlipSwitch(g, {c, r}, side);
      }
      // And now and then at the worst moment: the switch of the side a train
      // is just entering through, while it stands on the grid line.
      for (int i = 1; i <= kTrainSlots; ++i) {
        const Train& t = s.Trains[i];
        if (!t.InUse || !t.Turn.Empty() || player() % 4 != 0) continue;
        const int cx = t.X + 15, cy = t.Y + 15;
        const int aheadX = cx + 30 * (t.Heading == 18) - 30 * (t.Heading == 6);
        const int aheadY = cy + 30 * (t.Heading == 0) - 30 * (t.Heading == 12);
        const bool onLine = (cx - 90) % 180 == 0 || cy % 180 == 0;
        const Cell ahead = CellFromPoint(aheadX, aheadY);
        if (!onLine || ahead.column == -1) continue;
        static constexpr int kEntrySide[4] = {SideU, SideR, SideD, SideL};  // by heading / 6
        const int side = kEntrySide[t.Heading / 6];
        FlipSwitch(g, ahead, side);
      }
      if (s.Money < 1000) s.Money = 30000;  // keep the game going
      CheckInvariants(s, fake.screen, tick);
      if (::testing::Test::HasFatalFailure()) return;
    }
    // The run saw real traffic, and switches flipped under it.
    EXPECT_GT(fake.sound.Count("horn") + fake.sound.Count("alarm") + fake.sound.Count("engineering"), 30);
    EXPECT_GT(fake.sound.Count("switch"), 100);
    EXPECT_GT(fake.sound.Count("reverse") + fake.sound.Count("dinky") + fake.sound.Count("blowup"), 10);
  }
}

}  // namespace
