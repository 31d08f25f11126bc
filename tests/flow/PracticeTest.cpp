// A practice game is the standard game with three differences: it starts
// paused, the palette builds while it is paused, and its score enters no
// table (the score file neither read nor written). Each case runs for both
// kinds of game, so the standard game is held to its own rules alongside.
#include <gtest/gtest.h>

#include "FakeScreen.h"
#include "core/Money.h"
#include "flow/Clocks.h"
#include "flow/Flow.h"
#include "flow/FrontButtons.h"
#include "front/ScoreTable.h"
#include "track/Building.h"
#include "track/Junctions.h"
#include "track/Switches.h"
#include "towns/Towns.h"
#include "towns/Departures.h"

namespace {

struct Kind {
  const char* name;
  void (*start)(Game&);
  bool practice;
};
constexpr Kind kKinds[] = {{"standard", PlayClick, false}, {"practice", PracticeClick, true}};

// A score file of ten rows of `score` by `name`.
std::string ScoreFileOf(const char* name, int16_t score) {
  ScoreRows rows{};
  for (int r = 1; r <= kScoreRows; ++r) rows[r] = {static_cast<int16_t>(r), name, score, 1, 1, 1999};
  return FormatScoreFile(rows);
}

struct Started {
  FakeGame fake;
  Game& g = fake.game;
  GameState& s = fake.state();
  explicit Started(const Kind& kind) {
    fake.Write("dat/score.dat", ScoreFileOf("Al", 300));
    NewGameSequence(g);  // reads the file: rows of 300
    fake.screen.F(FrontControl::txtName).text = "Ann";
    kind.start(g);
  }
};

TEST(Practice, StartsPausedAndWaitsForThePlayer) {
  for (const Kind& kind : kKinds) {
    Started game(kind);
    GameState& s = game.s;
    FakeScreen& ui = game.fake.screen;
    EXPECT_FALSE(ui.frontOpen) << kind.name;
    EXPECT_EQ(s.Practice, kind.practice) << kind.name;
    EXPECT_EQ(s.ClocksRunning, !kind.practice) << kind.name;
    EXPECT_EQ(s.Paused, kind.practice) << kind.name;
    for (Clock c : {Clock::timerYears, Clock::timerDepart, Clock::timerMotion})
      EXPECT_EQ(ui.enabled[c], !kind.practice) << kind.name << " clock " << static_cast<int>(c);
    EXPECT_EQ(ui.M(MainControl::imgPause).picture, game.g.Path(kind.practice ? "pic/pause1.gif" : "pic/pause0.gif"))
        << kind.name;
    EXPECT_EQ(ui.M(MainControl::lblName).text, "Ann") << kind.name;
    EXPECT_EQ(game.fake.sound.Count("check"), 1) << kind.name;

    // The pause button (or its key) starts the game's clocks, as it resumes any game.
    if (kind.practice) {
      PauseClick(game.g);
      EXPECT_TRUE(s.ClocksRunning) << kind.name;
      EXPECT_EQ(ui.enabled[Clock::timerDepart], true) << kind.name;
      EXPECT_EQ(ui.periods[Clock::timerMotion], kMotionPeriodMs) << kind.name;
    }
  }
}

// While paused, only the practice game lets the palette choose, so only
// there a click on the preview lays a piece (at its usual cost); switches
// flip while paused in both.
TEST(Practice, PaletteAndBuildingWorkWhilePausedOnlyInPractice) {
  for (const Kind& kind : kKinds) {
    Started game(kind);
    Game& g = game.g;
    GameState& s = game.s;
    if (!kind.practice) PauseClick(g);
    ASSERT_TRUE(s.Paused && !s.ClocksRunning) << kind.name;

    PaletteClick(g, 26, 10);  // piece 1, top to bottom
    EXPECT_EQ(s.SelectedPiece, kind.practice ? 1 : 0) << kind.name;
    BoardPointerMoved(g, 100, 100);  // over junction (0, 0)
    EXPECT_EQ(game.fake.screen.Visible(MainControl::picHilite, 0), kind.practice) << kind.name;
    if (game.fake.screen.Visible(MainControl::picHilite, 0)) PreviewClick(g);
    EXPECT_EQ(s.Grid.Rails[0][0][1], kind.practice) << kind.name;
    EXPECT_EQ(s.Money, kind.practice ? 90 : 100) << kind.name;
    EXPECT_EQ(game.fake.sound.Count("build"), kind.practice ? 1 : 0) << kind.name;

    // A curve from the top meets the straight there: a switch at U.
    s.Grid.Rails[0][0][1] = s.Grid.Rails[0][0][3] = true;
    SetNewSwitches(s.Grid, 0, 0);
    ASSERT_EQ(s.Grid.Switches[0][0][SideU], kSwitchLeft) << kind.name;
    FlipSwitch(g, {0, 0}, SideU);
    EXPECT_EQ(s.Grid.Switches[0][0][SideU], kSwitchRight) << kind.name;
  }
}

// The board a game leaves when it ends is there to look at: no verb changes
// it, whichever input reaches the verb. The same verbs act on the board of
// the running game, so each case shows its verb would act.
TEST(Practice, AFinishedBoardTakesNoVerbInEitherKind) {
  struct Verb {
    const char* name;
    void (*act)(Game&);
  };
  const Verb verbs[] = {
      {"choose a piece", [](Game& g) { ChoosePiece(g, 2); }},
      {"click the palette", [](Game& g) { PaletteClick(g, 26, 26); }},
      {"point at a junction", [](Game& g) { PointAtJunction(g, {1, 1}); }},
      {"move the pointer onto a junction", [](Game& g) { BoardPointerMoved(g, 300, 200); }},
      {"lay the chosen piece", LayChosenPiece},
      {"click the preview", PreviewClick},
      {"flip a switch", [](Game& g) { FlipSwitch(g, {0, 0}, SideU); }},
      {"click a switch square", [](Game& g) { BoardClick(g, 158, 20); }},
      {"click every town's name", [](Game& g) {
         for (int k = 1; k <= kTownSlots; ++k) TownNameClick(g, k);
       }},
      {"hold the train back", DepartLabelClick},
  };
  // What the player sees of the board.
  struct Board {
    decltype(JunctionGrid::Rails) rails;
    decltype(JunctionGrid::Switches) switches;
    int16_t money, selected, departTown, countdown;
    Cell hover;
    bool previewShown;
    int previewLeft, previewTop, sounds;
    bool operator==(const Board&) const = default;
  };
  for (const Kind& kind : kKinds) {
    for (const Verb& verb : verbs) {
      for (bool ended : {false, true}) {
        SCOPED_TRACE(testing::Message() << kind.name << ", " << verb.name << (ended ? ", ended" : ", running"));
        Started game(kind);
        Game& g = game.g;
        GameState& s = game.s;
        FakeScreen& ui = game.fake.screen;
        // A switch at U of (0, 0), and piece 6 chosen and previewed at (2, 2).
        for (int piece : {1, 3}) {
          ChoosePiece(g, piece);
          PointAtJunction(g, {0, 0});
          LayChosenPiece(g);
        }
        ASSERT_EQ(s.Grid.Switches[0][0][SideU], kSwitchLeft);
        ChoosePiece(g, 6);
        PointAtJunction(g, {2, 2});
        ASSERT_TRUE(ui.Visible(MainControl::picHilite, 0));
        if (ended) EndGame(g);
        auto board = [&] {
          const FakeControl& preview = ui.M(MainControl::picHilite);
          return Board{s.Grid.Rails, s.Grid.Switches, s.Money, s.SelectedPiece, s.DepartTown, s.DepartCountdown, s.HoverCell,
                       ui.Visible(MainControl::picHilite, 0), preview.left, preview.top,
                       static_cast<int>(game.fake.sound.played.size())};
        };
        const Board before = board();
        verb.act(g);
        EXPECT_EQ(board() == before, ended) << (ended ? "the finished board changed"
                                                      : "the verb does nothing on a running board either");
      }
    }
  }
}

// At its end a practice game enters nothing: no place, no highlight, no
// "chacha", and the score file is neither read (a file changed meanwhile
// does not show) nor written. The end says it was practice.
TEST(Practice, EndEntersNoScoreAndLeavesTheScoreFileAlone) {
  for (const Kind& kind : kKinds) {
    Started game(kind);
    Game& g = game.g;
    GameState& s = game.s;
    FakeScreen& ui = game.fake.screen;
    const std::string changed = ScoreFileOf("Zz", 50);
    game.fake.Write("dat/score.dat", changed);
    s.Score = 380;  // above every row of both files
    EndGame(g);

    EXPECT_EQ(s.GameMode, kGameOver) << kind.name;
    EXPECT_TRUE(ui.Visible(FrontControl::imgGameOver, 0)) << kind.name;
    EXPECT_EQ(s.Place, kind.practice ? 0 : 1) << kind.name;
    EXPECT_EQ(game.fake.sound.Count("chacha"), kind.practice ? 0 : 1) << kind.name;
    int highlighted = 0;
    for (int r = 1; r <= kScoreRows; ++r)
      if (ui.F(FrontControl::lblPlayer, r).backColour == colours::kBlack) highlighted = r;
    EXPECT_EQ(highlighted, kind.practice ? 0 : 1) << kind.name;
    // The table shown: practice, as read when the front screen last opened.
    EXPECT_EQ(ui.Text(FrontControl::lblPlayer, 2), kind.practice ? "  Al" : "  Zz") << kind.name;
    if (kind.practice) {
      EXPECT_EQ(game.fake.Read("dat/score.dat"), changed) << kind.name;
    } else {
      ScoreRows rows{};
      ASSERT_TRUE(ParseScoreFile(game.fake.Read("dat/score.dat"), rows)) << kind.name;
      EXPECT_EQ(rows[1].name, "Ann") << kind.name;
    }
    // The banner's name: the result, then the cause and figures as shown.
    EXPECT_EQ(ui.F(FrontControl::imgGameOver).accessibleName,
              std::string(kind.practice ? "Game over. Your score: 380 in a practice game, not entered in the best scores."
                                        : "Game over. Your score: 380, place 1 of the best ten.") +
                  " " + ui.Text(FrontControl::lblEndCause, 0) + " " + ui.Text(FrontControl::lblEndFigures, 0));
    const std::string cause = ui.Text(FrontControl::lblEndCause, 0);
    EXPECT_EQ(cause.starts_with("A practice game, so no score was entered. "), kind.practice) << cause;
  }
}

// During a game the status strip follows the place the score would take;
// only a standard game claims it (the place, and the congratulation at a
// new one). A practice game enters no table, so its place stays "--" while
// the strip still shows the score above it to beat.
TEST(Practice, ClaimsNoPlaceWhileItRuns) {
  struct Step {
    int16_t score;
    const char* place[2];        // standard, practice
    const char* higherScore[2];  // the row above, to beat
  };
  // Rows of 300 down to 210 (row r: 310 - 10 r).
  constexpr Step kSteps[] = {{0, {"--", "--"}, {"210", "210"}},
                             {245, {"7", "--"}, {"250", "250"}},
                             {305, {"1", "--"}, {"", ""}}};
  for (const Kind& kind : kKinds) {
    FakeGame fake;
    Game& g = fake.game;
    FakeScreen& ui = fake.screen;
    ScoreRows rows{};
    for (int r = 1; r <= kScoreRows; ++r) rows[r] = {static_cast<int16_t>(r), "Al", static_cast<int16_t>(310 - 10 * r), 1, 1, 1999};
    fake.Write("dat/score.dat", FormatScoreFile(rows));
    NewGameSequence(g);
    kind.start(g);
    // The strip's row above shows, as the main window's table makes it.
    for (MainControl c : {MainControl::lblPlaceHigher, MainControl::lblNameHigher, MainControl::lblScoreHigher})
      ui.SetVisible(c, 0, true);
    const int k = kind.practice ? 1 : 0;
    for (const Step& step : kSteps) {
      g.state.Score = step.score;
      AddScore(g, 0);
      EXPECT_EQ(ui.Text(MainControl::lblPlace, 0), step.place[k]) << kind.name << " at " << step.score;
      const bool above = *step.higherScore[k] != 0;
      EXPECT_EQ(ui.Visible(MainControl::lblScoreHigher, 0), above) << kind.name << " at " << step.score;
      if (above) {
        EXPECT_EQ(ui.Text(MainControl::lblScoreHigher, 0), step.higherScore[k]) << kind.name;
      }
    }
    EXPECT_EQ(g.state.Place, kind.practice ? 0 : 1) << kind.name;
    const std::vector<std::string> congratulations{"Congratulations! You are #7 now.",
                                                   "Congratulations! You are #1 now."};
    EXPECT_EQ(ui.messages, kind.practice ? std::vector<std::string>{} : congratulations) << kind.name;
  }
}

// A first-time player's menu points to Practice, which has the focus, until
// a practice game starts; a game started with Play afterwards is a standard
// one again.
TEST(Practice, NewcomerIsPointedToPracticeUntilItStarts) {
  FakeGame fake;
  Game& g = fake.game;
  FakeScreen& ui = fake.screen;
  g.newcomer = true;
  NewGameSequence(g);
  EXPECT_TRUE(ui.Visible(FrontControl::lblNewcomer, 0));
  EXPECT_TRUE(ui.Visible(FrontControl::cmdPractice, 0));
  EXPECT_EQ(ui.focused, FrontControl::cmdPractice);
  ScoreClick(g);  // the table view hides the line
  EXPECT_FALSE(ui.Visible(FrontControl::lblNewcomer, 0));
  EXPECT_FALSE(ui.Visible(FrontControl::cmdPractice, 0));
  BackClick(g);
  EXPECT_TRUE(ui.Visible(FrontControl::lblNewcomer, 0));

  PracticeClick(g);
  EXPECT_FALSE(g.newcomer);
  EndGame(g);
  EXPECT_EQ(ui.focused, FrontControl::imgGameOver);  // the game-over view's own first control
  BackClick(g);
  EXPECT_FALSE(ui.Visible(FrontControl::lblNewcomer, 0));
  EXPECT_TRUE(ui.Visible(FrontControl::cmdPractice, 0));

  PlayClick(g);
  EXPECT_FALSE(g.state.Practice);
  EXPECT_TRUE(g.state.ClocksRunning);
  PaletteClick(g, 26, 10);
  EXPECT_EQ(g.state.SelectedPiece, 1);
}

}  // namespace
