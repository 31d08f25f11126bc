// Game state and clocks: calendar, money and score, the new game and its
// end, the clocks, pause and quick buttons.
#include <gtest/gtest.h>

#include "FakeScreen.h"
#include "core/Money.h"
#include "flow/Clocks.h"
#include "flow/Flow.h"
#include "flow/SoundButton.h"
#include "flow/Ticks.h"

namespace {

// Fixture that seeds the random source with 99 and fills score rows 1 to 10 with names P1..P10.
// Row r scores 1100 - 100 r, so row 2 holds 900 and row 10 holds 100.
struct GameFixture : RulesTest {

  void SetUp() override {
    s.Random.Seed(99);
    g.keepSeed = true;
    for (int r = 1; r <= 10; ++r) {
      s.ScoreTable[r].nr = static_cast<int16_t>(r);
      s.ScoreTable[r].name = "P" + std::to_string(r);
      s.ScoreTable[r].score = static_cast<int16_t>(1100 - 100 * r);  // 1000 .. 100
    }
  }
};

TEST_F(GameFixture, CalendarCaptionsAndSeasonColours) {
  CalendarTick(g);
  EXPECT_EQ(ui.Text(MainControl::lblYear, 0), "Jan 1850    ");
  EXPECT_EQ(ui.TextColour(MainControl::lblYear, 0), (Rgb{200, 200, 255}));
  // Indexed by month 1..12, with index 0 unused. December, January and February share one colour,
  // and the other months go green, yellow and orange in threes.
  const Rgb expected[13] = {{},          {200, 200, 255}, {200, 200, 255}, {0, 255, 0},   {0, 255, 0},
                            {0, 255, 0}, {255, 255, 0},   {255, 255, 0},   {255, 255, 0}, {255, 128, 0},
                            {255, 128, 0}, {255, 128, 0}, {200, 200, 255}};
  // The first tick already showed January, so each of these eleven ticks moves one month forward,
  // from February to December.
  for (int m = 2; m <= 12; ++m) {
    CalendarTick(g);
    EXPECT_EQ(ui.TextColour(MainControl::lblYear, 0), expected[m]) << "month " << m;
  }
  EXPECT_EQ(ui.Text(MainControl::lblYear, 0), "Dec 1850    ");
  // The thirteenth tick wraps to January and moves the year on. CalendarYear counts years from
  // 1850, so 1851 is stored as 1.
  CalendarTick(g);
  EXPECT_EQ(ui.Text(MainControl::lblYear, 0), "Jan 1851    ");
  EXPECT_EQ(s.CalendarYear, 1);
}

TEST_F(GameFixture, TownYearsOpenATownOnlyInMayOnADrawOfOne) {
  struct Case {
    int year, month, draw;
    bool opens;
  };
  // In these cases a town opens in 1859 and 2028 but not in 1860, and only when the month is May
  // and the first draw is 1.
  const Case cases[] = {{1859, 5, 1, true}, {1859, 5, 0, false}, {1859, 4, 1, false},
                        {1859, 6, 1, false}, {1860, 5, 1, false}, {2028, 5, 1, true}};
  for (const Case& c : cases) {
    // All towns are closed, so the scripted slot 3 is free and its Open flag reflects this case
    // alone.
    for (int k = 1; k <= 6; ++k) s.Towns[k].Open = false;
    s.CalendarYear = static_cast<int16_t>(c.year - 1850);
    // The tick moves the month on by one before checking, so storing month - 1 makes the tick land
    // on c.month.
    s.CalendarMonth = static_cast<int16_t>(c.month - 1);
    s.Random.ScriptResults({c.draw, 3});  // the chance, then PickTown's slot
    CalendarTick(g);
    EXPECT_EQ(s.Towns[3].Open, c.opens) << c.year << "-" << c.month;
    // Draws left unused in a case are drained so they cannot feed the next case.
    int discard;
    while (s.Random.TakeScriptedResult(discard)) {
    }
  }
}

TEST_F(GameFixture, MoneyCaptionAndQuickButtonThresholds) {
  EXPECT_EQ(MoneyCaption(100), " 100");
  EXPECT_EQ(MoneyCaption(0), " 0");
  EXPECT_EQ(MoneyCaption(-5), "-5");

  struct Case {
    int start, amount;
    bool changes, enabledAfter;
  };
  // Quick buttons are enabled at 400 or more, and they are written only when a change crosses that
  // line. For example, 395 + 5 reaches 400 and enables them, 500 - 100 stays at 400 and is
  // untouched, and 450 - 100 falls to 350 and disables them.
  const Case cases[] = {{395, 5, true, true}, {400, -10, true, false}, {400, 5, false, false},
                        {399, 0, false, false}, {500, -100, false, false}, {450, -100, true, false}, {1000, -400, false, false}};
  for (const Case& c : cases) {
    s.Money = static_cast<int16_t>(c.start);
    // Erasing the control's entry lets the test tell whether AddMoney wrote to it at all.
    ui.main.erase({MainControl::cmdCheatAddTown, 0});  // "unchanged" shows as absent
    AddMoney(g, c.amount);
    const bool touched = ui.main.count({MainControl::cmdCheatAddTown, 0}) > 0;
    EXPECT_EQ(touched, c.changes) << c.start << " + " << c.amount;
    if (touched) {
      EXPECT_EQ(ui.M(MainControl::cmdCheatAddTown).enabled, c.enabledAfter);
      EXPECT_EQ(ui.M(MainControl::cmdCheatTimeFaster).enabled, c.enabledAfter);
      EXPECT_EQ(ui.M(MainControl::cmdCheatTimeSlower).enabled, c.enabledAfter);
    }
  }
}

TEST_F(GameFixture, MoneyBelowZeroEndsTheGameOnceAndTheCallerGoesOn) {
  s.Money = 10;
  AddMoney(g, -20);
  EXPECT_EQ(ui.Text(MainControl::lblMoney, 0), "-10");
  EXPECT_EQ(s.GameMode, 2);
  EXPECT_TRUE(s.Paused);
  EXPECT_EQ(ui.frontOpenings, 1);
  // The game is already over, so the front screen does not open again, but the money still falls
  // and its caption follows: 10 - 20 - 20 = -30.
  AddMoney(g, -20);  // a second end in the same tick
  EXPECT_EQ(ui.frontOpenings, 1);
  EXPECT_EQ(ui.Text(MainControl::lblMoney, 0), "-30");
}

TEST_F(GameFixture, ScorePlacesAndMessages) {
  // Equal to row 10 gives no place; the row to beat is row 10.
  s.Score = 90;
  AddScore(g, 10);
  EXPECT_EQ(ui.Text(MainControl::lblPlace, 0), "--");
  EXPECT_EQ(ui.Text(MainControl::lblPlaceHigher, 0), "10");
  EXPECT_EQ(ui.Text(MainControl::lblNameHigher, 0), "P10");
  EXPECT_EQ(ui.Text(MainControl::lblScoreHigher, 0), "100");
  EXPECT_TRUE(ui.messages.empty());
  // Every AddScore call, even one that leaves the place unchanged, starts a ten-tick flash of the
  // status labels.
  EXPECT_EQ(s.ScoreFlash, 10);

  AddScore(g, 1);  // 101 beats row 10
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "Congratulations! You are #10 now.");
  EXPECT_EQ(ui.Text(MainControl::lblPlace, 0), "10");
  EXPECT_EQ(ui.Text(MainControl::lblPlaceHigher, 0), "9");

