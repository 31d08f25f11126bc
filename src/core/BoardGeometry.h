#pragma once
// Where things lie on the board, in board pixels: the 3 x 3 junction grid
// between the two town strips, the switch squares, the lines trains run on
// through a junction, the trains' pictures on them, the tiles of the
// track's sprite sheets, and the palette below the board. The rules, the
// junction painting, the pictures and the windows take these numbers from
// here rather than each writing them out.
#include "core/GameState.h"
#include "core/JunctionGrid.h"
#include "core/Train.h"

// A point on the board (or on a sprite sheet), in pixels.
struct BoardPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// A rectangle on the board (or on a sprite sheet, or on the palette), in
// pixels; the edges at left + width and top + height lie outside it.
struct BoardRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  constexpr bool Contains(BoardPoint p) const {
    return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
  }
  constexpr BoardRect MovedBy(BoardPoint by) const { return {left + by.x, top + by.y, width, height}; }
  friend bool operator==(const BoardRect&, const BoardRect&) = default;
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

// The town strips left and right of the grid, kTownStripWidth wide; each
// holds three town slots, one beside each junction row. The board ends
// with the right strip and kBelowGrid pixel rows below the grid, which
// belong to no junction.
inline constexpr int kTownStripWidth = kGridLeft;
inline constexpr int kRightStripLeft = JunctionOrigin(3, 0).x;
inline constexpr int kBelowGrid = 5;
inline constexpr int kBoardWidth = kRightStripLeft + kTownStripWidth;
inline constexpr int kBoardHeight = JunctionOrigin(0, 3).y + kBelowGrid;

// The top-left corner of town slot 1..6's area (kTownStripWidth x
// kJunctionSize): slots 1..3 down the left strip, 4..6 down the right;
// (0, 0) for any other number.
constexpr BoardPoint TownSlotOrigin(int slot) {
  if (slot < 1 || slot > kTownSlots) return {0, 0};
  const int row = (slot - 1) % 3;
  return {slot <= 3 ? 0 : kRightStripLeft, JunctionOrigin(0, row).y};
}

// The switch square of each side, 45 x 45 pixels: where its picture lies
// and where a click flips it (SideAtPoint finds a side within the square
// and one more pixel row or column away from the side).
inline constexpr int kSwitchSquareSize = 45;
// The square of side 1..4 within its junction, from the junction's
// top-left corner; an empty rectangle for any other number.
constexpr BoardRect SwitchSquareInJunction(int side) {
  constexpr BoardPoint kCorners[5] = {{0, 0}, {68, 0}, {135, 68}, {68, 135}, {0, 68}};
  if (side < SideU || side > SideL) return {};
  return {kCorners[side].x, kCorners[side].y, kSwitchSquareSize, kSwitchSquareSize};
}
// The square of side 1..4 of junction `cell`, on the board.
constexpr BoardRect SwitchSquare(Cell cell, int side) {
  return SwitchSquareInJunction(side).MovedBy(JunctionOrigin(cell));
}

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

// The rail palette below the board: a square of kPaletteSize pixels. The
// controls sheet holds its seven pictures side by side, frame 0 with no
// piece lit and frame k with piece k lit.
inline constexpr int kPaletteSize = 53;
inline constexpr int kPaletteFrames = 7;
constexpr BoardPoint PaletteFrame(int frame) { return {kPaletteSize * frame, 0}; }
