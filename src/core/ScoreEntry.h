#pragma once
#include <cstdint>
#include <string>

// One row of the high-score table; the field names are the score file's
// column names.
struct ScoreEntry {
  int16_t nr = 0;
  std::string name;
  int16_t score = 0;
  int16_t d = 0;
  int16_t m = 0;
  int16_t y = 0;
  friend bool operator==(const ScoreEntry&, const ScoreEntry&) = default;
};
