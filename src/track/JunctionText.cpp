#include "track/JunctionText.h"

namespace {
constexpr const char* kPieceWords[] = {"",           "straight up-down", "straight across", "curve up-right",
                                       "curve up-left", "curve down-right", "curve down-left"};
constexpr const char* kSideWords[] = {"", "top", "right", "bottom", "left"};
}  // namespace

std::string DescribeJunction(const JunctionGrid& grid, int column, int row) {
  std::string text = "Junction " + std::to_string(column + 1) + ", " + std::to_string(row + 1) + ": ";
  if (column < 0 || column > 2 || row < 0 || row > 2) return text + "off the board";
  std::string pieces;
  for (int p = 1; p <= 6; ++p)
    if (grid.Rails[column][row][p]) pieces += (pieces.empty() ? "" : ", ") + std::string(kPieceWords[p]);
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
