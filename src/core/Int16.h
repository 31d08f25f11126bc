#pragma once
// Game quantities are 16-bit signed; sums that would leave the range stop
// at its limits instead of wrapping round.
#include <algorithm>
#include <cstdint>

inline int16_t SaturatedAdd(int16_t value, int amount) {
  int sum = static_cast<int>(value) + amount;
  return static_cast<int16_t>(std::clamp(sum, -32768, 32767));
}
