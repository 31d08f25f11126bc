#pragma once
#include <cstdint>

#include "core/Game.h"

struct Point16 {
  int16_t x = 0;
  int16_t y = 0;
};

// Top-left corner of a town slot's 90 x 180 area; (0, 0) for any other slot.
Point16 TownSlotOrigin(int slot);
// Fixed names and picture numbers of slots 1..6.
void TownNames(GameState& s);
// A random slot whose Open equals `open` and which is not `exclude`, or -1
// when 60 draws find none.
int16_t PickTown(GameState& s, bool open, int exclude);
// Opens one random closed town, if one is found, and draws it.
void TownCreate(Game& g);
void DrawTown(Game& g, int slot);
// Click on lblTown(k): town k becomes the next departure, countdown 3.
void TownNameClick(Game& g, int k);
