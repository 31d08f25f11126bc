#pragma once
// The rules of the junction grid: which pieces a junction may hold, which
// junction and switch square a point lies in, and the picture number of
// what a junction holds. (Where the squares lie is in core/BoardGeometry.h.)
#include <array>

#include "core/BoardGeometry.h"
#include "core/JunctionGrid.h"

// The switch kinds 1..3 by the four pieces each shows (the switches sheet
// has a block of them per kind): kind 1 the straights with curves 3 and 6,
// kind 2 the straights with curves 4 and 5, kind 3 the four curves. A
// switch is of the first kind that holds both of its pieces.
inline constexpr int kSwitchKindPieces[kSwitchKinds][4] = {{1, 2, 3, 6}, {1, 2, 4, 5}, {3, 4, 5, 6}};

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
// The side 1..4 whose switch square (plus one pixel row or column away
// from the side) holds the point, or -1.
int SideAtPoint(int column, int row, int px, int py);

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
// The branch a train entering a junction through `side` runs on: the one
// the switch state at that side selects ("L" the left curve, "R" or "N" the
// right one) when it is laid, else the straight, else the other curve;
// kNone when no rail leads in from that side.
enum class Branch { kNone, kLeft, kStraight, kRight };
Branch BranchTaken(const PieceFlags& rails, int side, char switchState);

// The side letter "U", "R", "D", "L" of side 1..4.
char SideLetter(int side);
