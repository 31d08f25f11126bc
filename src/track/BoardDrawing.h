#pragma once
// Repaints one junction by copying out of the sprite sheets: the rails tile
// of its TrackCode, then each switch square over it.
#include "core/Game.h"

void PaintJunction(Game& g, int column, int row);
void PaintRails(Game& g, int code, int column, int row);
void PaintSwitches(Game& g, int code, int column, int row);
// Paints one switch square in its setting ("N", a switch not yet set, shows
// as "L"); it never changes the setting.
void PaintSwitch(Game& g, int column, int row, char sideLetter, int kind);
// 1 when both pieces are among {1, 2, 3, 6}, 2 among {1, 2, 4, 5}, 3 both curves.
int SwitchKind(int pieceA, int pieceB);
