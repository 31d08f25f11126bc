#include "track/JunctionText.h"

namespace {
constexpr PieceWords kPieceWords[] = {
    {"", ""},
    {"Straight rail, top to bottom", "straight up-down"},
    {"Straight rail, left to right", "straight across"},
    {"Curve, top to right", "curve up-right"},
    {"Curve, top to left", "curve up-left"},
    {"Curve, bottom to right", "curve down-right"},
    {"Curve, bottom to left", "curve down-left"},
};
constexpr const char* kSideWords[] = {"", "top", "right", "bottom", "left"};
}  // namespace

const PieceWords& WordsOfPiece(int piece) { return kPieceWords[piece >= 1 && piece <= 6 ? piece : 0]; }

std::string DescribeJunction(const JunctionGrid& grid, int column, int row) {
  std::string text = "Junction " + std::to_string(column + 1) + ", " + std::to_string(row + 1) + ": ";
  if (column < 0 || column > 2 || row < 0 || row > 2) return text + "off the board";
  std::string pieces;
  for (int p = 1; p <= 6; ++p)
    if (grid.Rails[column][row][p]) pieces += (pieces.empty() ? "" : ", ") + std::string(kPieceWords[p].inJunction);
  text += pieces.empty() ? "no rails" : pieces;
  std::string switches;
  for (int side = SideU; side <= SideL; ++side) {
    const char state = grid.Switches[column][row][side];
    if (state == kNoSwitch) continue;
    switches += "; switch on the " + std::string(kSideWords[side]) +
                (state == kSwitchRight ? " set right" : " set left");
  }
  return text + switches;
}
