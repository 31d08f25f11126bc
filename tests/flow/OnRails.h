#pragma once
// Whether a train stands on track that exists: a laid piece of a junction,
// the last pixels of a curve it has just left, the grid line between two
// junctions, or a town's track. Worked out from the board's geometry, not
// from the motion code, so the motion code can be checked against it.
#include "core/GameState.h"

namespace onrails {

// The pieces that end at each side: U, R, D, L (index 1..4).
inline constexpr int kPiecesAtSide[5][3] = {{0, 0, 0}, {1, 3, 4}, {2, 3, 5}, {1, 5, 6}, {2, 4, 6}};

inline bool Laid(const GameState& s, int column, int row, int piece) {
  return column >= 0 && column <= 2 && row >= 0 && row <= 2 && s.Grid.Rails[column][row][piece];
}

inline bool AnyAtSide(const GameState& s, int column, int row, int side) {
  for (int p : kPiecesAtSide[side])
    if (Laid(s, column, row, p)) return true;
  return false;
}

// The curve piece of a travel code and the junction its arc belongs to.
inline bool CurveLaid(const GameState& s, const Train& t) {
  const std::string_view turn = t.Turn.View();
  int piece = 0;
  if (turn == "lu" || turn == "dr") piece = 3;
  if (turn == "dl" || turn == "ru") piece = 4;
  if (turn == "ur" || turn == "ld") piece = 5;
  if (turn == "rd" || turn == "ul") piece = 6;
  if (piece == 0) return false;
  const bool leftCorner = piece == 4 || piece == 6, topCorner = piece == 3 || piece == 4;
  const int column = leftCorner ? (t.ArcX + 15) / 180 : (t.ArcX - 165) / 180;
  const int row = topCorner ? (t.ArcY + 106) / 180 : (t.ArcY - 74) / 180;
  return Laid(s, column, row, piece);
}

// Along one line of a junction: `along` is the offset 0..179 from the side
// `first` towards the side `last`; `straight` is the piece on that line.
inline bool OnLine(const GameState& s, int column, int row, int along, int straight, int first, int last) {
  if (Laid(s, column, row, straight)) return true;
  // A curve ends one or two pixels short of its side; straight steps cover them.
  if (along <= 2 && AnyAtSide(s, column, row, first)) return true;
  if (along >= 177 && AnyAtSide(s, column, row, last)) return true;
  return false;
}

inline bool OnLaidRail(const GameState& s, const Train& t) {
  if (!t.Turn.Empty()) return CurveLaid(s, t);
  const int cx = t.X + 15, cy = t.Y + 15;
  const bool horizontal = t.Heading == 6 || t.Heading == 18;
  if (cx < 90 || cx >= 630) return horizontal && (cy == 89 || cy == 269 || cy == 449);  // a town's track
  if (cy < 0 || cy > 540) return false;
  const int column = (cx - 90) / 180, row = cy / 180;
  // The bottom edge of the grid, where trains turn back.
  if (cy == 540) return !horizontal && cx - (90 + 180 * column) == 90 && AnyAtSide(s, column, 2, 3);
  const int lx = cx - (90 + 180 * column), ly = cy - 180 * row;
  if (horizontal) {
    if (ly != 89) return false;
    // On the grid line itself the track of either neighbour will do.
    if (lx == 0 && (column == 0 || AnyAtSide(s, column - 1, row, 2))) return true;
    return OnLine(s, column, row, lx, 2, 4, 2);
  }
  if (lx != 90) return false;
  if (ly == 0 && AnyAtSide(s, column, row - 1, 3)) return true;
  return OnLine(s, column, row, ly, 1, 1, 3);
}

}  // namespace onrails
