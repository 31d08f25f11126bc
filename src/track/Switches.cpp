/*
 * Turns a board click into a junction cell and side, then toggles the switch there, playing its
 * sound before that junction is repainted.
 */
#include "track/Switches.h"

#include "track/BoardDrawing.h"
#include "track/Junctions.h"

void FlipSwitch(Game& g, Cell cell, int side) {
  // A finished game's board stays as the game left it, for every input.
  if (!GameOnBoard(g.state)) return;
  if (cell.column < 0 || cell.column > 2 || cell.row < 0 || cell.row > 2 || side < SideU || side > SideL) return;
  char& state = g.state.Grid.Switches[cell.column][cell.row][side];
  if (state == kNoSwitch) return;
  g.Play("switch");
  // Only kSwitchLeft becomes kSwitchRight; any other stored value becomes kSwitchLeft.
  state = state == kSwitchLeft ? kSwitchRight : kSwitchLeft;
  PaintJunction(g, cell.column, cell.row);
}

void BoardClick(Game& g, int x, int y) {
  const Cell cell = CellFromPoint(x, y);
  if (cell.column == -1) return;
  const int side = SideAtPoint(cell.column, cell.row, x, y);
  if (side == -1) return;
  FlipSwitch(g, cell, side);
}
