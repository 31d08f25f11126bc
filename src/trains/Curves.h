#pragma once
// The eight ways along the four curve pieces: every fact about a curve that
// train motion needs, in one table. A curve is a quarter circle of radius
// 90 about a corner of its junction; its travel code names the heading on
// entering and the heading on leaving it ("dl": in heading down, out heading
// left).
#include <array>
#include <iterator>
#include <string_view>

#include "track/Junctions.h"

struct Curve {
  std::string_view turn;
  std::string_view partner;  // the same curve run the other way
  int piece;                 // 3..6
  int entryHeading;          // 0 down, 6 left, 12 up, 18 right
  char turnSide;             // the side the curve turns to, seen from the train: 'L' or 'R'
  int exitSide;              // the junction side it leaves through
  double startAngle, endAngle;
  // The picture's offset from the junction's origin (JunctionOrigin): ArcX
  // = origin x + arcX, ArcY = origin y + arcY. The arc's centre, a corner
  // of the junction (one pixel higher, as the horizontal straight lies),
  // lies 105 pixels on from both: the radius and the train's centre offset.
  int arcX, arcY;
};

namespace curve_angles {
inline constexpr double kA90 = 6.28 / 4;
inline constexpr double kA180 = kA90 + kA90;
inline constexpr double kA270 = kA90 + kA180;
inline constexpr double kA360 = 6.28;
}  // namespace curve_angles

inline constexpr Curve kCurves[] = {
    {"dl", "ru", 4, 0, 'R', SideL, curve_angles::kA360, curve_angles::kA90, -105, -106},
    {"ru", "dl", 4, 18, 'L', SideU, curve_angles::kA90, curve_angles::kA360, -105, -106},
    {"lu", "dr", 3, 6, 'R', SideU, curve_angles::kA90, curve_angles::kA180, 75, -106},
    {"dr", "lu", 3, 0, 'L', SideR, curve_angles::kA180, curve_angles::kA90, 75, -106},
    {"ur", "ld", 5, 12, 'R', SideR, curve_angles::kA180, curve_angles::kA270, 75, 74},
    {"ld", "ur", 5, 6, 'L', SideD, curve_angles::kA270, curve_angles::kA180, 75, 74},
    {"rd", "ul", 6, 18, 'R', SideD, curve_angles::kA270, curve_angles::kA360, -105, 74},
    {"ul", "rd", 6, 12, 'L', SideL, curve_angles::kA360, curve_angles::kA270, -105, 74},
};

namespace curve_lookup {
// A heading letter as 0..3, or -1.
constexpr int Letter(char c) { return c == 'd' ? 0 : c == 'l' ? 1 : c == 'r' ? 2 : c == 'u' ? 3 : -1; }
// kCurves' row for each pair of letters (first * 4 + second), -1 for none.
constexpr auto kRowByLetters = [] {
  std::array<int, 16> rows{};
  rows.fill(-1);
  for (int i = 0; i < static_cast<int>(std::size(kCurves)); ++i)
    rows[Letter(kCurves[i].turn[0]) * 4 + Letter(kCurves[i].turn[1])] = i;
  return rows;
}();
}  // namespace curve_lookup

// The curve of a travel code; null for straight track (an empty code). It
// runs for every train on a curve in every motion tick, hence the lookup
// by letters rather than a search.
constexpr const Curve* CurveByTurn(std::string_view turn) {
  if (turn.size() != 2) return nullptr;
  const int first = curve_lookup::Letter(turn[0]), second = curve_lookup::Letter(turn[1]);
  if (first < 0 || second < 0) return nullptr;
  const int row = curve_lookup::kRowByLetters[first * 4 + second];
  return row < 0 ? nullptr : &kCurves[row];
}

// The curve a train entering a junction with `heading` takes when it turns
// to `turnSide`.
constexpr const Curve* CurveEntering(int heading, char turnSide) {
  for (const Curve& c : kCurves)
    if (c.entryHeading == heading && c.turnSide == turnSide) return &c;
  return nullptr;
}
