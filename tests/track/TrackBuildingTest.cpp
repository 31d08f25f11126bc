// The rail palette, building, switches and junction painting.
#include <gtest/gtest.h>

#include <set>

#include "FakeScreen.h"
#include "track/BoardDrawing.h"
#include "track/Building.h"
#include "track/Junctions.h"
#include "track/Switches.h"

namespace {

TEST(Palette, EveryPointNamesOnePiece) {
  struct Case {
    int x, y, piece;
  };
  const Case cases[] = {{26, 26, 2}, {26, 10, 1}, {10, 45, 3}, {45, 45, 4}, {10, 10, 5}, {45, 10, 6},
                        {19, 19, 5}, {20, 19, 1}, {0, 0, 5},   {52, 0, 6},  {0, 52, 3},  {52, 52, 4},
                        {0, 20, 2},  {52, 33, 2}, {33, 34, 1}, {34, 34, 4}, {26, 52, 1},
                        // Off the palette (a button released beside it): the nearest point's piece.
                        {-4, 26, 2}, {60, 60, 4}, {26, 70, 1}, {-1, -1, 5}, {53, 10, 6}};
  for (const Case& c : cases) EXPECT_EQ(PaletteZonePiece(c.x, c.y), c.piece) << c.x << "," << c.y;
}

// The area the palette gives for a piece (where a screen reader finds it)
// is named that piece by every one of its points.
TEST(Palette, EachPiecesAreaNamesThatPiece) {
  const BoardRect palette{0, 0, kPaletteSize, kPaletteSize};
  for (int piece = 1; piece <= 6; ++piece) {
    SCOPED_TRACE(piece);
    const BoardRect area = PalettePieceArea(piece);
    ASSERT_GT(area.width * area.height, 0);
    for (int x = area.left; x < area.left + area.width; ++x)
      for (int y = area.top; y < area.top + area.height; ++y) {
        ASSERT_TRUE(palette.Contains({x, y})) << x << "," << y;
        ASSERT_EQ(PaletteZonePiece(x, y), piece) << x << "," << y;
      }
  }
  EXPECT_EQ(PalettePieceArea(0), BoardRect{});
  EXPECT_EQ(PalettePieceArea(7), BoardRect{});
}

struct TrackFixture : RulesTest {
  void SetUp() override {
    InitGrid(s.Grid);
    s.ClocksRunning = true;
    s.Money = 100;
  }
  // The switch squares painted by the copies since `from`: (side offset, kind, state row).
  std::set<std::tuple<int, int, int, int>> SwitchCopies(size_t from = 0) const {
    std::set<std::tuple<int, int, int, int>> out;
    for (size_t i = from; i < ui.copies.size(); ++i) {
      const FakeCopy& c = ui.copies[i];
      if (c.from != Surface::picSwitches) continue;
      out.insert({c.sx % 180, c.sy % 180, c.sx / 180 + 1, c.sy / 180});
    }
    return out;
  }
};

TEST_F(TrackFixture, PaletteChoosesTakesBackAndIgnoresStandingClocks) {
  PaletteClick(g, 26, 26);
  EXPECT_EQ(s.SelectedPiece, 2);
  EXPECT_EQ(ui.copies.back().sx, 2 * 53);
  EXPECT_EQ(ui.copies.back().to, Surface::picAddRails);
  ui.SetVisible(MainControl::picHilite, 0, true);
  PaletteClick(g, 26, 26);
  EXPECT_EQ(s.SelectedPiece, 0);
  EXPECT_EQ(ui.copies.back().sx, 0);
  EXPECT_FALSE(ui.Visible(MainControl::picHilite, 0));

  s.ClocksRunning = false;
  PaletteClick(g, 10, 10);
  EXPECT_EQ(s.SelectedPiece, 0);
}

TEST_F(TrackFixture, PreviewFollowsThePointerOverJunctionsThatCanTakeThePiece) {
  PaletteClick(g, 10, 45);  // piece 3
  BoardPointerMoved(g, 100, 10);
  EXPECT_EQ(s.HoverCell, (Cell{0, 0}));
  // HoverCell starts at (0, 0); the preview still shows where a click would
  // build.
  EXPECT_TRUE(ui.Visible(MainControl::picHilite, 0));
  EXPECT_EQ(ui.M(MainControl::picHilite).left, 90);
  BoardPointerMoved(g, 300, 10);
  EXPECT_EQ(s.HoverCell, (Cell{1, 0}));
  EXPECT_TRUE(ui.Visible(MainControl::picHilite, 0));
  EXPECT_EQ(ui.M(MainControl::picHilite).left, 270);
  EXPECT_EQ(ui.copies.back().sx, 180 * 1);  // tile of piece 3 alone
  EXPECT_EQ(ui.copies.back().to, Surface::picHilite);

  const size_t copies = ui.copies.size();
  BoardPointerMoved(g, 40, 10);  // a town strip keeps HoverCell
  BoardPointerMoved(g, 310, 20);  // back in the same junction: no redraw
  EXPECT_EQ(ui.copies.size(), copies);

  s.Grid.Rails[0][1][1] = true;
  s.Grid.Rails[0][1][3] = true;
  PaletteClick(g, 45, 45);  // piece 4 would make a three-way switch at U
  BoardPointerMoved(g, 100, 200);
  EXPECT_EQ(ui.M(MainControl::picHilite).left, 270) << "the preview stays where it was";

  WindowPointerMoved(g);
  EXPECT_EQ(s.HoverCell, (Cell{-1, -1}));
  EXPECT_TRUE(ui.Visible(MainControl::picHilite, 0));
}

// After a build the pointer is still over that junction; a piece chosen
// next (the pointer never crossing the window) is previewed there again, so
// the click that follows builds instead of going to the board.
TEST_F(TrackFixture, PreviewReturnsOverTheJunctionJustBuiltIn) {
  PaletteClick(g, 26, 10);  // piece 1
  BoardPointerMoved(g, 300, 10);
  PreviewClick(g);
  ASSERT_TRUE(s.Grid.Rails[1][0][1]);
  EXPECT_FALSE(ui.Visible(MainControl::picHilite, 0));
  PaletteClick(g, 10, 45);  // piece 3
  BoardPointerMoved(g, 301, 10);
  EXPECT_TRUE(ui.Visible(MainControl::picHilite, 0));
  EXPECT_EQ(ui.M(MainControl::picHilite).left, 270);
  PreviewClick(g);
  EXPECT_TRUE(s.Grid.Rails[1][0][3]);
}

TEST_F(TrackFixture, BuildingCostsTenAndUsesUpTheChoice) {
  struct Case {
    int money;
    bool laid;
    std::vector<std::string> messages;
  };
  const Case cases[] = {{10, true, {}}, {9, false, {"not enough money"}}};
  for (const Case& c : cases) {
    s.Grid.Rails[2][2][1] = false;
    ui.messages.clear();
    fake.sound.played.clear();
    s.Money = static_cast<int16_t>(c.money);
    s.SelectedPiece = 1;
    BuildPiece(g, 2, 2, 1);
    EXPECT_EQ(s.Grid.Rails[2][2][1], c.laid) << c.money;
    EXPECT_EQ(s.Money, c.laid ? c.money - 10 : c.money);
    EXPECT_EQ(ui.messages, c.messages);
    EXPECT_EQ(fake.sound.Count("build"), c.laid ? 1 : 0);
    EXPECT_EQ(s.SelectedPiece, 0);
    EXPECT_FALSE(ui.Visible(MainControl::picHilite, 0));
  }
}

TEST_F(TrackFixture, ThreeWaySwitchAndPoorPlayerGetBothMessages) {
  s.Grid.Rails[0][0][1] = s.Grid.Rails[0][0][3] = true;
  s.Money = 5;
  BuildPiece(g, 0, 0, 4);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"cannot construct three-way switch", "not enough money"}));
  EXPECT_FALSE(s.Grid.Rails[0][0][4]);

  ui.messages.clear();
  s.Money = 50;
  BuildPiece(g, 0, 0, 3);  // already laid: refused without a word
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(s.Money, 50);

  BuildPiece(g, -1, -1, 2);  // no junction under the pointer: nothing at all
  EXPECT_EQ(s.Money, 50);
}

