#pragma once
// The two lines the game-over view gives: why the game ended, and what the
// player did in it. Built once, when the game ends, from the game's record.
#include <string>

#include "core/GameState.h"
#include "core/Wording.h"

struct EndReason {
  // e.g. "A collision near the junction in column 2, row 3 took the last of
  // your money.", after "A practice game, so no score was entered. " for a
  // practice game.
  std::string cause;
  std::string figures;  // e.g. "12 trains delivered, 3 wrong arrivals, 1 collision, 4 years and 2 months played."
  // The player's score and place, for the game-over banner as a screen
  // reader says it: "Your score: 130, place 8 of the best ten."
  std::string result;
};

// In the player's language.
EndReason DescribeEnd(const Wording& wording, const GameState& s);
