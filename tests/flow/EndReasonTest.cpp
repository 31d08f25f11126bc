// Why the game ended: each loss that can take the money below zero, run
// through the game's own entry points, names itself and its place on the
// game-over view; closing the window says so; the figures count the game.
#include <functional>

#include "TrainWorld.h"
#include "core/Money.h"
#include "flow/Clocks.h"
#include "flow/Flow.h"
#include "front/EndReason.h"
#include "towns/Departures.h"
#include "towns/Towns.h"
#include "track/Building.h"

namespace {

struct EndReasonTest : TrainWorld {
  EndReasonTest() { Fresh(); }
  // The cases' scripts play on the fixture's board.
  using TrainWorld::g;
  using TrainWorld::Lay;
  using TrainWorld::Place;
  using TrainWorld::PutSite;
  using TrainWorld::s;

  // A board with the towns named and too little money to lose much.
  void Fresh() {
    Reset();
    fake.screen.CloseFrontScreen();
    TownNames(s);
    s.Money = 5;
  }
  // Motion ticks until the game ends, at most `limit`.
  void TickUntilOver(int limit) {
    for (int n = 0; n < limit && !s.GameEnded; ++n) Tick();
  }
  // A train at the left-hand town's stop point, one pixel out, heading in.
  void ComeInto(int slot, int town, int destination) {
    Open({town});
    const BoardPoint o = TownSlotOrigin(town);
    Train& t = Place(slot, o.x + 16, o.y + 89, kHeadingLeft, destination);
    t.InTown = true;
  }
  std::string Cause() { return fake.screen.Text(FrontControl::lblEndCause, 0); }
  std::string Figures() { return fake.screen.Text(FrontControl::lblEndFigures, 0); }
};

struct CauseCase {
  const char* name;
  std::function<void(EndReasonTest&)> play;
  const char* cause;
  const char* figures;
};

constexpr const char* kNothingCounted = "0 trains delivered, 0 wrong arrivals, 0 collisions, less than a year played.";

TEST_F(EndReasonTest, EachLossNamesItselfAndWhereItHappened) {
  const CauseCase cases[] = {
      {"two trains meet at the centre of junction (1, 1)",
       [](EndReasonTest& t) {
         t.Lay(1, 1, {1, 2});
         t.Place(1, 360, 264, kHeadingDown);
         t.Place(2, 355 - 18, 269, kHeadingRight);
         t.TickUntilOver(40);
       },
       "A collision near the junction in column 2, row 2 took the last of your money.",
       "0 trains delivered, 0 wrong arrivals, 1 collision, less than a year played."},
      {"a train bound for Attleborough comes into Norwich",
       [](EndReasonTest& t) {
         t.ComeInto(1, 2, 3);
         t.TickUntilOver(5);
       },
       "A wrong train at Norwich took the last of your money.",
       "0 trains delivered, 1 wrong arrival, 0 collisions, less than a year played."},
      {"a train runs onto a wreck in junction (0, 0)",
       [](EndReasonTest& t) {
         t.Lay(0, 0, {2});
         Train& train = t.Place(1, 150, 89, kHeadingRight);
         t.PutSite(3, train.X + 1, train.Y);
         t.TickUntilOver(2);
       },
       "A crash into a wreck near the junction in column 1, row 1 took the last of your money.", kNothingCounted},
      {"a runaway at the bottom edge of junction (1, 2)",
       [](EndReasonTest& t) {
         t.Lay(1, 2, {1});
         t.Place(1, 360, 535, kHeadingDown, kRunawayTrain);
         t.TickUntilOver(5);
       },
       "A runaway train that blew up near the junction in column 2, row 3 took the last of your money.",
       kNothingCounted},
      {"a runaway at the gate of a closed right-hand town: the junction beside it",
       [](EndReasonTest& t) {
         t.Lay(2, 0, {2});
         t.Place(1, 625, 89, kHeadingRight, kRunawayTrain);
         t.TickUntilOver(5);
       },
       "A runaway train that blew up near the junction in column 3, row 1 took the last of your money.",
       kNothingCounted},
      {"the departure from Southminster held back",
       [](EndReasonTest& t) {
         SetDeparture(t.g, 6, 12);
         DepartLabelClick(t.g);
       },
       "Holding back the train at Southminster took the last of your money.", kNothingCounted},
      {"a town bought",
       [](EndReasonTest& t) {
         t.s.Money = 399;
         AddTownClick(t.g);
       },
       "Buying a new town took the last of your money.", kNothingCounted},
      {"faster trains bought",
       [](EndReasonTest& t) {
         t.s.Money = 399;
         TimeFasterClick(t.g);
       },
       "Buying faster trains took the last of your money.", kNothingCounted},
      {"slower trains bought",
       [](EndReasonTest& t) {
         t.s.Money = 399;
         TimeSlowerClick(t.g);
       },
       "Buying slower trains took the last of your money.", kNothingCounted},
      {"the main window closed with money left",
       [](EndReasonTest& t) {
         t.s.Money = 500;
         MainWindowClosing(t.g);
       },
       "You closed the main window, which ended the game.", kNothingCounted},
      {"the main window closed after the money ran out",
       [](EndReasonTest& t) {
         t.ComeInto(1, 1, 2);
         t.TickUntilOver(5);
         MainWindowClosing(t.g);
       },
       "A wrong train at Mistley took the last of your money.",
       "0 trains delivered, 1 wrong arrival, 0 collisions, less than a year played."},
  };
  for (const CauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    c.play(*this);
    ASSERT_TRUE(s.GameEnded);
    EXPECT_EQ(s.GameMode, kGameOver);
    EXPECT_EQ(Cause(), c.cause);
    EXPECT_EQ(Figures(), c.figures);
    EXPECT_TRUE(fake.screen.Visible(FrontControl::lblEndCause, 0));
    EXPECT_TRUE(fake.screen.Visible(FrontControl::lblEndFigures, 0));
  }
}

// Laying rails is the one loss that never takes the money below zero (a
// piece costs no more than the money there is), yet it is recorded all the
// same, so that a later rule cannot end a game on it unnamed.
TEST_F(EndReasonTest, LayingRailsIsRecordedWithItsJunction) {
  s.Money = 10;
  BuildPiece(g, 2, 1, 1);
  EXPECT_TRUE(s.Grid.Rails[2][1][1]);
  EXPECT_FALSE(s.GameEnded);
  EXPECT_EQ(s.Record.lastLoss, (MoneyLossEvent{MoneyLoss::Building, LossPlace::Junction(2, 1)}));
  s.Money = -1;  // as if it had
  EndGame(g);
  EXPECT_EQ(Cause(), "Laying rails near the junction in column 3, row 2 took the last of your money.");
}

// The figures of one scripted game: right and wrong arrivals and collisions
// as the trains run, years as the calendar turns; the next game starts again
// from nothing.
TEST_F(EndReasonTest, FiguresCountTheWholeGame) {
  g.keepSeed = true;
  s.Random.Seed(7);
  NewGameSequence(g);
  fake.screen.CloseFrontScreen();  // as Play closes it
  for (int month = 0; month < 25; ++month) CalendarTick(g);
  s.Money = 1000;
  for (int n = 0; n < 3; ++n) {  // three deliveries, a runaway among them
    ComeInto(1, 1, n == 2 ? kRunawayTrain : 1);
    Tick(5);
    ASSERT_FALSE(s.Trains[1].InUse);
  }
  ComeInto(1, 2, 1);  // wrong
  Tick(5);
  RemoveTrain(g, 1);
  for (int n = 0; n < 2; ++n) {
    for (int site = 1; site <= kCrashSlots; ++site) RemoveCrashSite(g, site);
    Lay(1, 1, {1, 2});
    Place(2, 360, 264, kHeadingDown);
    Place(3, 355 - 18, 269, kHeadingRight);
    Tick(40);
    ASSERT_FALSE(s.Trains[2].InUse);
  }
  ASSERT_FALSE(s.GameEnded);
  MainWindowClosing(g);
  EXPECT_EQ(Figures(), "3 trains delivered, 1 wrong arrival, 2 collisions, 2 years and 1 month played.");

  NewGameSequence(g);
  fake.screen.CloseFrontScreen();
  s.Money = 5;
  AddMoney(g, -10, {MoneyLoss::None, {}});
  EXPECT_EQ(Cause(), "Your money ran out.");
  EXPECT_EQ(Figures(), kNothingCounted);
}

// The time played reads as a player would say it: no "0 years", and the
// months beside the years where they are not a whole number of years.
TEST(EndFigures, TimePlayedInYearsAndMonths) {
  const struct {
    int32_t months;
    const char* played;
  } kCases[] = {{0, "less than a year played"},      {11, "less than a year played"},
                {12, "1 year played"},               {13, "1 year and 1 month played"},
                {14, "1 year and 2 months played"},  {24, "2 years played"},
                {25, "2 years and 1 month played"},  {40, "3 years and 4 months played"},
                {1234 * 12 + 11, "1234 years and 11 months played"}};
  for (const auto& c : kCases) {
    GameState s;
    s.Record.monthsPlayed = c.months;
    EXPECT_EQ(DescribeEnd(English(), s).figures,
              std::string("0 trains delivered, 0 wrong arrivals, 0 collisions, ") + c.played + ".")
        << c.months << " months";
  }
}

TEST_F(EndReasonTest, TheLinesStayHiddenOutsideTheGameOverView) {
  s.GameMode = kNoGameEndedYet;
  NewGameSequence(g);  // opens the menu view
  EXPECT_FALSE(fake.screen.Visible(FrontControl::lblEndCause, 0));
  EXPECT_FALSE(fake.screen.Visible(FrontControl::lblEndFigures, 0));
}

}  // namespace
