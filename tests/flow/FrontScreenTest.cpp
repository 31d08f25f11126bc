// The front screen: its two views, the round of games it leads through, and
// the About page.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FakeScreen.h"
#include "TestFiles.h"
#include "flow/Flow.h"
#include "flow/FrontButtons.h"
#include "front/FrontScreen.h"
#include "front/ScoreTable.h"

namespace fs = std::filesystem;

namespace {
constexpr FrontControl kMenu[] = {FrontControl::lblNameEnter, FrontControl::txtName, FrontControl::cmdScore,
                                  FrontControl::cmdPlay,      FrontControl::cmdExit, FrontControl::cmdAbout};
constexpr FrontControl kColumns[] = {FrontControl::lblPlace, FrontControl::lblPlayer, FrontControl::lblScore,
                                     FrontControl::lblDate};

enum class View { Menu, Table, GameOver };

// Checks everything the view decides: backdrop, which controls show, banner.
void ExpectView(FakeScreen& sc, View v) {
  const bool menu = v == View::Menu;
  EXPECT_TRUE(sc.frontOpen);
  EXPECT_EQ(sc.backdrop, menu ? Backdrop::TitlePicture : Backdrop::TablePicture);
  for (FrontControl c : kMenu) EXPECT_EQ(sc.F(c).visible, menu) << static_cast<int>(c);
  EXPECT_EQ(sc.F(FrontControl::cmdBack).visible, !menu);
  EXPECT_EQ(sc.F(FrontControl::imgGameOver).visible, v == View::GameOver);
  for (int r = 1; r <= 10; ++r)
    for (FrontControl c : kColumns) EXPECT_EQ(sc.F(c, r).visible, !menu) << r;
}

// The one row shown in black, or 0.
int HighlightedRow(FakeScreen& sc) {
  int row = 0;
  for (int r = 1; r <= 10; ++r)
    for (FrontControl c : kColumns)
      if (sc.F(c, r).backColour == colours::kBlack) row = r;
  return row;
}

int MonthsOf(const GameState& s) { return s.CalendarYear * 12 + s.CalendarMonth; }
}  // namespace

// Start, play, game over, back, score, play again, game over, exit.
TEST(FrontScreen, LeadsThroughARoundOfGames) {
  FakeGame fg;
  Game& g = fg.game;
  FakeScreen& sc = fg.screen;
  GameState& s = fg.state();
  fg.Write("dat/config.dat", "[name]\t\tBob\r\n[sound]\t\toff\r\n\r\n");

  NewGameSequence(g);  // opens the front screen in mode 0
  ExpectView(sc, View::Menu);
  EXPECT_EQ(sc.F(FrontControl::txtName).text, "Bob");
  EXPECT_FALSE(s.SoundOn);
  EXPECT_EQ(s.ScoreTable, DefaultScoreTable());  // no score file yet
  EXPECT_FALSE(s.ClocksRunning);

  PlayClick(g);
  EXPECT_FALSE(sc.frontOpen);
  EXPECT_TRUE(s.ClocksRunning);
  EXPECT_EQ(sc.mainBuilds, 0);
  EXPECT_EQ(sc.M(MainControl::lblName).text, "Bob");

  s.Score = 380;  // between the default rows 1 (400) and 2 (360)
  EndGame(g);
  EXPECT_EQ(s.GameMode, 2);
  ExpectView(sc, View::GameOver);
  EXPECT_EQ(s.Place, 2);
  EXPECT_EQ(HighlightedRow(sc), 2);
  EXPECT_EQ(fg.sound.Count("chacha"), 1);
  ScoreRows saved{};
  ASSERT_TRUE(ParseScoreFile(fg.Read("dat/score.dat"), saved));
  EXPECT_EQ(saved[2], (ScoreEntry{2, "Bob", 380, 25, 2, 2007}));

  BackClick(g);
  EXPECT_EQ(s.GameMode, 1);
  ExpectView(sc, View::Menu);
  sc.F(FrontControl::txtName).text = "Cy";
  ScoreClick(g);  // the table again, same row, no banner; the name is kept
  ExpectView(sc, View::Table);
  EXPECT_EQ(HighlightedRow(sc), 2);
  EXPECT_EQ(fg.Read("dat/config.dat"), "[name]\t\tCy\r\n[sound]\t\toff\r\n\r\n");
  BackClick(g);
  EXPECT_EQ(sc.F(FrontControl::txtName).text, "Cy");

  const int months = MonthsOf(s);
  PlayClick(g);
  EXPECT_FALSE(sc.frontOpen);
  EXPECT_EQ(sc.frontOpenings, 2);  // the rebuilt window's new game does not open it
  EXPECT_EQ(sc.mainBuilds, 1);
  EXPECT_TRUE(s.ClocksRunning);
  EXPECT_EQ(s.Money, 100);
  EXPECT_EQ(s.Score, 0);
  EXPECT_EQ(MonthsOf(s), months + 1);

  EndGame(g);  // score 0 enters nowhere
  ExpectView(sc, View::GameOver);
  EXPECT_EQ(s.Place, 0);
  EXPECT_EQ(HighlightedRow(sc), 0);
  EXPECT_EQ(fg.sound.Count("chacha"), 1);

  BackClick(g);
  sc.F(FrontControl::txtName).text = "Zed";
  ExitClick(g);
  EXPECT_TRUE(sc.ended);
  EXPECT_EQ(s.GameMode, 1);  // no game-over handling on the way out
  EXPECT_EQ(fg.Read("dat/config.dat"), "[name]\t\tZed\r\n[sound]\t\toff\r\n\r\n");
}

