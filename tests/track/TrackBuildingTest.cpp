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
                        {0, 20, 2},  {52, 33, 2}, {33, 34, 1}, {34, 34, 4}, {26, 52, 1}};
  for (const Case& c : cases) EXPECT_EQ(PaletteZonePiece(c.x, c.y), c.piece) << c.x << "," << c.y;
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
