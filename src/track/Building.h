#pragma once
// The rail palette, the build preview and laying pieces.
#include "core/Game.h"

constexpr int kPieceCost = 10;

// The piece named by a palette point (every point names one).
int PaletteZonePiece(int x, int y);
void PaintPalette(Game& g, int frame);
void PaintPreview(Game& g);
void BuildPiece(Game& g, int column, int row, int piece);

// Mouse events of the main window.
void PaletteClick(Game& g, int x, int y);
void BoardPointerMoved(Game& g, int x, int y);
void WindowPointerMoved(Game& g);
void PreviewClick(Game& g);