TEST_F(TrackFixture, SecondPieceAtASideMakesASwitchThatClicksFlip) {
  BuildPiece(g, 0, 0, 1);
  EXPECT_TRUE(SwitchCopies().empty());
  EXPECT_EQ(ui.copies[ui.copies.size() - 2].sy, 180);  // rails tile row 1 (piece 1)
  const size_t before = ui.copies.size();
  BuildPiece(g, 0, 0, 3);
  EXPECT_EQ(s.Grid.Switches[0][0][SideU], 'L');
  EXPECT_EQ(SwitchCopies(before), (std::set<std::tuple<int, int, int, int>>{{68, 0, 1, 1}}));

  fake.sound.played.clear();
  const size_t flipped = ui.copies.size();
  BoardClick(g, 158, 20);
  EXPECT_EQ(s.Grid.Switches[0][0][SideU], 'R');
  EXPECT_EQ(fake.sound.played, std::vector<std::string>{"switch"});
  EXPECT_EQ(SwitchCopies(flipped), (std::set<std::tuple<int, int, int, int>>{{68, 0, 1, 2}}));
  BoardClick(g, 158, 20);
  EXPECT_EQ(s.Grid.Switches[0][0][SideU], 'L');

  // Outside the square, at a side without a switch, in a town strip: nothing.
  fake.sound.played.clear();
  for (auto [x, y] : {std::pair{224, 90}, std::pair{180, 90}, std::pair{100, 90}, std::pair{40, 90}})
    BoardClick(g, x, y);
  EXPECT_TRUE(fake.sound.played.empty());
  EXPECT_EQ(s.Grid.Switches[0][0][SideU], 'L');
}