// The quit key leaves from wherever the player is: a game on the board ends
// as closing its window ends it (its score entered and saved); the name is
// taken from the menu's box where it shows, and otherwise kept as it is.
TEST(FrontScreen, QuitKeyEndsTheGameKeepsTheNameAndLeaves) {
  enum class Where { Playing, TableAfterGameOver, MenuWithTypedName };
  for (Where where : {Where::Playing, Where::TableAfterGameOver, Where::MenuWithTypedName}) {
    FakeGame fg;
    Game& g = fg.game;
    NewGameSequence(g);
    fg.screen.F(FrontControl::txtName).text = "Ann";
    PlayClick(g);
    g.state.Score = 5000;
    if (where != Where::Playing) EndGame(g);
    if (where == Where::MenuWithTypedName) {
      BackClick(g);
      fg.screen.F(FrontControl::txtName).text = "Zed";
    }
    QuitGame(g);
    const int w = static_cast<int>(where);
    EXPECT_TRUE(fg.screen.ended) << w;
    EXPECT_TRUE(g.state.GameEnded) << w;
    EXPECT_EQ(g.state.Place, 1) << w;
    ScoreRows rows;
    ASSERT_TRUE(ParseScoreFile(fg.Read("dat/score.dat"), rows)) << w;
    EXPECT_EQ(rows[1].score, 5000) << w;
    EXPECT_EQ(rows[1].name, "Ann") << w;
    const std::string name = where == Where::MenuWithTypedName ? "Zed" : "Ann";
    EXPECT_EQ(fg.Read("dat/config.dat"), "[name]\t\t" + name + "\r\n[sound]\t\ton\r\n\r\n") << w;
  }
}

// The player closes the main window while the menu shows at start: Play
// builds one new main window, and the calendar moves on by one month only.
TEST(FrontScreen, PlayAfterMainWindowClosedBuildsOneNewGame) {
  FakeGame fg;
  NewGameSequence(fg.game);
  MainWindowClosing(fg.game);
  fg.screen.mainOpen = false;
  ExpectView(fg.screen, View::Menu);

  const int months = MonthsOf(fg.state());
  PlayClick(fg.game);
  EXPECT_EQ(fg.screen.mainBuilds, 1);
  EXPECT_EQ(MonthsOf(fg.state()), months + 1);
  EXPECT_FALSE(fg.screen.frontOpen);
  EXPECT_TRUE(fg.state().ClocksRunning);
  EXPECT_EQ(fg.state().Money, 100);
}

// A score that enters nowhere still has the file rewritten, in its exact form.
TEST(FrontScreen, GameOverRewritesTheScoreFile) {
  FakeGame fg;
  std::string lf = "nr\tname\t\tscore\td\tm\ty\n\n";
  for (int r = 1; r <= 10; ++r) lf += std::to_string(r) + ", Al, 90, 1, 1, 1999\n";
  fg.Write("dat/score.dat", lf);
  fg.state().GameMode = 2;
  fg.state().Score = 90;  // equal to row 10: no place
  OpenFrontScreen(fg.game);

  ExpectView(fg.screen, View::GameOver);
  EXPECT_EQ(fg.state().Place, 0);
  EXPECT_EQ(fg.sound.Count("chacha"), 0);
  ScoreRows rows{};
  for (int r = 1; r <= 10; ++r) rows[r] = {static_cast<int16_t>(r), "Al", 90, 1, 1, 1999};
  EXPECT_EQ(fg.Read("dat/score.dat"), FormatScoreFile(rows));
}

// The page's address holds the folder's bytes, UTF-8 or not; a game that
// does not know its folder opens nothing and says why.
TEST(FrontScreen, AboutOpensThePageBesideTheProgram) {
  struct Case {
    std::string folder, url;
  };
  const Case cases[] = {
      {"/opt/tollivar", "file:///opt/tollivar/doc/index.html"},
      {"/home/a b/Zo\xc3\xab%", "file:///home/a%20b/Zo%C3%AB%25/doc/index.html"},
      {"/home/caf\xe9", "file:///home/caf%E9/doc/index.html"},
      {"", ""},
  };
  for (const Case& c : cases) {
    FakeGame fg;
    fg.game.programFolder = c.folder;
    AboutClick(fg.game);
    EXPECT_EQ(fg.screen.urls, c.url.empty() ? std::vector<std::string>{} : std::vector{c.url}) << c.folder;
    EXPECT_EQ(fg.screen.notices.size(), c.url.empty() ? 1u : 0u) << c.folder;
  }
}
