#pragma once
// The records of the 3 x 3 grid of rail junctions between the town strips.
//
// Where junction (column, row) lies on the board is in core/BoardGeometry.h.
// Each holds up to six rail pieces (1 U-D, 2 L-R, 3 U-R, 4 U-L, 5 D-R,
// 6 D-L) and a switch state per side (1 U, 2 R, 3 D, 4 L).
#include <array>
#include <cstdint>

enum Side : int16_t { SideU = 1, SideR = 2, SideD = 3, SideL = 4 };

// Switch states: no switch at a side, or the branch it selects for a train
// coming in through that side, the left or the right one of the two.
inline constexpr char kNoSwitch = 'N';
inline constexpr char kSwitchLeft = 'L';
inline constexpr char kSwitchRight = 'R';

struct Cell {
  int16_t column = 0;
  int16_t row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct JunctionGrid {
  // [column][row][piece 1..6]; slot 0 is never used.
  std::array<std::array<std::array<bool, 7>, 3>, 3> Rails{};
  // [column][row][side 1..4]: 'N' (no switch), 'L' or 'R'; slot 0 unused.
  std::array<std::array<std::array<char, 5>, 3>, 3> Switches{};
  // [i][0] = x of vertical line i, [i][1] = y of horizontal line i: the
  // left and top edges of column and row i (JunctionOrigin(i, i)).
  std::array<std::array<int16_t, 2>, 4> GridLines{};
};

// Rail flags of one junction, indexed by piece 1..6 (slot 0 unused).
using PieceFlags = std::array<bool, 7>;
