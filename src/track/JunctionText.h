#pragma once
// A junction in the game's words, for players who hear the board rather than
// see it: "Junction 2, 3: straight across, curve up-right; switch on the
// left set right" (column, then row, counted from 1).
#include <string>

#include "core/JunctionGrid.h"

std::string DescribeJunction(const JunctionGrid& grid, int column, int row);
