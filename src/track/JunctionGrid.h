#pragma once
// The 3 x 3 grid of rail junctions between the town strips.
//
// Junction (column, row) covers board pixels x 90+180*column .. +179 and
// y 180*row .. +179. Each holds up to six rail pieces (1 U-D, 2 L-R, 3 U-R,
// 4 U-L, 5 D-R, 6 D-L) and a switch state per side (1 U, 2 R, 3 D, 4 L).
#include <array>
#include <cstdint>

enum Side : int16_t { SideU = 1, SideR = 2, SideD = 3, SideL = 4 };

// Switch states: no switch at a side, or the branch it selects for a train
// coming in through that side, the left or the right one of the two.
inline constexpr char kNoSwitch = 'N';
inline constexpr char kSwitchLeft = 'L';
inline constexpr char kSwitchRight = 'R';

// The switch square of each side (index 1..4; 0 unused), 45 x 45 pixels,
// its top-left corner relative to the junction's. Clicks and trains find a
// side within the square and one more pixel row or column away from the
// side (SideAtPoint); the pictures of switches fill the square.
inline constexpr int kSwitchSquareSize = 45;
struct SwitchSquare {
  int left, top;
};
inline constexpr SwitchSquare kSwitchSquares[5] = {{0, 0}, {68, 0}, {135, 68}, {68, 135}, {0, 68}};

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
  // [i][0] = x of vertical line i (90 + 180i), [i][1] = y of horizontal line i (180i).
  std::array<std::array<int16_t, 2>, 4> GridLines{};
};

// Gives every side of a junction where two laid pieces now meet, and that
// has no switch yet, its switch in the first setting, "L"; switches that
// exist keep their setting.
void SetNewSwitches(JunctionGrid& grid, int column, int row);
// Fills GridLines and sets every switch to "N".
void InitGrid(JunctionGrid& grid);
// Removes every piece and switch (GridLines untouched).
void ClearGrid(JunctionGrid& grid);

// The junction holding a board point, or (-1, -1).
Cell CellFromPoint(int x, int y);
// The side 1..4 whose switch square (plus one pixel) holds the point, or -1.
int SideAtPoint(int column, int row, int px, int py);
// Rail flags of one junction, indexed by piece 1..6 (slot 0 unused).
using PieceFlags = std::array<bool, 7>;

// Whether the junction could take the piece without three pieces at a side.
bool CanAddPiece(const JunctionGrid& grid, int column, int row, int piece);
// Whether three of the pieces meet at one side (a three-way switch).
bool ThreeAtOneSide(const PieceFlags& pieces);
// Position of the curve pattern of pieces 3..6 in the fixed list (0..15).
int CurveIndex(const PieceFlags& pieces);
// The junction picture number 0..63: CurveIndex + 16 (piece 1) + 32 (piece 2).
int TrackCode(const PieceFlags& pieces);
// The pieces of a junction whose TrackCode is `code` (0..63).
PieceFlags PiecesOfTrackCode(int code);

// The three pieces meeting at a side, ordered from the left to the right of
// a train entering through that side; the middle one is the straight.
const std::array<int, 3>& BranchesAt(int side);
// The side letter "U", "R", "D", "L" of side 1..4.
char SideLetter(int side);
