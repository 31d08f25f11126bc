// Pixel rules of the three sprite sheets, checked at sample points worked
// out from the tile geometry: both straights on pixels 87..91 across the
// tile, curves of radius 90 about points just outside the corners (-0.5 or
// 179.5 each way), so they meet the straights of the next tile. The sheets
// drawn for dense screens keep the same rules at the same logical pixels,
// so every test runs at scale 1 and 2: at 2, a logical pixel has a colour
// only when its four device pixels share it.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "Pixels.h"
#include "art/Art.h"
#include "core/BoardGeometry.h"

namespace {

const QRgb kBoard = PixelOf(colours::kBoard);
const QRgb kRail = PixelOf(colours::kLabelText);
const QRgb kImpossible = PixelOf(colours::kImpossibleTile);
constexpr double kPi = 3.14159265358979;

// The colour of logical pixel (x, y): the one its device pixels share, or
// 0 (no colour of the game's, which are opaque) where they differ.
QRgb At(const QImage& image, int x, int y) {
  const int s = qRound(image.devicePixelRatio());
  const QRgb c = image.pixel(x * s, y * s) | 0xff000000u;
  for (int dy = 0; dy < s; ++dy)
    for (int dx = 0; dx < s; ++dx)
      if ((image.pixel(x * s + dx, y * s + dy) | 0xff000000u) != c) return 0;
  return c;
}

// A region of a sheet, in logical pixels.
QImage Region(const QImage& sheet, int x, int y, int w, int h) {
  const int s = qRound(sheet.devicePixelRatio());
  QImage region = sheet.copy(x * s, y * s, w * s, h * s);
  region.setDevicePixelRatio(s);
  return region;
}

class AtScale : public ::testing::TestWithParam<int> {
 protected:
  int scale() const { return GetParam(); }
  QSize Size(int w, int h) const { return QSize(w, h) * scale(); }
};

// Centre of a curve piece's circle, in junction pixels.
QPointF CurveCentre(int piece) {
  switch (piece) {
    case 3: return {179.5, -0.5};
    case 4: return {-0.5, -0.5};
    case 5: return {179.5, 179.5};
    default: return {-0.5, 179.5};
  }
}

// The pixel at `radius` from a curve's centre, `along` (0..1) of the way round its quarter.
QPoint CurvePixel(int piece, double along, double radius) {
  static const double kFrom[7] = {0, 0, 0, 90, 0, 180, 270};
  const double t = (kFrom[piece] + 90 * along) * kPi / 180;
  const QPointF c = CurveCentre(piece);
  return QPoint(int(std::floor(c.x() + radius * std::cos(t))), int(std::floor(c.y() + radius * std::sin(t))));
}

// A pixel well inside a piece, away from every other piece.
QPoint MiddleOf(int piece) {
  if (piece == 1) return {89, 40};
  if (piece == 2) return {40, 89};
  return CurvePixel(piece, 0.5, 90);
}

struct TileCase {
  int code;
  bool pieces[7];  // slot 0 unused
};

TEST_P(AtScale, RailsTilesShowExactlyTheirPiecesAndReachTheEdges) {
  const QImage sheet = DrawRailsSheet(scale());
  ASSERT_EQ(sheet.size(), Size(2880, 720));
  EXPECT_EQ(sheet.devicePixelRatio(), scale());
  const TileCase cases[] = {
      {16, {0, 1, 0, 0, 0, 0, 0}}, {32, {0, 0, 1, 0, 0, 0, 0}}, {48, {0, 1, 1, 0, 0, 0, 0}},
      {1, {0, 0, 0, 1, 0, 0, 0}},  {4, {0, 0, 0, 0, 0, 0, 1}},  {15, {0, 0, 0, 1, 1, 1, 1}},
      {55, {0, 1, 1, 1, 0, 0, 1}}, {56, {0, 1, 1, 0, 1, 1, 0}},
  };
  for (const auto& c : cases) {
    const QImage tile = Region(sheet, (c.code % 16) * 180, (c.code / 16) * 180, 180, 180);
    for (int piece = 1; piece <= 6; ++piece) {
      const QPoint m = MiddleOf(piece);
      EXPECT_EQ(At(tile, m.x(), m.y()), c.pieces[piece] ? kRail : kBoard)
          << "code " << c.code << " piece " << piece;
      if (!c.pieces[piece]) continue;
      if (piece == 1) {
        for (int x = 87; x <= 91; ++x) EXPECT_EQ(At(tile, x, 40), kRail) << "code " << c.code << " x " << x;
        EXPECT_EQ(At(tile, 86, 40), kBoard) << "code " << c.code;
        EXPECT_EQ(At(tile, 92, 40), kBoard) << "code " << c.code;
      } else if (piece == 2) {
        for (int y = 87; y <= 91; ++y) EXPECT_EQ(At(tile, 40, y), kRail) << "code " << c.code << " y " << y;
        EXPECT_EQ(At(tile, 40, 86), kBoard) << "code " << c.code;
        EXPECT_EQ(At(tile, 40, 92), kBoard) << "code " << c.code;
      } else {
        for (double along : {0.35, 0.5, 0.65}) {
          const QPoint inner = CurvePixel(piece, along, 85), outer = CurvePixel(piece, along, 95);
          EXPECT_EQ(At(tile, inner.x(), inner.y()), kBoard) << "code " << c.code << " piece " << piece;
          EXPECT_EQ(At(tile, outer.x(), outer.y()), kBoard) << "code " << c.code << " piece " << piece;
        }
      }
    }
    // Every laid piece runs on to the midpoints of its two sides, where the
    // neighbouring junction's rails continue it.
    const bool up = c.pieces[1] || c.pieces[3] || c.pieces[4];
    const bool right = c.pieces[2] || c.pieces[3] || c.pieces[5];
    const bool down = c.pieces[1] || c.pieces[5] || c.pieces[6];
    const bool left = c.pieces[2] || c.pieces[4] || c.pieces[6];
    EXPECT_EQ(At(tile, 89, 0), up ? kRail : kBoard) << "code " << c.code;
    EXPECT_EQ(At(tile, 179, 89), right ? kRail : kBoard) << "code " << c.code;
    EXPECT_EQ(At(tile, 89, 179), down ? kRail : kBoard) << "code " << c.code;
    EXPECT_EQ(At(tile, 0, 89), left ? kRail : kBoard) << "code " << c.code;
  }
}

// The game draws only the tiles it lays, each alone: every one holds the
// very pixels of its place in the sheet.
TEST_P(AtScale, RailsTileDrawnAloneIsItsPartOfTheSheet) {
  const QImage sheet = DrawRailsSheet(scale());
  for (int code = 0; code < kRailsSheetColumns * kRailsSheetRows; ++code) {
    const BoardPoint at = RailsTile(code);
    const QImage tile = DrawRailsTile(code, scale());
    EXPECT_EQ(tile.devicePixelRatio(), scale()) << code;
    EXPECT_TRUE(tile == Region(sheet, at.x, at.y, kJunctionSize, kJunctionSize)) << "code " << code;
  }
}

TEST_P(AtScale, RailsThreeWayCodesArePlainDarkSquares) {
  const QImage sheet = DrawRailsSheet(scale());
  // Code 21 = piece 1 with curves 3 and 4: three pieces at side U.
  const QImage tile = Region(sheet, 5 * 180, 180, 180, 180);
  for (QPoint p : {QPoint(0, 0), QPoint(90, 89), QPoint(90, 0), QPoint(179, 179), QPoint(0, 89)})
    EXPECT_EQ(At(tile, p.x(), p.y()), kImpossible) << p.x() << "," << p.y();
  int impossible = 0;
  for (int code = 0; code < 64; ++code)
    if (At(sheet, (code % 16) * 180 + 90, (code / 16) * 180 + 89) == kImpossible) ++impossible;
  EXPECT_EQ(impossible, 23);
}

// The pixel on a piece's centre line `d` pixels in from the edge of a side.
QPoint BranchPixel(int piece, int side, double d) {
  if (piece == 1) return {89, side == 1 ? int(d) : 179 - int(d)};
  if (piece == 2) return {side == 4 ? int(d) : 179 - int(d), 89};
  const QPointF c = CurveCentre(piece);
  if (side == 1 || side == 3) {
    const double y = side == 1 ? d + 0.5 : 179.5 - d;
    const double dx = std::sqrt(90.0 * 90.0 - (y - c.y()) * (y - c.y()));
    const double x = c.x() < 90 ? c.x() + dx : c.x() - dx;
    return {int(std::floor(x)), int(std::floor(y))};
  }
  const double x = side == 4 ? d + 0.5 : 179.5 - d;
  const double dy = std::sqrt(90.0 * 90.0 - (x - c.x()) * (x - c.x()));
  const double y = c.y() < 90 ? c.y() + dy : c.y() - dy;
  return {int(std::floor(x)), int(std::floor(y))};
}

TEST_P(AtScale, SwitchesSelectedBranchReachesTheEdgeAndTheOtherStopsShort) {
  const QImage sheet = DrawSwitchesSheet(scale());
  ASSERT_EQ(sheet.size(), Size(540, 540));
  struct Case {
    int kind, side;
    char state;
    int selected, other;
  };
  // Branches left to right: U 3,1,4; R 5,2,3; D 6,1,5; L 4,2,6.
  const Case cases[] = {
      {1, 1, 'L', 3, 1}, {1, 1, 'R', 1, 3}, {1, 2, 'L', 2, 3}, {1, 2, 'R', 3, 2},
      {1, 3, 'L', 6, 1}, {1, 3, 'R', 1, 6}, {1, 4, 'L', 2, 6}, {1, 4, 'R', 6, 2},
      {2, 1, 'L', 1, 4}, {2, 1, 'R', 4, 1}, {2, 2, 'L', 5, 2}, {2, 2, 'R', 2, 5},
      {2, 3, 'L', 1, 5}, {2, 3, 'R', 5, 1}, {2, 4, 'L', 4, 2}, {2, 4, 'R', 2, 4},
      {3, 1, 'L', 3, 4}, {3, 1, 'R', 4, 3}, {3, 2, 'L', 5, 3}, {3, 2, 'R', 3, 5},
      {3, 3, 'L', 6, 5}, {3, 3, 'R', 5, 6}, {3, 4, 'L', 4, 6}, {3, 4, 'R', 6, 4},
  };
  for (const auto& c : cases) {
    const int row = c.state == 'L' ? 1 : 2;
    const QImage block = Region(sheet, (c.kind - 1) * 180, row * 180, 180, 180);
    const QImage joined = Region(sheet, (c.kind - 1) * 180, 0, 180, 180);
    const std::string what = "kind " + std::to_string(c.kind) + " side " + std::to_string(c.side) + " " + c.state;
    for (double d : {0.0, 10.0, 20.0, 30.0, 40.0}) {
      const QPoint s = BranchPixel(c.selected, c.side, d);
      EXPECT_EQ(At(block, s.x(), s.y()), kRail) << what << " selected at " << d;
    }
    // Where the branches have parted, the other one has a gap...
    const QPoint gap = BranchPixel(c.other, c.side, 30);
    EXPECT_EQ(At(block, gap.x(), gap.y()), kBoard) << what;
    EXPECT_EQ(At(joined, gap.x(), gap.y()), kRail) << what;
    // ...and it is whole again before the square ends.
    const QPoint beyond = BranchPixel(c.other, c.side, 42);
    EXPECT_EQ(At(block, beyond.x(), beyond.y()), kRail) << what;
  }
}

// Device pixel for device pixel: the board shows a switch as its square
// copied over the rails tile, which must meet it without a seam.
TEST_P(AtScale, SwitchBlocksEqualTheRailsTileOutsideTheSwitchSquares) {
  const int s = scale();
  const QImage rails = DrawRailsSheet(s);
  const QImage sheet = DrawSwitchesSheet(s);
  const int codes[3] = {55, 56, 15};
  const QRect squares[4] = {QRect(68, 0, 45, 45), QRect(135, 68, 45, 45), QRect(68, 135, 45, 45),
                            QRect(0, 68, 45, 45)};
  for (int kind = 0; kind < 3; ++kind) {
    const QImage tile = Region(rails, (codes[kind] % 16) * 180, (codes[kind] / 16) * 180, 180, 180);
    for (int row = 0; row < 3; ++row) {
      int differing = 0;
      for (int y = 0; y < 180 * s; ++y)
        for (int x = 0; x < 180 * s; ++x) {
          bool inSquare = false;
          for (const QRect& square : squares) inSquare = inSquare || square.contains(x / s, y / s);
          if ((row == 0 || !inSquare) && sheet.pixel(kind * 180 * s + x, row * 180 * s + y) != tile.pixel(x, y))
            ++differing;
        }
      EXPECT_EQ(differing, 0) << "block column " << kind << " row " << row;
    }
  }
}

// Whether a palette pixel (frame coordinates) lies on the drawn shape of a piece.
bool OnPaletteShape(int piece, double x, double y) {
  const double cx = x - 26.5, cy = y - 26.5;
  if (piece == 1) return std::fabs(cx) <= 2.5 && std::fabs(cy) <= 23;
  if (piece == 2) return std::fabs(cy) <= 2.5 && std::fabs(cx) <= 23;
  const double r = std::hypot(cx, cy);
  if (std::fabs(r - 16.5) > 2.6) return false;
  // Piece 3 lower left, 4 lower right, 5 upper left, 6 upper right.
  const bool lower = cy > 0, leftSide = cx < 0;
  switch (piece) {
    case 3: return lower && leftSide;
    case 4: return lower && !leftSide;
    case 5: return !lower && leftSide;
    default: return !lower && !leftSide;
  }
}

TEST_P(AtScale, ControlsFrameKShowsPieceKInWhiteAndNothingElse) {
  const int s = scale();
  const QImage sheet = DrawControlsSheet(s);
  ASSERT_EQ(sheet.size(), Size(371, 53));
  // A point well inside each piece's shape.
  const QPoint inside[7] = {{}, {26, 8}, {8, 26}, {14, 38}, {38, 38}, {14, 14}, {38, 14}};
  for (int frame = 0; frame <= 6; ++frame) {
    int white = 0, astray = 0;
    for (int y = 0; y < 53 * s; ++y)
      for (int x = 0; x < 53 * s; ++x) {
        const QRgb c = sheet.pixel(53 * s * frame + x, y);
        if (qRed(c) < 240 || qGreen(c) < 240 || qBlue(c) < 240) continue;
        ++white;
        if (frame == 0 || !OnPaletteShape(frame, (x + 0.5) / s, (y + 0.5) / s)) ++astray;
      }
    EXPECT_EQ(astray, 0) << "frame " << frame;
    EXPECT_EQ(white > 0, frame != 0) << "frame " << frame;
    for (int piece = 1; piece <= 6; ++piece) {
      const QRgb c = At(sheet, 53 * frame + inside[piece].x(), inside[piece].y());
      EXPECT_EQ(c, piece == frame ? PixelOf(colours::kWhite) : kRail) << "frame " << frame << " piece " << piece;
    }
    EXPECT_EQ(At(sheet, 53 * frame + 20, 20), kBoard) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, AtScale, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

}  // namespace
