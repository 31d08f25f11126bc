#pragma once
#include "core/Game.h"

// A button released over the board (never over the preview).
void BoardClick(Game& g, int x, int y);
void ToggleSwitch(Game& g, int column, int row, int px, int py);