  AddScore(g, 0);  // same place: no second message
  EXPECT_EQ(ui.messages.size(), 1u);

  // The place is set by hand, so the message compares against place 4. A score of 950 beats row
  // 2's 900 but not row 1's 1000.
  s.Place = 4;
  s.Score = 700;
  AddScore(g, 250);  // 950 climbs from 4 to 2 in one step
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1], "Congratulations! You are #2 now.");
  EXPECT_EQ(ui.Text(MainControl::lblScoreHigher, 0), "1000");

  // At 1450 the score beats row 1, and with no row above it the three "higher" labels are hidden.
  AddScore(g, 500);
  EXPECT_EQ(ui.messages.back(), "Congratulations! You are #1 now.");
  EXPECT_FALSE(ui.Visible(MainControl::lblPlaceHigher, 0));
  EXPECT_FALSE(ui.Visible(MainControl::lblNameHigher, 0));
  EXPECT_FALSE(ui.Visible(MainControl::lblScoreHigher, 0));
  // At 1950 the place is still 1, so no message is added.
  AddScore(g, 500);
  EXPECT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.Text(MainControl::lblScore, 0), "1950");
}

TEST_F(GameFixture, NewGamePreparesABoardWithoutRunningClocks) {
  // Starting from December of year 3 shows that the new game runs one calendar tick into January
  // 1854 instead of resetting the calendar.
  s.CalendarMonth = 12;
  s.CalendarYear = 3;
  s.Trains[4].InUse = true;
  s.CrashSites[9].InUse = true;
  s.Grid.Rails[1][1][2] = true;
  s.RepairPending = true;
  NewGameSequence(g);

  int open = 0;
  for (int k = 1; k <= 6; ++k) open += s.Towns[k].Open;
  EXPECT_EQ(open, 3);
  EXPECT_TRUE(s.Towns[s.DepartTown].Open);
  // The first departure is set 12 to 14 ticks away from an open town.
  EXPECT_GE(s.DepartCountdown, 12);
  EXPECT_LE(s.DepartCountdown, 14);
  EXPECT_FALSE(s.Trains[4].InUse);
  EXPECT_FALSE(s.CrashSites[9].InUse);
  EXPECT_FALSE(s.Grid.Rails[1][1][2]);
  EXPECT_FALSE(s.RepairPending);
  EXPECT_EQ(s.Money, 100);
  EXPECT_EQ(ui.Text(MainControl::lblMoney, 0), " 100");
  EXPECT_EQ(ui.Text(MainControl::lblYear, 0), "Jan 1854    ");  // the calendar runs on
  EXPECT_EQ(ui.frontOpenings, 1);  // mode 0
  EXPECT_EQ(ui.fills[Surface::picGround], colours::kBoard);
  EXPECT_FALSE(s.ClocksRunning);
  EXPECT_EQ(ui.ClockPeriod(Clock::timerMotion), 0);

  // In mode 1 the new-game sequence does not open the front screen, so the count of openings stays
  // at one.
  s.GameMode = 1;
  ui.CloseFrontScreen();
  NewGameSequence(g);
  EXPECT_EQ(ui.frontOpenings, 1);  // not in mode 1
}

