#pragma once
// The game's status in words, for a player who hears it rather than reads
// the strip: what the status key says.
#include <string>

#include "core/Game.h"

// Money and score; the place among the best scores (none in a practice
// game); the calendar; the next departure's town and countdown; and every
// train on the board, with where it is going and where it is.
std::string StatusReport(const Game& g);
