// Every train's destination can be read by every player: the eight kinds of
// train stay apart in colour under each kind of colour-vision deficiency,
// and towns 1..6 carry a mark, the same on the town and on its trains, that
// tells them apart without colour at all.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdio>
#include <map>
#include <vector>

#include "ColourVision.h"
#include "Pixels.h"
#include "art/ArtCommon.h"

namespace {

using vision::Rgb8;
using vision::Sight;

Rgb8 ToRgb8(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }

const Rgb8 kBoard = ToRgb8(PixelOf(colours::kBoard));
const Rgb8 kRail = ToRgb8(PixelOf(colours::kLabelText));

QImage Loco(int kind, int index) { return Load(QString::asprintf("/pic/loco/%d%02d.gif", kind, index)); }

// The colour that covers most of a train's boiler, the stretch just ahead
// of its centre (facing right, the boiler runs from x 15 to 22): its body.
Rgb8 BodyColour(int kind) {
  const QImage loco = Loco(kind, 18);
  std::map<QRgb, int> count;
  for (int y = 12; y <= 19; ++y)
    for (int x = 15; x <= 22; ++x)
      if (qAlpha(loco.pixel(x, y)) == 255) ++count[loco.pixel(x, y)];
  QRgb most = 0;
  int best = 0;
  for (const auto& [colour, n] : count)
    if (n > best) most = colour, best = n;
  return ToRgb8(most);
}

TEST(ColourVisionHelper, DeltaE2000MatchesPublishedPairs) {
  // Pairs from the CIEDE2000 test data of Sharma, Wu and Dalal (2005).
  struct Case {
    vision::Lab a, b;
    double expected;
  };
  const Case cases[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
                        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}};
  for (const Case& c : cases) EXPECT_NEAR(vision::DeltaE2000(c.a, c.b), c.expected, 1e-4);
  // A full dichromat cannot tell red from green by hue: under protanopia and
  // deuteranopia the two primaries come out much closer than they are.
  const Rgb8 red{255, 0, 0}, green{0, 160, 0};
  EXPECT_GT(vision::DeltaE2000(red, green), 60);
  EXPECT_LT(vision::DeltaE2000(vision::Simulate(red, Sight::Protanopia), vision::Simulate(green, Sight::Protanopia)), 30);
  EXPECT_LT(vision::DeltaE2000(vision::Simulate(red, Sight::Deuteranopia), vision::Simulate(green, Sight::Deuteranopia)), 30);
}

// Normal vision keeps every pair 20 apart, each of the three full
// dichromacies 10. Greyscale is not held to a figure: eight lightness levels
// between the dark outline and white cannot all stand 10 apart, so there the
// marks carry the difference (see the next test); its least pair is printed.
TEST(ColourVision, EightKindsOfTrainStayApartForEveryPlayer) {
  std::vector<Rgb8> body;
  for (int kind = 0; kind <= 7; ++kind) body.push_back(BodyColour(kind));
  const std::pair<Sight, double> limits[] = {{Sight::Normal, 20},
                                             {Sight::Protanopia, 10},
                                             {Sight::Deuteranopia, 10},
                                             {Sight::Tritanopia, 10},
                                             {Sight::Greyscale, 0}};
  for (const auto& [sight, limit] : limits) {
    double least = 1e9;
    int first = -1, second = -1;
    for (int i = 0; i <= 7; ++i)
      for (int j = i + 1; j <= 7; ++j) {
        const double d = vision::DeltaE2000(vision::Simulate(body[i], sight), vision::Simulate(body[j], sight));
        EXPECT_GE(d, limit) << vision::SightName(sight) << ": kinds " << i << " and " << j;
        if (d < least) least = d, first = i, second = j;
      }
    std::printf("%-13s least difference %5.1f (kinds %d and %d)\n", vision::SightName(sight), least, first, second);
  }
}