TEST_F(GameFixture, ClocksPauseAndQuickButtons) {
  StartClocks(g);
  EXPECT_EQ(ui.ClockPeriod(Clock::timerYears), 1400);
  EXPECT_EQ(ui.ClockPeriod(Clock::timerDepart), 400);
  EXPECT_EQ(ui.ClockPeriod(Clock::timerMotion), 8);
  EXPECT_TRUE(ui.enabled[Clock::timerMotion]);
  EXPECT_TRUE(s.ClocksRunning);
  EXPECT_EQ(ui.M(MainControl::imgPause).picture, g.Path("pic/pause0.gif"));

  struct Case {
    void (*click)(Game&);
    int before, after;
  };
  // Faster halves the motion period down to a floor of 1, and slower doubles it up to a ceiling of
  // 512.
  const Case cases[] = {{TimeFasterClick, 8, 4},     {TimeFasterClick, 2, 1},     {TimeFasterClick, 1, 1},
                        {TimeSlowerClick, 8, 16},    {TimeSlowerClick, 256, 512}, {TimeSlowerClick, 512, 512},
                        {TimeFasterClick, 512, 256}};
  for (const Case& c : cases) {
    ui.SetClockPeriod(Clock::timerMotion, c.before);
    // Money is reset to 400 before each click, and the click costs all of it even when the period
    // is already at its limit.
    s.Money = 400;
    c.click(g);
    EXPECT_EQ(ui.ClockPeriod(Clock::timerMotion), c.after) << c.before;
    EXPECT_EQ(s.Money, 0) << "the price is paid in every case";
  }

  fake.sound.played.clear();
  PauseClick(g);
  EXPECT_TRUE(s.Paused);
  EXPECT_FALSE(s.ClocksRunning);
  EXPECT_FALSE(ui.enabled[Clock::timerMotion]);
  EXPECT_EQ(fake.sound.Count("check"), 2);
  EXPECT_EQ(ui.M(MainControl::imgPause).picture, g.Path("pic/pause1.gif"));
  // Resuming restarts the motion clock at 8, not at the 256 the last case left.
  PauseClick(g);
  EXPECT_EQ(ui.ClockPeriod(Clock::timerMotion), 8) << "resuming undoes '+' and '-'";
  EXPECT_TRUE(s.ClocksRunning);
}

