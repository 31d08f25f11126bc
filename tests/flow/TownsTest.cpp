// Towns and departures.
#include <gtest/gtest.h>

#include "FakeScreen.h"
#include "flow/Ticks.h"
#include "towns/Departures.h"
#include "towns/Towns.h"

namespace {

// The clocks stand, as before the first Play: the clicks on the countdown and
// on town names act all the same.
struct TownFixture : RulesTest {
  // Seeding the generator with 3 before naming the towns makes every unscripted draw follow the
  // same sequence in each test; the text "Wroxham" for slot 5 is checked below.
  void SetUp() override {
    s.Random.Seed(3);
    TownNames(s);
  }
  // Only marks the listed slots open; the others keep their state, so a later call adds to the
  // open set.
  void Open(std::initializer_list<int> slots) {
    for (int k : slots) s.Towns[k].Open = true;
  }
};

TEST_F(TownFixture, PickTownHonoursKeyAndExclusion) {
  Open({2, 5});
  // With towns 2 and 5 open, a true key picks among open towns other than the excluded 2, which
  // leaves only 5. A false key picks among closed towns in 1..6. Two hundred rounds let the random
  // draws reach every candidate.
  for (int n = 0; n < 200; ++n) {
    int t = PickTown(s, true, 2);
    EXPECT_EQ(t, 5);
    int closed = PickTown(s, false, 0);
    EXPECT_TRUE(closed != 2 && closed != 5 && closed >= 1 && closed <= 6);
  }
  Open({1, 3, 4, 6});
  // With all six open there is no closed town to pick, and -1 reports it.
  EXPECT_EQ(PickTown(s, false, 0), -1);
}

TEST_F(TownFixture, TownCreateDrawsPictureAndName) {
  s.Random.ScriptResults({5});
  TownCreate(g);
  EXPECT_TRUE(s.Towns[5].Open);
  // The scripted draw 5 chooses the slot. Its picture is copied onto the ground at 630,180, 90 by
  // 180, and its label sits 60 pixels lower, at top 240.
  EXPECT_EQ(ui.loaded[Surface::picTown], g.Path("pic/town/5.gif"));
  ASSERT_FALSE(ui.copies.empty());
  const FakeCopy& c = ui.copies.back();
  EXPECT_EQ(c.to, Surface::picGround);
  EXPECT_EQ(c.dx, 630);
  EXPECT_EQ(c.dy, 180);
  EXPECT_EQ(c.w, 90);
  EXPECT_EQ(c.h, 180);
  EXPECT_EQ(ui.M(MainControl::lblTown, 5).left, 630);
  EXPECT_EQ(ui.M(MainControl::lblTown, 5).top, 240);
  EXPECT_EQ(ui.M(MainControl::lblTown, 5).text, "Wroxham");
  EXPECT_TRUE(ui.M(MainControl::lblTown, 5).visible);

  Open({1, 2, 3, 4, 6});
  const size_t copies = ui.copies.size();
  TownCreate(g);  // all six open: nothing changes
  EXPECT_EQ(ui.copies.size(), copies);
}

// Ticks the departure clock and returns what the label shows ("" hidden).
std::string Tick(Game& g, FakeScreen& ui) {
  DepartTick(g);
  // A hidden label counts as "", so a whole countdown can be compared as one list of strings.
  return ui.Visible(MainControl::lblDepart, 0) ? ui.Text(MainControl::lblDepart, 0) : "";
}

TEST_F(TownFixture, DepartureCountdownFromTwelve) {
  Open({1, 4});
  SetDeparture(g, 4, 12);
  EXPECT_EQ(ui.M(MainControl::lblDepart).left, 630);
  EXPECT_EQ(ui.M(MainControl::lblDepart).top, 40);
  std::vector<std::string> shown;
  for (int t = 1; t <= 12; ++t) {
    shown.push_back(Tick(g, ui));
    EXPECT_EQ(fake.sound.Count("steam"), t >= 5 ? 1 : 0) << "tick " << t;
  }
  // From 12, the first two ticks leave 11 and 10 hidden, and the label appears at 9. The steam
  // sound plays once, on tick 5, when 7 remain.
  EXPECT_EQ(shown, (std::vector<std::string>{"", "", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
  EXPECT_FALSE(s.Trains[1].InUse);
  s.Random.ScriptResults({10});  // not a runaway; destination 1
  Tick(g, ui);                    // the thirteenth tick: the train leaves
  EXPECT_TRUE(s.Trains[1].InUse);
  EXPECT_EQ(s.Trains[1].Destination, 1);
  EXPECT_FALSE(ui.Visible(MainControl::lblDepart, 0));
  // After the train leaves, a fresh wait between 12 and 62 ticks is drawn.
  EXPECT_GE(s.DepartCountdown, 12);
  EXPECT_LE(s.DepartCountdown, 62);
}

TEST_F(TownFixture, LabelClickPostponesAndTownClickMovesTheDeparture) {
  Open({1, 2, 4});
  SetDeparture(g, 1, 4);
  EXPECT_EQ(Tick(g, ui), "3");
  s.Money = 100;
  // Clicking the label costs 10 money and adds 10 ticks: 3 becomes 13. The next tick leaves 12,
  // above the shown range, so the label hides again.
  DepartLabelClick(g);
  EXPECT_EQ(s.Money, 90);
  EXPECT_EQ(s.DepartCountdown, 13);
  EXPECT_EQ(Tick(g, ui), "");  // 12 left: hidden again
  fake.sound.played.clear();
  for (int t = 0; t < 5; ++t) Tick(g, ui);
  EXPECT_EQ(fake.sound.Count("steam"), 1);

  SetDeparture(g, 1, 10);
  EXPECT_EQ(Tick(g, ui), "9");
  // The departure moves to town 2, and its label top moves 180 pixels down, to 220. Right after
  // the click the label is hidden, and the next tick shows "2".
  TownNameClick(g, 2);
  EXPECT_EQ(s.DepartTown, 2);
  EXPECT_FALSE(ui.Visible(MainControl::lblDepart, 0));
  EXPECT_EQ(ui.M(MainControl::lblDepart).top, 220);
  EXPECT_EQ(Tick(g, ui), "2");
  EXPECT_EQ(Tick(g, ui), "1");
  EXPECT_EQ(Tick(g, ui), "0");
  s.Random.ScriptResults({10});
  Tick(g, ui);
  ASSERT_TRUE(s.Trains[1].InUse);
  EXPECT_EQ(s.Trains[1].Y, 180 + 74) << "left from the clicked town";
}

TEST_F(TownFixture, LaterYearsShortenTheWait) {
  Open({1, 2, 3});
  struct Case {
    int calendarYear, longest;
  };
  for (Case c : {Case{0, 62}, Case{20, 57}, Case{50, 50}, Case{100, 37}, Case{150, 24}, Case{198, 12},
                 Case{400, 12}, Case{10, 60}, Case{6, 60}}) {
    s.CalendarYear = static_cast<int16_t>(c.calendarYear);
    int longest = 0;
    for (int n = 0; n < 600; ++n) {
      s.DepartCountdown = 0;
      // With every train slot taken, DepartTick only redraws the wait. Resetting it to 0 forces a
      // new draw each round, and 600 rounds find the longest wait for the year.
      for (int i = 1; i <= 12; ++i) s.Trains[i].InUse = true;  // no trains, just the draw
      DepartTick(g);
      longest = std::max<int>(longest, s.DepartCountdown);
      EXPECT_GE(s.DepartCountdown, 12);
    }
    EXPECT_EQ(longest, c.longest) << "year " << 1850 + c.calendarYear;
  }
}

TEST_F(TownFixture, FullTrainTableStillDrawsTheNextDeparture) {
  Open({1, 2});
  for (int i = 1; i <= 12; ++i) s.Trains[i].InUse = true;
  SetDeparture(g, 1, 0);
  // A due departure with no free slot plays no sound and still draws a new wait.
  DepartTick(g);
  EXPECT_TRUE(fake.sound.played.empty());
  EXPECT_GE(s.DepartCountdown, 12);
}

}  // namespace
