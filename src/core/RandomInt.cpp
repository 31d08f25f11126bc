#include <cmath>

#include "core/GameState.h"

int16_t RandomInt(GameState& state, int high, int low) {
  int scripted = 0;
  if (state.Random.TakeScriptedResult(scripted)) return static_cast<int16_t>(scripted);
  double r = state.Random.Draw();
  double v = std::floor((static_cast<double>(high) - low + 1.0) * r + low);
  if (v > high) v = high;  // a draw is below 1, but never let rounding pass the bound
  return static_cast<int16_t>(v);
}