// The verb flips by junction and side; a side without a switch, a place
// off the grid or a side that is none does nothing and makes no sound.
TEST_F(TrackFixture, FlipSwitchTakesAJunctionAndASide) {
  for (int piece : {1, 3}) BuildPiece(g, 1, 2, piece);
  ASSERT_EQ(s.Grid.Switches[1][2][SideU], kSwitchLeft);
  struct Case {
    Cell cell;
    int side;
    char after;  // the state at U of (1, 2) afterwards
  };
  const Case cases[] = {
      {{1, 2}, SideU, kSwitchRight}, {{1, 2}, SideU, kSwitchLeft}, {{1, 2}, SideR, kSwitchLeft},
      {{1, 2}, SideL, kSwitchLeft},  {{1, 1}, SideU, kSwitchLeft}, {{-1, -1}, SideU, kSwitchLeft},
      {{3, 2}, SideU, kSwitchLeft},  {{1, 2}, 0, kSwitchLeft},     {{1, 2}, 5, kSwitchLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "junction (" << c.cell.column << "," << c.cell.row << ") side " << c.side);
    const char before = s.Grid.Switches[1][2][SideU];
    fake.sound.played.clear();
    const size_t copies = ui.copies.size();
    FlipSwitch(g, c.cell, c.side);
    EXPECT_EQ(s.Grid.Switches[1][2][SideU], c.after);
    const bool flipped = c.after != before;
    EXPECT_EQ(fake.sound.Count("switch"), flipped ? 1 : 0);
    EXPECT_EQ(ui.copies.size() > copies, flipped) << "the junction is repainted when it flips";
  }
  for (int side : {SideR, SideD, SideL}) EXPECT_EQ(s.Grid.Switches[1][2][side], kNoSwitch) << side;
}

// When each verb acts is the verb's own rule, the same for every input:
// choosing a piece while the clocks run, or in a practice game paused;
// pointing, laying and flipping while a game stands on the board, running
// or paused. Before a game starts and once it has ended, none acts.
TEST_F(TrackFixture, EachVerbActsByItsOwnRule) {
  struct Moment {
    const char* name;
    bool clocksRunning, paused, practice, ended;
    bool chooses, points, lays, flips;
  };
  const Moment moments[] = {
      {"running", true, false, false, false, true, true, true, true},
      {"paused", false, true, false, false, false, true, true, true},
      {"practice, paused", false, true, true, false, true, true, true, true},
      {"before the first game", false, false, false, false, false, false, false, false},
      {"ended", false, true, false, true, false, false, false, false},
      {"practice, ended", false, true, true, true, false, false, false, false},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    // A switch at U of (0, 0); piece 6 chosen and previewed at (2, 2).
    ClearGrid(s.Grid);
    for (int piece : {1, 3}) BuildPiece(g, 0, 0, piece);
    s.Money = 100;
    s.SelectedPiece = 6;
    s.HoverCell = {2, 2};
    PaintPreview(g);
    ASSERT_TRUE(ui.Visible(MainControl::picHilite, 0));
    s.ClocksRunning = m.clocksRunning;
    s.Paused = m.paused;
    s.Practice = m.practice;
    s.GameEnded = m.ended;

    ChoosePiece(g, 5);
    EXPECT_EQ(s.SelectedPiece, m.chooses ? 5 : 6);
    s.SelectedPiece = 6;
    PointAtJunction(g, {1, 1});
    EXPECT_EQ(s.HoverCell, (m.points ? Cell{1, 1} : Cell{2, 2}));
    EXPECT_EQ(ui.M(MainControl::picHilite).left, m.points ? 270 : 450);
    s.HoverCell = {2, 2};
    LayChosenPiece(g);
    EXPECT_EQ(s.Grid.Rails[2][2][6], m.lays);
    EXPECT_EQ(s.Money, m.lays ? 90 : 100);
    FlipSwitch(g, {0, 0}, SideU);
    EXPECT_EQ(s.Grid.Switches[0][0][SideU], m.flips ? kSwitchRight : kSwitchLeft);
  }
  s.GameEnded = false;
  s.ClocksRunning = true;
}

