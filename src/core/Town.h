#pragma once
#include <cstdint>
#include <string>

// One town slot (1..6). Slots 1..3 lie on the board's left edge, 4..6 on
// its right edge.
struct Town {
  bool Open = false;
  std::string Name;
  int16_t PictureNumber = 0;
};
