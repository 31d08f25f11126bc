#pragma once
// The game's colours, as the rules and the screen both name them.
#include <cstdint>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colours {
constexpr Rgb kBoard{24, 125, 79};
constexpr Rgb kLabelBack{8, 93, 47};
constexpr Rgb kLabelText{229, 218, 161};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kImpossibleTile{18, 97, 62};
// The keyboard's junction cursor: at least 3:1 against the board and the
// rails alike.
constexpr Rgb kCursorRing{0, 0, 0};
// The keyboard's row in the score table: clear of its green rows and of
// the player's black one.
constexpr Rgb kScoreRowRing{255, 255, 255};
// The preview of a piece not yet bought shows the junction's look under
// white at this opacity (of 255), so it is told from laid track.
constexpr int kPreviewVeilAlpha = 96;
// A colour as the preview shows it.
constexpr Rgb Veiled(Rgb c) {
  auto v = [](uint8_t x) {
    return static_cast<uint8_t>((255 * kPreviewVeilAlpha + x * (255 - kPreviewVeilAlpha) + 127) / 255);
  };
  return {v(c.r), v(c.g), v(c.b)};
}
}  // namespace colours
