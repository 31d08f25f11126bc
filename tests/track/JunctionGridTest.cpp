/*
 * Checks the junction grid helpers, one table of cases per test. The first two tests map board
 * points to a junction cell and to a side zone within it. The others cover refusing a third piece
 * at one side, packing laid pieces into a track code, setting up and clearing the grid, and the
 * branch order at each entry side.
 */
#include <gtest/gtest.h>

#include "track/Junctions.h"

namespace {

struct PointCase {
  int x, y;
  Cell expected;
};

TEST(JunctionGrid, CellFromPointFindsJunctionsAndRejectsStrips) {
  // Junctions fill x 90..629 and y 0..539 in 180-pixel squares, and anything else gives (-1, -1):
  // for example (300, 200) gives ((300-90)/180, 200/180) = (1, 1).
  const PointCase cases[] = {
      {89, 0, {-1, -1}},   {90, 0, {0, 0}},     {629, 539, {2, 2}}, {630, 10, {-1, -1}},
      {100, 540, {-1, -1}}, {300, 200, {1, 1}}, {60, 10, {-1, -1}}, {269, 179, {0, 0}},
      {270, 180, {1, 1}},  {100, -1, {-1, -1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CellFromPoint(c.x, c.y), c.expected) << "(" << c.x << ", " << c.y << ")";
}

TEST(JunctionGrid, SideAtPointZonesAreInclusiveAndDisjoint) {
  struct Case {
    int col, row, px, py, side;
  };
  // Sides are 1 U, 2 R, 3 D, 4 L. Zones reach 45 pixels in from each edge, bounds inclusive: at
  // junction (0, 0), x 135 is L and 136 is not. The centre answers -1.
  const Case cases[] = {
      {0, 0, 158, 0, 1},  {0, 0, 225, 90, 2}, {0, 0, 224, 90, -1}, {0, 0, 135, 90, 4},
      {0, 0, 136, 90, -1}, {0, 0, 180, 90, -1}, {0, 0, 158, 45, 1}, {0, 0, 158, 46, -1},
      {0, 0, 158, 135, 3}, {0, 0, 158, 180, 3}, {0, 0, 270, 90, 2}, {1, 2, 158 + 180, 360, 1},
      {2, 1, 450 + 112, 180 + 135, 3}, {2, 1, 450 + 113, 180 + 135, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SideAtPoint(c.col, c.row, c.px, c.py), c.side)
        << "junction (" << c.col << "," << c.row << ") point (" << c.px << "," << c.py << ")";
}

PieceFlags Pieces(std::initializer_list<int> laid) {
  PieceFlags f{};
  for (int p : laid) f[p] = true;
  return f;
}

// U's branches are 3, 1, 4, so with 1 and 3 laid, piece 4 would be a third at U; with {1, 2, 3,
// 6}, piece 5 would be a third at D (6, 1, 5).
TEST(JunctionGrid, CanAddPieceRefusesThreePiecesAtASide) {
  JunctionGrid g{};
  for (int p = 1; p <= 6; ++p) EXPECT_TRUE(CanAddPiece(g, 1, 1, p)) << p;

  g.Rails[1][1] = Pieces({1, 3});
  EXPECT_FALSE(CanAddPiece(g, 1, 1, 4));
  for (int p : {1, 2, 3, 5, 6}) EXPECT_TRUE(CanAddPiece(g, 1, 1, p)) << p;

  g.Rails[1][1] = Pieces({1, 2, 3, 6});
  EXPECT_FALSE(CanAddPiece(g, 1, 1, 4));
  EXPECT_FALSE(CanAddPiece(g, 1, 1, 5));
  EXPECT_TRUE(CanAddPiece(g, 1, 1, 3));  // already laid
  EXPECT_TRUE(CanAddPiece(g, 0, 0, 4));  // other junctions are untouched
}

TEST(JunctionGrid, TrackCodeEncodesCurvesAndStraights) {
  struct Case {
    std::initializer_list<int> pieces;
    int code;
  };
  // The straights add 16 (piece 1) and 32 (piece 2) to the curves' number: {1, 3} = 16 + 1 = 17,
  // and {1, 2, 3, 6} = 48 + 7 = 55.
  const Case cases[] = {
      {{}, 0},        {{1}, 16},         {{2}, 32},           {{1, 2}, 48},
      {{3}, 1},       {{4}, 2},          {{5}, 3},            {{6}, 4},
      {{3, 6}, 7},    {{3, 4}, 5},       {{5, 6}, 10},        {{3, 4, 5}, 11},
      {{4, 5, 6}, 14}, {{3, 4, 5, 6}, 15}, {{1, 2, 3, 6}, 55}, {{1, 2, 4, 5}, 56},
      {{1, 3}, 17},   {{1, 3, 5}, 22},
  };
  for (const auto& c : cases) EXPECT_EQ(TrackCode(Pieces(c.pieces)), c.code);
}

TEST(JunctionGrid, InitAndClear) {
  JunctionGrid g{};
  InitGrid(g);
  // Lines [i][0] lie at x = 90 + 180i and lines [i][1] at y = 180i; every switch starts 'N'.
  EXPECT_EQ(g.GridLines[0][0], 90);
  EXPECT_EQ(g.GridLines[3][0], 630);
  EXPECT_EQ(g.GridLines[2][1], 360);
  EXPECT_EQ(g.GridLines[3][1], 540);
  EXPECT_EQ(g.Switches[2][2][4], 'N');

  g.Rails[0][1][3] = true;
  g.Switches[0][1][2] = 'R';
  g.GridLines[1][0] = 0;
  ClearGrid(g);
  EXPECT_FALSE(g.Rails[0][1][3]);
  EXPECT_EQ(g.Switches[0][1][2], 'N');
  EXPECT_EQ(g.GridLines[1][0], 0);  // clearing leaves the lines alone
}

TEST(JunctionGrid, BranchesRunLeftToRightOfTheTrain) {
  // Each array lists left, straight, right as a train coming in through that side sees them.
  EXPECT_EQ(BranchesAt(SideU), (std::array<int, 3>{3, 1, 4}));
  EXPECT_EQ(BranchesAt(SideR), (std::array<int, 3>{5, 2, 3}));
  EXPECT_EQ(BranchesAt(SideD), (std::array<int, 3>{6, 1, 5}));
  EXPECT_EQ(BranchesAt(SideL), (std::array<int, 3>{4, 2, 6}));
}

}  // namespace