// Every train is ringed by a dark outline that stands out from the board
// and from the rails it runs on, whatever its own colour.
TEST(ColourVision, EveryTrainIsOutlinedAgainstBoardAndRail) {
  for (int kind = 0; kind <= 7; ++kind)
    for (int index = 0; index < 24; ++index) {
      const QImage loco = Loco(kind, index);
      ASSERT_FALSE(loco.isNull());
      auto clear = [&loco](int x, int y) {
        return x < 0 || y < 0 || x >= loco.width() || y >= loco.height() || qAlpha(loco.pixel(x, y)) == 0;
      };
      int edge = 0, weak = 0;
      for (int y = 0; y < loco.height(); ++y)
        for (int x = 0; x < loco.width(); ++x) {
          if (clear(x, y) || !(clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1))) continue;
          ++edge;
          const Rgb8 c = ToRgb8(loco.pixel(x, y));
          if (vision::ContrastRatio(c, kBoard) < 2.0 || vision::ContrastRatio(c, kRail) < 3.0) ++weak;
        }
      // Edge pixels are blended towards the board, so a few soften.
      EXPECT_LE(weak, edge / 10) << "loco " << kind << " index " << index << ": " << weak << " of " << edge;
    }
}

// Where `part` (its opaque pixels) lies in `picture`, pixel for pixel.
bool Contains(const QImage& picture, const QImage& part) {
  for (int oy = 0; oy + part.height() <= picture.height(); ++oy)
    for (int ox = 0; ox + part.width() <= picture.width(); ++ox) {
      bool all = true;
      for (int y = 0; y < part.height() && all; ++y)
        for (int x = 0; x < part.width() && all; ++x)
          if (qAlpha(part.pixel(x, y)) == 255)
            all = (picture.pixel(ox + x, oy + y) | 0xff000000u) == (part.pixel(x, y) | 0xff000000u);
      if (all) return true;
    }
  return false;
}

// A mark is at least 9 x 9 pixels, filled and ringed in colours that stand
// 3:1 off the body, differs from every other mark in silhouette (not in a
// few corner pixels), and lies upright and whole on the town and on its
// trains in every heading.
TEST(ColourVision, MarksReadAtOneXOnEveryTrainAndItsTown) {
  std::vector<QImage> marks(7);
  for (int kind = 1; kind <= 6; ++kind) {
    const Rgb8 body = BodyColour(kind);
    const QImage mark = art::MarkImage(kind, QColor(int(body.r), int(body.g), int(body.b)), 1.0)
                            .convertToFormat(QImage::Format_ARGB32);
    marks[kind] = mark;
    auto opaque = [&mark](int x, int y) {
      return x >= 0 && y >= 0 && x < mark.width() && y < mark.height() && qAlpha(mark.pixel(x, y)) == 255;
    };
    int left = mark.width(), right = -1, top = mark.height(), bottom = -1;
    for (int y = 0; y < mark.height(); ++y)
      for (int x = 0; x < mark.width(); ++x) {
        if (!opaque(x, y)) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        const bool ring = !opaque(x - 1, y) || !opaque(x + 1, y) || !opaque(x, y - 1) || !opaque(x, y + 1);
        EXPECT_GE(vision::ContrastRatio(ToRgb8(mark.pixel(x, y)), body), 3.0)
            << "mark " << kind << (ring ? " ring" : " fill") << " at " << x << "," << y;
      }
    EXPECT_GE(right - left + 1, 9) << "mark " << kind;
    EXPECT_GE(bottom - top + 1, 9) << "mark " << kind;

    EXPECT_TRUE(Contains(Load(QString("/pic/town/%1.gif").arg(kind)), mark)) << "town " << kind;
    for (int index = 0; index < 24; ++index)
      EXPECT_TRUE(Contains(Loco(kind, index), mark)) << "loco " << kind << " index " << index;
  }
  for (int i = 1; i <= 6; ++i)
    for (int j = i + 1; j <= 6; ++j) {
      int differ = 0, either = 0;
      for (int y = 0; y < marks[i].height(); ++y)
        for (int x = 0; x < marks[i].width(); ++x) {
          const bool a = qAlpha(marks[i].pixel(x, y)) == 255, b = qAlpha(marks[j].pixel(x, y)) == 255;
          differ += a != b;
          either += a || b;
        }
      EXPECT_GE(differ * 5, either) << "marks " << i << " and " << j << " differ in " << differ << " pixels";
    }
}

}  // namespace
