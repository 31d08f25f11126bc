#include "track/Building.h"

#include "core/BoardGeometry.h"
#include "core/Money.h"
#include "track/BoardDrawing.h"
#include "track/Junctions.h"

int PaletteZonePiece(int x, int y) {
  if (y >= 20 && y <= 33) return 2;
  if (x >= 20 && x <= 33) return 1;
  if (x < 20 && y < 20) return 5;
  if (x > 33 && y < 20) return 6;
  if (x < 20 && y > 33) return 3;
  return 4;
}

void PaintPalette(Game& g, int frame) {
  g.ui().Copy(Surface::picControls, 53 * frame, 0, 53, 53, Surface::picAddRails, 0, 0);
  g.ui().Refresh(Surface::picAddRails);
}

void PaletteClick(Game& g, int x, int y) {
  GameState& s = g.state;
  // Pieces are chosen while the clocks run; a practice game also lets the
  // player choose (and so build) while it stands paused.
  if (!s.ClocksRunning && !(s.Practice && !s.GameEnded)) return;
  int piece = PaletteZonePiece(x, y);
  if (piece == s.SelectedPiece) {
    piece = 0;
    g.ui().SetVisible(MainControl::picHilite, 0, false);
  }
  PaintPalette(g, piece);
  s.SelectedPiece = static_cast<int16_t>(piece);
}

void BoardPointerMoved(Game& g, int x, int y) {
  const Cell cell = CellFromPoint(x, y);
  if (cell.column == -1) return;
  // The preview shows the junction that a click would build into: back on
  // the junction last built in (the preview hidden by that build, a new
  // piece chosen meanwhile), it is painted again although the junction is
  // the same.
  if (cell == g.state.HoverCell &&
      (g.state.SelectedPiece == 0 || g.ui().Visible(MainControl::picHilite, 0)))
    return;
  g.state.HoverCell = cell;
  PaintPreview(g);
}

void WindowPointerMoved(Game& g) { g.state.HoverCell = {-1, -1}; }

void PaintPreview(Game& g) {
  GameState& s = g.state;
  Screen& ui = g.ui();
  if (s.SelectedPiece == 0) {
    ui.SetVisible(MainControl::picHilite, 0, false);
    return;
  }
  const Cell c = s.HoverCell;
  // The pointer reset leaves (-1, -1) here; there is no junction to preview.
  if (c.column < 0 || c.row < 0) return;
  const PieceFlags& laid = s.Grid.Rails[c.column][c.row];
  if (laid[s.SelectedPiece]) return;
  if (!CanAddPiece(s.Grid, c.column, c.row, s.SelectedPiece)) return;
  const BoardPoint origin = JunctionOrigin(c);
  ui.Move(MainControl::picHilite, 0, origin.x, origin.y);
  PieceFlags with = laid;
  with[s.SelectedPiece] = true;
  const BoardPoint tile = RailsTile(TrackCode(with));
  ui.Fill(Surface::picHilite, colours::kBlack);
  ui.Copy(Surface::picRails, tile.x, tile.y, kJunctionSize, kJunctionSize, Surface::picHilite, 0, 0);
  ui.Refresh(Surface::picHilite);
  if (!ui.Visible(MainControl::picHilite, 0)) ui.SetVisible(MainControl::picHilite, 0, true);
}

void PreviewClick(Game& g) {
  BuildPiece(g, g.state.HoverCell.column, g.state.HoverCell.row, g.state.SelectedPiece);
}

void BuildPiece(Game& g, int column, int row, int piece) {
  if (column == -1) return;
  GameState& s = g.state;
  // No piece chosen or no junction: nothing can be laid, but the attempt
  // still uses up the choice like any other.
  const bool valid = piece >= 1 && piece <= 6 && column >= 0 && column <= 2 && row >= 0 && row <= 2;
  if (valid) {
    bool refused = s.Grid.Rails[column][row][piece];
    if (!CanAddPiece(s.Grid, column, row, piece)) {
      g.ui().MessageBox("cannot construct three-way switch");
      refused = true;
    }
    if (s.Money < kPieceCost) {
      g.ui().MessageBox("not enough money");
      refused = true;
    }
    if (!refused) {
      AddMoney(g, -kPieceCost, {MoneyLoss::Building, LossPlace::Junction(column, row)});
      s.Grid.Rails[column][row][piece] = true;
      SetNewSwitches(s.Grid, column, row);
      PaintJunction(g, column, row);
      g.Play("build");
    }
  }
  s.SelectedPiece = 0;
  PaintPalette(g, 0);
  g.ui().SetVisible(MainControl::picHilite, 0, false);
}
