#pragma once
// The track in the game's words, for players who hear the board rather
// than see it.
#include <string>

#include "core/JunctionGrid.h"
#include "core/Wording.h"

// The six rail pieces in words, by number 1..6 (empty texts for another
// number): the name of a piece on its own, as the palette offers it
// ("Curve, top to right"), and the shorter words that list the pieces a
// junction holds ("curve up-right"); as written, in English (contexts
// "PieceName" and "PieceInJunction").
struct PieceWords {
  const char* name;
  const char* inJunction;
};
const PieceWords& WordsOfPiece(int piece);
// A piece's name in the player's language.
std::string PieceName(const Wording& wording, int piece);

// A junction: "Junction 2, 3: straight across, curve up-right; switch on
// the left set right" (column, then row, counted from 1).
std::string DescribeJunction(const Wording& wording, const JunctionGrid& grid, int column, int row);
