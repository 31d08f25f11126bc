#pragma once
// The rail palette, the build preview and laying pieces: the player's
// verbs in junctions and pieces, and the mouse's ways to them.
#include "core/BoardGeometry.h"
#include "core/Game.h"

constexpr int kPieceCost = 10;

// The palette's zones, in palette pixels: the piece a point names (every
// point names one; a point off the palette counts as the nearest point on
// it), and the area of a piece (every point of it names that piece; the
// vertical bar's upper half for piece 1; empty for another number).
int PaletteZonePiece(int x, int y);
BoardRect PalettePieceArea(int piece);

// The player's verbs. Each holds the rule of when it acts, whatever the
// input (mouse, keys, screen reader).
//
// Chooses palette piece 1..6 for laying; the piece already chosen is taken
// back. It acts while the clocks run, and in a practice game also while it
// stands paused; otherwise it does nothing.
void ChoosePiece(Game& g, int piece);
// Points at junction `cell`: a piece laid goes there, and the preview shows
// the chosen piece there where the junction can take it (where it cannot,
// the preview stays as it was). It acts while a game stands on the board.
void PointAtJunction(Game& g, Cell cell);
// Lays the chosen piece at the junction pointed at, as the preview shows
// it: only while the preview shows and a game stands on the board. Laid or
// refused, the attempt uses up the choice (BuildPiece).
void LayChosenPiece(Game& g);

void PaintPalette(Game& g, int frame);
void PaintPreview(Game& g);
void BuildPiece(Game& g, int column, int row, int piece);

// Mouse events of the main window: a hit test, then a verb.
void PaletteClick(Game& g, int x, int y);
void BoardPointerMoved(Game& g, int x, int y);
void WindowPointerMoved(Game& g);
// A button released over the preview, after the pointer was tracked there.
void PreviewClick(Game& g);
