/*
 * The junction grid's rules: filling and clearing it, finding the junction and switch square under
 * a point, the limit on pieces at a side, the switches a build creates, a junction's picture
 * number and back, and the branch a train takes. BranchesAt's triples of pieces per side underlie
 * the limit, the new switches and the branch choice. kCurvePatterns links TrackCode and
 * PiecesOfTrackCode.
 */
#include "track/Junctions.h"

#include <cmath>

#include "core/BoardGeometry.h"

void InitGrid(JunctionGrid& grid) {
  // i runs to 3, one past the last junction, so the fourth lines are the grid's right and bottom
  // edges; Rails is left as it is.
  for (int i = 0; i <= 3; ++i) {
    const BoardPoint corner = JunctionOrigin(i, i);
    grid.GridLines[i][0] = static_cast<int16_t>(corner.x);
    grid.GridLines[i][1] = static_cast<int16_t>(corner.y);
  }
  for (auto& column : grid.Switches)
    for (auto& junction : column)
      for (int side = 1; side <= 4; ++side) junction[side] = kNoSwitch;
}

void ClearGrid(JunctionGrid& grid) {
  for (auto& column : grid.Rails)
    for (auto& junction : column)
      for (int piece = 1; piece <= 6; ++piece) junction[piece] = false;
  for (auto& column : grid.Switches)
    for (auto& junction : column)
      for (int side = 1; side <= 4; ++side) junction[side] = kNoSwitch;
}

Cell CellFromPoint(int x, int y) {
  // Floor division towards minus infinity: x = 60 lies left of the grid.
  constexpr double size = kJunctionSize;
  int column = static_cast<int>(std::floor((x - kGridLeft) / size));
  int row = static_cast<int>(std::floor((y - kGridTop) / size));
  if (column >= 0 && column <= 2 && row >= 0 && row <= 2)
    return {static_cast<int16_t>(column), static_cast<int16_t>(row)};
  return {-1, -1};
}

int SideAtPoint(int column, int row, int px, int py) {
  const BoardPoint origin = JunctionOrigin(column, row);
  int lx = px - origin.x;
  int ly = py - origin.y;
  auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  constexpr int last = kSwitchSquareSize - 1;
  for (int side = SideU; side <= SideL; ++side) {
    const BoardRect s = SwitchSquareInJunction(side);
    // One pixel more across the side: at 45 for U and L, on the next
    // junction's first pixel for R and D.
    const bool across = side == SideU || side == SideD;
    // With U's square at (68, 0), a point 90 across and 45 down hits U's extra row; at 46 down it
    // hits no square and gives -1.
    if (in(lx, s.left, s.left + last + !across) && in(ly, s.top, s.top + last + across)) return side;
  }
  return -1;
}

bool ThreeAtOneSide(const PieceFlags& pieces) {
  for (int side = 1; side <= 4; ++side) {
    const auto& p = BranchesAt(side);
    if (pieces[p[0]] && pieces[p[1]] && pieces[p[2]]) return true;
  }
  return false;
}

void SetNewSwitches(JunctionGrid& grid, int column, int row) {
  const PieceFlags& laid = grid.Rails[column][row];
  for (int side = SideU; side <= SideL; ++side) {
    const auto& p = BranchesAt(side);
    // A side with one or three pieces, or a switch already there, is left as it is; nothing here
    // removes a switch.
    const int meeting = laid[p[0]] + laid[p[1]] + laid[p[2]];
    char& state = grid.Switches[column][row][side];
    if (meeting == 2 && state == kNoSwitch) state = kSwitchLeft;
  }
}

bool CanAddPiece(const JunctionGrid& grid, int column, int row, int piece) {
  // The piece must be 1..6; a piece already laid gives the answer for the junction as it stands.
  PieceFlags flags = grid.Rails[column][row];
  flags[piece] = true;
  return !ThreeAtOneSide(flags);
}

namespace {
// The curve patterns of the fixed list, pieces 3, 4, 5, 6 as bits 3..0
// (piece 3 is the pattern's first character).
constexpr int kCurvePatterns[16] = {0b0000, 0b1000, 0b0100, 0b0010, 0b0001, 0b1100, 0b1010, 0b1001,
                                    0b0110, 0b0101, 0b0011, 0b1110, 0b1101, 0b1011, 0b0111, 0b1111};
}  // namespace

int CurveIndex(const PieceFlags& pieces) {
  int bits = (pieces[3] ? 8 : 0) | (pieces[4] ? 4 : 0) | (pieces[5] ? 2 : 0) | (pieces[6] ? 1 : 0);
  // All 16 bit values appear in the list, so the fallback 0 is never reached: pieces 3 and 5 make
  // 0b1010, index 6.
  for (int i = 0; i < 16; ++i)
    if (kCurvePatterns[i] == bits) return i;
  return 0;
}

PieceFlags PiecesOfTrackCode(int code) {
  PieceFlags f{};
  // code must lie in 0..63: 54 is 3*16+6, which gives pieces 1 and 2 and pattern 6, curves 3 and
  // 5.
  const int bits = kCurvePatterns[code % 16];
  f[1] = (code / 16) & 1;
  f[2] = (code / 16) & 2;
  f[3] = bits & 8;
  f[4] = bits & 4;
  f[5] = bits & 2;
  f[6] = bits & 1;
  return f;
}

int TrackCode(const PieceFlags& pieces) {
  return CurveIndex(pieces) + (pieces[1] ? 16 : 0) + (pieces[2] ? 32 : 0);
}

const std::array<int, 3>& BranchesAt(int side) {
  static const std::array<int, 3> kBranches[5] = {
      {0, 0, 0}, {3, 1, 4}, {5, 2, 3}, {6, 1, 5}, {4, 2, 6}};
  return kBranches[(side >= 1 && side <= 4) ? side : 0];
}

Branch BranchTaken(const PieceFlags& rails, int side, char switchState) {
  const auto& branch = BranchesAt(side);  // left, straight, right
  // The switch's branch first, then straight on, then the other curve.
  const bool left = switchState == kSwitchLeft;
  if (rails[branch[left ? 0 : 2]]) return left ? Branch::kLeft : Branch::kRight;
  if (rails[branch[1]]) return Branch::kStraight;
  if (rails[branch[left ? 2 : 0]]) return left ? Branch::kRight : Branch::kLeft;
  return Branch::kNone;
}

char SideLetter(int side) {
  static constexpr char kLetters[] = "?URDL";
  return (side >= 1 && side <= 4) ? kLetters[side] : '?';
}
