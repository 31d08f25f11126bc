#pragma once
// Flipping the switches, and the mouse's way to them.
#include "core/Game.h"

// The player flips the switch on side 1..4 of junction `cell` between "L"
// and "R": with its sound, the junction repainted. It acts while a game
// stands on the board, running or paused, and at a side that has a switch;
// otherwise it does nothing and makes no sound. Trains read the setting
// each time they reach the switch.
void FlipSwitch(Game& g, Cell cell, int side);

// A button released over the board (never over the preview): the switch
// whose square holds the point flips.
void BoardClick(Game& g, int x, int y);