TEST_F(GameFixture, PauseBeforePlayFirstOnlyShowsThePausedPicture) {
  // Pausing works before any StartClocks, and the second click is what starts the clocks.
  PauseClick(g);  // Paused false -> true: StopClocks
  EXPECT_TRUE(s.Paused);
  EXPECT_FALSE(s.ClocksRunning);
  PauseClick(g);
  EXPECT_TRUE(s.ClocksRunning);
}

TEST_F(GameFixture, AddTownChargesEvenWithAllTownsOpen) {
  for (int k = 1; k <= 6; ++k) s.Towns[k].Open = true;
  s.Money = 450;
  AddTownClick(g);
  // The charge is 400 (450 - 400 = 50), and with all six towns open no town label is added.
  EXPECT_EQ(s.Money, 50);
  EXPECT_FALSE(ui.HasElement(MainControl::lblTown, 1));
}

TEST_F(GameFixture, StatusLabelsFlashTenTicksAndEndInTheirColour) {
  AddScore(g, 0);
  std::vector<Rgb> seen;
  for (int t = 0; t < 12; ++t) {
    MotionTick(g);
    seen.push_back(ui.TextColour(MainControl::lblScore, 0));
  }
  // The flash shows white on the first tick and the label colour from the second tick on. After
  // ten ticks ScoreFlash is back to 0.
  EXPECT_EQ(seen[0], colours::kWhite);
  EXPECT_EQ(seen[1], colours::kLabelText);
  EXPECT_EQ(seen[9], colours::kLabelText);
  EXPECT_EQ(seen[11], colours::kLabelText);
  EXPECT_EQ(ui.TextColour(MainControl::lblMoney, 0), colours::kLabelText);
  EXPECT_EQ(s.ScoreFlash, 0);

  MotionTick(g);  // no flash running: colours stay
  AddScore(g, 0);
  MotionTick(g);  // white now
  // Restarting while white gives ten more swaps. Ten is an even count, so the labels end white
  // again.
  AddScore(g, 0);  // restarted while white: ten more swaps end white
  for (int t = 0; t < 10; ++t) MotionTick(g);
  EXPECT_EQ(ui.TextColour(MainControl::lblName, 0), colours::kWhite);
}

TEST_F(GameFixture, SoundButtonFlipsAndShowsItsPicture) {
  s.SoundOn = true;
  // Each click flips SoundOn and loads the matching picture, sound0 when sound is off and sound1
  // when it is on.
  SoundButtonClick(g);
  EXPECT_FALSE(s.SoundOn);
  EXPECT_EQ(ui.M(MainControl::imgSound).picture, g.Path("pic/sound0.gif"));
  SoundButtonClick(g);
  EXPECT_TRUE(s.SoundOn);
  EXPECT_EQ(ui.M(MainControl::imgSound).picture, g.Path("pic/sound1.gif"));
  EXPECT_EQ(fake.sound.Count("check"), 2);  // the sink itself stays quiet while off
}

}  // namespace
