/*
 * Paints junctions onto the ground surface from the sprite sheets. PaintJunction turns the
 * junction's pieces into a TrackCode, and PaintRails draws that code's tile at the junction's
 * origin. PaintSwitches finds each side where exactly two pieces meet and has PaintSwitch copy the
 * square for that pair's kind and the side's setting. Afterwards the board is told that junctions
 * changed.
 */
#include "track/BoardDrawing.h"

#include "core/BoardGeometry.h"
#include "track/Junctions.h"

namespace {
int SideIndex(char letter) {
  switch (letter) {
    case 'U': return SideU;
    case 'R': return SideR;
    case 'D': return SideD;
    case 'L': return SideL;
    // Any other letter gives 0, and PaintSwitch then paints nothing.
    default: return 0;
  }
}

bool InKind(int piece, const int (&pieces)[4]) {
  for (int p : pieces)
    if (p == piece) return true;
  return false;
}
}  // namespace

int SwitchKind(int a, int b) {
  // The last kind is never tested, so any pair that neither earlier list holds gets it. At side U
  // (pieces 3, 1, 4), 1 with 3 is kind 1, 1 with 4 is kind 2, and 3 with 4 is the last kind.
  for (int kind = 1; kind < kSwitchKinds; ++kind)
    if (InKind(a, kSwitchKindPieces[kind - 1]) && InKind(b, kSwitchKindPieces[kind - 1])) return kind;
  return kSwitchKinds;
}

void PaintJunction(Game& g, int column, int row) {
  const int code = TrackCode(g.state.Grid.Rails[column][row]);
  PaintRails(g, code, column, row);
  PaintSwitches(g, code, column, row);
  g.board().JunctionsChanged();
}

void PaintRails(Game& g, int code, int column, int row) {
  const BoardPoint origin = JunctionOrigin(column, row);
  g.board().DrawRailsTile(code, Surface::picGround, origin.x, origin.y);
  g.board().Refresh(Surface::picGround);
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
  // The switches sheet's blocks are junction-sized: the square lies in its
  // block as on the board in its junction.
  const BoardRect from = SwitchSquareInJunction(side).MovedBy(SwitchesBlock(kind, SwitchesSheetRow(state)));
  const BoardRect to = SwitchSquareInJunction(side).MovedBy(JunctionOrigin(column, row));
  g.board().Copy(Surface::picSwitches, from.left, from.top, from.width, from.height, Surface::picGround, to.left,
              to.top);
  g.board().Refresh(Surface::picGround);
}
