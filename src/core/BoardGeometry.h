#pragma once
// Where things lie on the board, in board pixels: the 3 x 3 junction grid
// between the two town strips, the lines trains run on through a junction,
// the trains' pictures on them, and the tiles of the track's sprite sheets.
// The rules, the junction painting and the pictures take these numbers from
// here rather than each writing them out.
#include "core/JunctionGrid.h"
#include "core/Train.h"

// A point on the board (or on a sprite sheet), in pixels.
struct BoardPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// Every junction is a square of kJunctionSize pixels. The grid starts right
// of the left town strip, kGridLeft pixels wide, at the board's top.
inline constexpr int kJunctionSize = 180;
inline constexpr int kGridLeft = 90;
inline constexpr int kGridTop = 0;

// The top-left corner of junction (column, row). Column or row 3 gives the
// grid's right or bottom edge.
constexpr BoardPoint JunctionOrigin(int column, int row) {
  return {kGridLeft + kJunctionSize * column, kGridTop + kJunctionSize * row};
}
constexpr BoardPoint JunctionOrigin(Cell cell) { return JunctionOrigin(cell.column, cell.row); }

// Where a train's centre runs along the two straights, from the junction's
// origin: piece 1 (U-D) at x 90, piece 2 (L-R) at y 89. (The rails sheet
// draws both straights on pixels 87..91 across the tile.)
inline constexpr int kVerticalStraightX = 90;
inline constexpr int kHorizontalStraightY = 89;

// A train is a square picture; its position is the picture's top-left
// corner, and its centre, which runs along the rails, lies
// kTrainCentreOffset on from it both ways.
inline constexpr int kTrainPictureSize = 31;
inline constexpr int kTrainCentreOffset = kTrainPictureSize / 2;
inline BoardPoint TrainCentre(const Train& t) { return {t.X + kTrainCentreOffset, t.Y + kTrainCentreOffset}; }

// A town's track: the top of a train's picture lies this far below the top
// of its town slot. The slots' tops are the junction rows' tops, so the
// train's centre runs on the line of the horizontal straights.
inline constexpr int kTownTrackTop = kHorizontalStraightY - kTrainCentreOffset;

// The rails sheet: kRailsSheetColumns x kRailsSheetRows junction-sized
// tiles, the junction with track code c (0..63) in tile (c % 16, c / 16).
inline constexpr int kRailsSheetColumns = 16;
inline constexpr int kRailsSheetRows = 4;
constexpr BoardPoint RailsTile(int code) {
  return {kJunctionSize * (code % kRailsSheetColumns), kJunctionSize * (code / kRailsSheetColumns)};
}

// The switches sheet: 3 x 3 junction-sized blocks, one column per switch
// kind 1..3. Row 0 shows every branch joined, row 1 every switch set "L",
// row 2 every switch set "R".
inline constexpr int kSwitchKinds = 3;
inline constexpr int kSwitchesSheetRows = 3;
constexpr BoardPoint SwitchesBlock(int kind, int row) { return {kJunctionSize * (kind - 1), kJunctionSize * row}; }
// The row showing switches in `state`; a switch not yet set ("N") shows its
// first setting, "L".
constexpr int SwitchesSheetRow(char state) { return state == kSwitchRight ? 2 : 1; }
