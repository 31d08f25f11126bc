#include "track/BoardDrawing.h"

#include "track/Junctions.h"

namespace {
constexpr int kTile = 180;

int SideIndex(char letter) {
  switch (letter) {
    case 'U': return SideU;
    case 'R': return SideR;
    case 'D': return SideD;
    case 'L': return SideL;
    default: return 0;
  }
}

bool InSet(int piece, std::initializer_list<int> set) {
  for (int p : set)
    if (p == piece) return true;
  return false;
}
}  // namespace

int SwitchKind(int a, int b) {
  if (InSet(a, {1, 2, 3, 6}) && InSet(b, {1, 2, 3, 6})) return 1;
  if (InSet(a, {1, 2, 4, 5}) && InSet(b, {1, 2, 4, 5})) return 2;
  return 3;
}

void PaintJunction(Game& g, int column, int row) {
  const int code = TrackCode(g.state.Grid.Rails[column][row]);
  PaintRails(g, code, column, row);
  PaintSwitches(g, code, column, row);
}

void PaintRails(Game& g, int code, int column, int row) {
  const int tileColumn = code % 16;
  const int tileRow = code / 16;
  g.ui().Copy(Surface::picRails, kTile * tileColumn, kTile * tileRow, kTile, kTile, Surface::picGround,
              90 + kTile * column, kTile * row);
  g.ui().Refresh(Surface::picGround);
}

void PaintSwitches(Game& g, int code, int column, int row) {
  const PieceFlags pieces = PiecesOfTrackCode(code);
  for (int side = 1; side <= 4; ++side) {
    int found[3];
    int n = 0;
    for (int p : BranchesAt(side))
      if (pieces[p]) found[n++] = p;
    if (n == 2) PaintSwitch(g, column, row, SideLetter(side), SwitchKind(found[0], found[1]));
  }
}

void PaintSwitch(Game& g, int column, int row, char sideLetter, int kind) {
  const int side = SideIndex(sideLetter);
  if (side == 0) return;
  // A switch shows its first setting, "L", until it is flipped.
  const char state = g.state.Grid.Switches[column][row][side];
  const int stateRow = state == kSwitchRight ? 2 : 1;
  const SwitchSquare& o = kSwitchSquares[side];
  g.ui().Copy(Surface::picSwitches, o.left + kTile * (kind - 1), o.top + kTile * stateRow, kSwitchSquareSize,
              kSwitchSquareSize, Surface::picGround, 90 + kTile * column + o.left, kTile * row + o.top);
  g.ui().Refresh(Surface::picGround);
}
