#pragma once
#include <cstdint>

#include "core/BoardGeometry.h"
#include "core/Game.h"

// Where a town slot lies is TownSlotOrigin (core/BoardGeometry.h).

// Fixed names and picture numbers of slots 1..6.
void TownNames(GameState& s);
// A random slot whose Open equals `open` and which is not `exclude`, or -1
// when 60 draws find none.
int16_t PickTown(GameState& s, bool open, int exclude);
// Opens one random closed town, if one is found, and draws it.
void TownCreate(Game& g);
void DrawTown(Game& g, int slot);
// The player clicks the name of town k: it becomes the next departure,
// countdown 3, at no cost. It acts at any time, also while the clocks
// stand (before the first Play too), where town k is open; not on the board
// of a game that has ended.
void TownNameClick(Game& g, int k);
