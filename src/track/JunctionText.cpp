/*
 * Words for rail pieces and junctions in the player's language. The tables hold untranslated
 * English texts, which go through Wording::Tr with their context only when a text is built.
 * DescribeJunction lists a junction's laid pieces and then adds one phrase for each side that has
 * a switch.
 */
#include "track/JunctionText.h"

namespace {
constexpr PieceWords kPieceWords[] = {
    {"", ""},
    {TEXT_NOOP("PieceName", "Straight rail, top to bottom"), TEXT_NOOP("PieceInJunction", "straight up-down")},
    {TEXT_NOOP("PieceName", "Straight rail, left to right"), TEXT_NOOP("PieceInJunction", "straight across")},
    {TEXT_NOOP("PieceName", "Curve, top to right"), TEXT_NOOP("PieceInJunction", "curve up-right")},
    {TEXT_NOOP("PieceName", "Curve, top to left"), TEXT_NOOP("PieceInJunction", "curve up-left")},
    {TEXT_NOOP("PieceName", "Curve, bottom to right"), TEXT_NOOP("PieceInJunction", "curve down-right")},
    {TEXT_NOOP("PieceName", "Curve, bottom to left"), TEXT_NOOP("PieceInJunction", "curve down-left")},
};
}  // namespace

const PieceWords& WordsOfPiece(int piece) { return kPieceWords[piece >= 1 && piece <= 6 ? piece : 0]; }

std::string PieceName(const Wording& wording, int piece) {
  const char* name = WordsOfPiece(piece).name;
  // Entry 0's empty name comes back as an empty string without going through Tr.
  return *name ? wording.Tr("PieceName", name) : std::string();
}

std::string DescribeJunction(const Wording& w, const JunctionGrid& grid, int column, int row) {
  // Off-board cells are still counted from 1: column 3, row 0 reads "Junction 4, 1: off the
  // board".
  if (column < 0 || column > 2 || row < 0 || row > 2)
    return Fill(w.Tr("Junction", "Junction %1, %2: off the board"), column + 1, row + 1);
  std::string pieces;
  // Pieces are listed in number order, joined by commas: pieces 2 and 3 give "straight across,
  // curve up-right".
  for (int p = 1; p <= 6; ++p)
    if (grid.Rails[column][row][p])
      pieces += (pieces.empty() ? "" : ", ") + w.Tr("PieceInJunction", kPieceWords[p].inJunction);
  std::string text = pieces.empty() ? Fill(w.Tr("Junction", "Junction %1, %2: no rails"), column + 1, row + 1)
                                    : Fill(w.Tr("Junction", "Junction %1, %2: %3"), column + 1, row + 1, pieces);
  // Indexed by side 1..4, as Switches is; entry 0 is never read.
  static constexpr const char* kLeft[] = {"", TEXT_NOOP("Junction", "switch on the top set left"),
                                          TEXT_NOOP("Junction", "switch on the right set left"),
                                          TEXT_NOOP("Junction", "switch on the bottom set left"),
                                          TEXT_NOOP("Junction", "switch on the left set left")};
  static constexpr const char* kRight[] = {"", TEXT_NOOP("Junction", "switch on the top set right"),
                                           TEXT_NOOP("Junction", "switch on the right set right"),
                                           TEXT_NOOP("Junction", "switch on the bottom set right"),
                                           TEXT_NOOP("Junction", "switch on the left set right")};
  // Each side with a switch adds "; " and its phrase; every state other than 'N' and 'R' is read
  // as set left.
  for (int side = SideU; side <= SideL; ++side) {
    const char state = grid.Switches[column][row][side];
    if (state == kNoSwitch) continue;
    text += "; " + w.Tr("Junction", state == kSwitchRight ? kRight[side] : kLeft[side]);
  }
  return text;
}
