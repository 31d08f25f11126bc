// What a player who plays by ear is told as it happens (the running
// commentary) and on asking (the status report), in the rules' words.
#include "TrainWorld.h"
#include "core/Money.h"
#include "flow/Status.h"
#include "towns/Departures.h"
#include "towns/Towns.h"

namespace {

// A TrainWorld fixture whose towns carry plain names by slot, so each expected sentence can name
// Town1 to Town6 directly.
class Commentary : public TrainWorld {
 protected:
  // Reset comes first, since it rebuilds the state; then every slot from 1 to kTownSlots is named
  // and the recorded announcements are cleared, so only what a case causes is counted.
  void ResetNamed() {
    Reset();
    for (int k = 1; k <= kTownSlots; ++k) s.Towns[k].Name = "Town" + std::to_string(k);
    fake.screen.announced.clear();
  }
  const std::vector<std::string>& Said() const { return fake.screen.announced; }
};

// Each event as it happens: on, the sentence; off (no screen reader, or
// the player turned it off), nothing is said.
TEST_F(Commentary, EachEventIsToldOnceAsItHappensAndOnlyWhenHeard) {
  // `name` labels the trace, `happen` drives the game through its own entry points, and `said` is
  // the one sentence expected when heard.
  struct Case {
    const char* name;
    std::function<void()> happen;
    const char* said;
  };
  const Case cases[] = {
      {"a repair train leaves",
       [&] {
         s.RepairPending = true;
         Open({2, 5});
         CreateTrain(g, 2);
       },
       "Repair train leaves Town2."},
      {"a train arrives at its town",
       [&] {
         Open({1});
         Place(1, 15, 89, 6, 1).InTown = true;
         // The arrival check runs for every town slot, so the expected single sentence also shows
         // the arrival is told once, not once per slot checked.
         for (int k = 1; k <= kTownSlots; ++k) CheckArrival(g, 1, k);
       },
       "Train for Town1 has arrived."},
      {"a runaway is stopped",
       [&] {
         Open({4});
         // A destination of kRunawayTrain turns the stop into a runaway stopped rather than an
         // arrival.
         Place(1, 705, 89, 18, kRunawayTrain).InTown = true;
         for (int k = 1; k <= kTownSlots; ++k) CheckArrival(g, 1, k);
       },
       "Runaway train stopped at Town4."},
      {"a train comes to the wrong town",
       [&] {
         Open({1, 3});
         // The train bound for Town3 stands in Town1's strip, at the same point as the arrival
         // case, so it comes to the wrong town.
         Place(1, 15, 89, 6, 3).InTown = true;
         for (int k = 1; k <= kTownSlots; ++k) CheckArrival(g, 1, k);
       },
       "Train for Town3 came to Town1, the wrong town."},
      {"two trains collide at a junction",
       [&] {
         Place(1, 360, 269, 18);
         Place(2, 370, 269, 6);
         UpdatePieceKey(s, 1);
         UpdatePieceKey(s, 2);
         CheckCollision(g, 1, 2);
       },
       "Trains crashed: junction 2, 2."},
      {"a train runs into a wreck",
       [&] {
         Place(1, 360, 269, 18);
         // The wreck sits at the train's own position, so the crash-site check meets it at once.
         PutSite(1, s.Trains[1].X, s.Trains[1].Y);
         CheckCrashSites(g, 1);
       },
       "A train ran into the wreck: junction 2, 2."},
      {"a new town opens",
       [&] {
         // With five towns open, the new one takes slot 6.
         Open({1, 2, 3, 4, 5});
         TownCreate(g);
       },
       "New town: Town6."},
      {"the next train is held back",
       [&] {
         Open({2});
         SetDeparture(g, 2, 20);
         DepartLabelClick(g);
       },
       "Train at Town2 held back."},
      {"money falls below the warning level",
       [&] {
         // The first fall takes the money below the warning level and is told; the expected 40 is
         // the money after that fall. The second fall stays below and is not told, and the rise is
         // not told either.
         s.Money = kLowMoney;
         AddMoney(g, -10);
         AddMoney(g, -10);  // said once, as it falls below
         AddMoney(g, 30);
       },
       "Money is low: 40."},
  };
  for (const Case& c : cases) {
    // Every case runs twice, heard and not heard, from a fresh board each time.
    for (bool heard : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (heard ? ", heard" : ", not heard"));
      ResetNamed();
      fake.screen.announcing = heard;
      c.happen();
      if (heard)
        EXPECT_EQ(Said(), std::vector<std::string>{c.said});
      else
        EXPECT_TRUE(Said().empty());
    }
  }
}

// An ordinary train names where it goes and where it leaves from; one in
// ten is a runaway, told as such.
TEST_F(Commentary, ADepartureNamesTheTrainsTownsOrARunaway) {
  int runaways = 0, ordinary = 0;
  // Forty seeds spread the random draw; only ordinary departures are required to appear, and
  // runaways are checked only when a seed yields one.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    ResetNamed();
    fake.screen.announcing = true;
    s.Random.Seed(seed);
    Open({1, 6});
    CreateTrain(g, 1);
    ASSERT_EQ(Said().size(), 1u);
    if (s.Trains[1].Destination == kRunawayTrain) {
      ++runaways;
      EXPECT_EQ(Said()[0], "Runaway train leaves Town1.");
    } else {
      ++ordinary;
      EXPECT_EQ(Said()[0], "Train for Town6 leaves Town1.");
    }
  }
  EXPECT_GT(ordinary, 0);
}

TEST_F(Commentary, TheStatusReportTellsMoneyScorePlaceDateDepartureAndTrains) {
  ResetNamed();
  Open({1, 2, 6});
  s.Money = 230;
  s.Score = 140;
  // Month 5 of year 3 reads as "May 1853" in the report.
  s.CalendarMonth = 5;
  s.CalendarYear = 3;
  SetDeparture(g, 2, 17);
  Place(1, 360, 269, 18, 6);                 // on junction 2, 2
  Place(2, 15, 89, 6, kRunawayTrain);        // in Town1's strip
  struct PlaceCase {
    bool practice;
    int place;
    const char* sentence;
  };
  // The three cases differ only in the place sentence; a practice game overrides any place.
  for (const PlaceCase& c : {PlaceCase{false, 3, "Place 3 in the best scores."},
                             PlaceCase{false, 0, "Not among the best scores yet."},
                             PlaceCase{true, 0, "A practice game: no place in the best scores."}}) {
    SCOPED_TRACE(c.sentence);
    s.Practice = c.practice;
    s.Place = static_cast<int16_t>(c.place);
    EXPECT_EQ(StatusReport(g), std::string("Money 230, score 140. ") + c.sentence +
                                   " May 1853. Next train leaves Town2, countdown 17. 2 trains on the board: for "
                                   "Town6 at junction 2, 2; a runaway at Town1.");
  }
  // With both trains removed, the report's last sentence counts zero trains.
  RemoveTrain(g, 1);
  RemoveTrain(g, 2);
  EXPECT_TRUE(StatusReport(g).ends_with(" 0 trains on the board.")) << StatusReport(g);
}

}  // namespace
