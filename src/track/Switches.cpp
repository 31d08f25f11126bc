#include "track/Switches.h"

#include "track/BoardDrawing.h"
#include "track/Junctions.h"

void BoardClick(Game& g, int x, int y) {
  const Cell cell = CellFromPoint(x, y);
  if (cell.column == -1) return;
  ToggleSwitch(g, cell.column, cell.row, x, y);
}

void ToggleSwitch(Game& g, int column, int row, int px, int py) {
  const int side = SideAtPoint(column, row, px, py);
  if (side == -1) return;
  char& state = g.state.Grid.Switches[column][row][side];
  if (state == kNoSwitch) return;
  g.Play("switch");
  state = state == kSwitchLeft ? kSwitchRight : kSwitchLeft;
  PaintJunction(g, column, row);
}
