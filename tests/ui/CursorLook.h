#pragma once
// How the junction cursor must look, at any density: a solid ring in its
// colour just inside the junction's square, as wide as its line at 1x times
// the density (no blur at its middle), the board left to show inside and
// at the square's corners.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cmath>

#include "Pixels.h"
#include "core/BoardGeometry.h"

// `shot`: the board grabbed at the window's density; `junction`: the
// square's place in logical pixels.
inline void ExpectCursorRing(const QImage& shot, QRect junction) {
  const qreal dpr = shot.devicePixelRatio();
  const QRgb ring = PixelOf(colours::kCursorRing);
  auto at = [&](qreal x, qreal y) {
    return shot.pixel(static_cast<int>(std::floor(x * dpr)), static_cast<int>(std::floor(y * dpr))) | 0xff000000;
  };
  // Down the middle of each side, from the square's edge inwards: the
  // ring's rows of solid colour, 4 at 1x.
  const int mid = kJunctionSize / 2;
  const QPoint starts[] = {{mid, 0}, {mid, kJunctionSize - 1}, {0, mid}, {kJunctionSize - 1, mid}};
  const QPoint steps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (int side = 0; side < 4; ++side) {
    int solid = 0;
    const int devicePixels = static_cast<int>(20 * dpr);
    for (int d = 0; d < devicePixels; ++d) {
      const qreal x = junction.left() + starts[side].x() + steps[side].x() * d / dpr + 0.5 / dpr;
      const qreal y = junction.top() + starts[side].y() + steps[side].y() * d / dpr + 0.5 / dpr;
      solid += at(x, y) == ring;
    }
    EXPECT_EQ(solid, static_cast<int>(std::lround(4 * dpr))) << "side " << side << " at " << dpr << "x";
  }
  EXPECT_NE(at(junction.left() + 0.5, junction.top() + 0.5), ring) << "the ring is rounded off the corner";
  EXPECT_NE(at(junction.center().x(), junction.top() + 12), ring) << "inside the ring";
}
