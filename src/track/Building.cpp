#include "track/Building.h"

#include <algorithm>

#include "core/BoardGeometry.h"
#include "core/Money.h"
#include "track/BoardDrawing.h"
#include "track/Junctions.h"

namespace {
// The palette's zones: a circle around a cross, the horizontal bar (with
// the centre) piece 2, the vertical bar piece 1, and the four quarters the
// curves. A point names the piece of the first zone that holds it.
struct PaletteZone {
  int piece;
  BoardRect area;
};
constexpr int kBarFrom = 20, kBarWidth = 14;  // the bars span pixels 20..33
constexpr int kBarTo = kBarFrom + kBarWidth;
constexpr int kRest = kPaletteSize - kBarTo;
constexpr PaletteZone kPaletteZones[] = {
    {2, {0, kBarFrom, kPaletteSize, kBarWidth}},
    {1, {kBarFrom, 0, kBarWidth, kBarFrom}},
    {1, {kBarFrom, kBarTo, kBarWidth, kRest}},
    {5, {0, 0, kBarFrom, kBarFrom}},
    {6, {kBarTo, 0, kRest, kBarFrom}},
    {3, {0, kBarTo, kBarFrom, kRest}},
    {4, {kBarTo, kBarTo, kRest, kRest}},
};
}  // namespace

int PaletteZonePiece(int x, int y) {
  const BoardPoint p{std::clamp(x, 0, kPaletteSize - 1), std::clamp(y, 0, kPaletteSize - 1)};
  for (const PaletteZone& zone : kPaletteZones)
    if (zone.area.Contains(p)) return zone.piece;
  return 0;  // never: the zones cover the palette
}

BoardRect PalettePieceArea(int piece) {
  for (const PaletteZone& zone : kPaletteZones)
    if (zone.piece == piece) return zone.area;
  return {};
}

void PaintPalette(Game& g, int frame) {
  const BoardPoint at = PaletteFrame(frame);
  g.board().Copy(Surface::picControls, at.x, at.y, kPaletteSize, kPaletteSize, Surface::picAddRails, 0, 0);
  g.board().Refresh(Surface::picAddRails);
}

void ChoosePiece(Game& g, int piece) {
  GameState& s = g.state;
  // Pieces are chosen while the clocks run; a practice game also lets the
  // player choose (and so build) while it stands paused.
  if (!s.ClocksRunning && !(s.Practice && GameOnBoard(s))) return;
  if (piece < 1 || piece > 6) return;
  if (piece == s.SelectedPiece) {
    piece = 0;
    g.board().SetVisible(MainControl::picHilite, 0, false);
  }
  PaintPalette(g, piece);
  s.SelectedPiece = static_cast<int16_t>(piece);
}

void PaletteClick(Game& g, int x, int y) { ChoosePiece(g, PaletteZonePiece(x, y)); }

void PointAtJunction(Game& g, Cell cell) {
  if (!GameOnBoard(g.state)) return;
  if (cell.column < 0 || cell.column > 2 || cell.row < 0 || cell.row > 2) return;
  g.state.HoverCell = cell;
  PaintPreview(g);
}

void BoardPointerMoved(Game& g, int x, int y) {
  const Cell cell = CellFromPoint(x, y);
  if (cell.column == -1) return;
  // The pointer moving within a junction points at nothing new. Back on
  // the junction last built in, though (the preview hidden by that build,
  // a new piece chosen meanwhile), the preview is painted again although
  // the junction is the same: it shows the junction a click would build
  // into.
  if (cell == g.state.HoverCell &&
      (g.state.SelectedPiece == 0 || g.board().Visible(MainControl::picHilite, 0)))
    return;
  PointAtJunction(g, cell);
}

void WindowPointerMoved(Game& g) { g.state.HoverCell = {-1, -1}; }

void PaintPreview(Game& g) {
  GameState& s = g.state;
  BoardView& ui = g.board();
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
  ui.Fill(Surface::picHilite, colours::kBlack);
  ui.DrawRailsTile(TrackCode(with), Surface::picHilite, 0, 0);
  ui.Refresh(Surface::picHilite);
  if (!ui.Visible(MainControl::picHilite, 0)) ui.SetVisible(MainControl::picHilite, 0, true);
}

void LayChosenPiece(Game& g) {
  const GameState& s = g.state;
  if (!GameOnBoard(s) || !g.board().Visible(MainControl::picHilite, 0)) return;
  BuildPiece(g, s.HoverCell.column, s.HoverCell.row, s.SelectedPiece);
}

void PreviewClick(Game& g) { LayChosenPiece(g); }

void BuildPiece(Game& g, int column, int row, int piece) {
  if (column == -1) return;
  GameState& s = g.state;
  // No piece chosen or no junction: nothing can be laid, but the attempt
  // still uses up the choice like any other.
  const bool valid = piece >= 1 && piece <= 6 && column >= 0 && column <= 2 && row >= 0 && row <= 2;
  if (valid) {
    bool refused = s.Grid.Rails[column][row][piece];
    if (!CanAddPiece(s.Grid, column, row, piece)) {
      g.desktop().MessageBox(g.Tr("Building", "cannot construct three-way switch"));
      refused = true;
    }
    if (s.Money < kPieceCost) {
      g.desktop().MessageBox(g.Tr("Building", "not enough money"));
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
  g.board().SetVisible(MainControl::picHilite, 0, false);
}