// Nothing is laid where the preview does not show: the junction pointed at
// could not take the piece, and no preview was shown elsewhere.
TEST_F(TrackFixture, LayingNeedsThePreview) {
  s.Grid.Rails[1][1][1] = s.Grid.Rails[1][1][3] = true;
  ChoosePiece(g, 4);  // a three-way switch at U of (1, 1)
  PointAtJunction(g, {1, 1});
  ASSERT_FALSE(ui.Visible(MainControl::picHilite, 0));
  LayChosenPiece(g);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(s.SelectedPiece, 4) << "the choice stays";
  EXPECT_EQ(s.Money, 100);
}

TEST_F(TrackFixture, PaintSwitchesExamples) {
  using Set = std::set<std::tuple<int, int, int, int>>;
  struct Case {
    int code;
    Set painted;  // offset x, offset y, kind, state row 1 ("L")
  };
  const Case cases[] = {
      {17, {{68, 0, 1, 1}}},
      {22, {{68, 0, 1, 1}, {135, 68, 3, 1}, {68, 135, 2, 1}}},
      {15, {{68, 0, 3, 1}, {135, 68, 3, 1}, {68, 135, 3, 1}, {0, 68, 3, 1}}},
      {55, {{68, 0, 1, 1}, {135, 68, 1, 1}, {68, 135, 1, 1}, {0, 68, 1, 1}}},
      {56, {{68, 0, 2, 1}, {135, 68, 2, 1}, {68, 135, 2, 1}, {0, 68, 2, 1}}},
  };
  for (const Case& c : cases) {
    ClearGrid(s.Grid);
    const size_t from = ui.copies.size();
    PaintSwitches(g, c.code, 1, 2);
    EXPECT_EQ(SwitchCopies(from), c.painted) << c.code;
    if (!ui.copies.empty()) {
      EXPECT_EQ(ui.copies.back().dx, 90 + 180 + ui.copies.back().sx % 180);
      EXPECT_EQ(ui.copies.back().dy, 360 + ui.copies.back().sy % 180);
    }
  }
  for (int code : {0, 1, 2, 3, 4, 7, 8, 16, 32, 48}) {
    const size_t from = ui.copies.size();
    PaintSwitches(g, code, 0, 0);
    EXPECT_EQ(ui.copies.size(), from) << code;
  }
}

TEST_F(TrackFixture, EarlierSwitchesKeepTheirStateWhenMorePiecesCome) {
  s.Money = 1000;
  for (int piece : {3, 4}) BuildPiece(g, 1, 1, piece);
  EXPECT_EQ(s.Grid.Switches[1][1][SideU], 'L');
  s.Grid.Switches[1][1][SideU] = 'R';
  for (int piece : {5, 6}) BuildPiece(g, 1, 1, piece);
  EXPECT_EQ(TrackCode(s.Grid.Rails[1][1]), 15);
  EXPECT_EQ(s.Grid.Switches[1][1][SideU], 'R');
  EXPECT_EQ(s.Grid.Switches[1][1][SideR], 'L');
  EXPECT_EQ(s.Grid.Switches[1][1][SideD], 'L');
  EXPECT_EQ(s.Grid.Switches[1][1][SideL], 'L');
  EXPECT_EQ(SwitchKind(3, 4), 3);
  EXPECT_EQ(SwitchKind(2, 6), 1);
  EXPECT_EQ(SwitchKind(1, 5), 2);
}

}  // namespace
