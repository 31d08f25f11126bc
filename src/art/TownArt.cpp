// Town pictures: a platform along the line, the station in the town's own
// colour with its mark, houses, roads and trees, all below the line.
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "art/Art.h"
#include "art/ArtCommon.h"

namespace {

using art::ArtRandom;

// The picture is one town slot in size: 90 by 180 matches kTownStripWidth by kJunctionSize on the
// board.
constexpr int kWidth = 90, kHeight = 180;
constexpr int kLineTop = 87, kLineBottom = 91;   // the rail line, level with a junction's straight
// Both bounds are inclusive rows, so the town area is 148 - 94 + 1 = 55 rows tall and starts two
// clear rows below the line's last row, 91.
constexpr int kTownTop = 94, kTownBottom = 148;  // buildings and roads stay in these rows

const QColor kRoad(118, 116, 108);
const QColor kRoadEdge(92, 90, 84);
const QColor kPlatform(198, 192, 172);
const QColor kTree(16, 86, 48);
const QColor kTreeLight(34, 116, 64);

// A roof seen from above: two slopes either side of a ridge, with a shadow.
void DrawRoof(QPainter& p, const QRectF& r, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 30, 12, 90));
  p.drawRect(r.translated(1.5, 1.5));
  // A square roof counts as wide, so its ridge runs across.
  const bool wide = r.width() >= r.height();
  p.setBrush(colour.darker(125));
  p.drawRect(r);
  p.setBrush(colour);
  if (wide)
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2));
  else
    p.drawRect(QRectF(r.left(), r.top(), r.width() / 2, r.height()));
  p.setPen(QPen(colour.darker(160), 1.0));
  if (wide)
    p.drawLine(QPointF(r.left() + 1, r.center().y()), QPointF(r.right() - 1, r.center().y()));
  else
    p.drawLine(QPointF(r.center().x(), r.top() + 1), QPointF(r.center().x(), r.bottom() - 1));
  p.setPen(QPen(colour.darker(190), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Shadow, crown, then a highlight 0.45 of the radius in size, shifted up and left by 0.3 of the
// radius.
void DrawTree(QPainter& p, QPointF c, qreal r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 30, 12, 80));
  p.drawEllipse(c + QPointF(1.2, 1.2), r, r);
  p.setBrush(kTree);
  p.drawEllipse(c, r, r);
  p.setBrush(kTreeLight);
  p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.3), r * 0.45, r * 0.45);
}

// What each town is built around: its roads, its station beside the
// platform and one landmark of its own.
enum class Landmark { None, Church, Pond, Field, Square, Factory, WaterTower };

// All rectangles are in picture pixels. landmarkPlace is empty when landmark is None.
struct TownPlan {
  std::vector<QRect> roads;
  QRect station;
  Landmark landmark;
  QRect landmarkPlace;
};

// Towns 1 to 6 each have a fixed layout. Any other number, including the 0 the caller passes for
// uncoloured towns, gets the plain layout with one road and no landmark.
TownPlan PlanOf(int town) {
  switch (town) {
    case 1: return {{QRect(0, 122, 90, 6), QRect(58, 102, 6, 47)}, QRect(12, 103, 40, 16), Landmark::Church, QRect(67, 130, 20, 17)};
    case 2: return {{QRect(0, 136, 90, 6), QRect(20, 102, 6, 40)}, QRect(34, 103, 42, 16), Landmark::Pond, QRect(33, 121, 32, 13)};
    case 3: return {{QRect(0, 120, 90, 6), QRect(34, 120, 6, 29), QRect(72, 102, 6, 24)}, QRect(36, 103, 32, 15), Landmark::Field, QRect(44, 129, 44, 18)};
    case 4: return {{QRect(8, 102, 6, 47), QRect(8, 136, 82, 6)}, QRect(22, 103, 40, 16), Landmark::Square, QRect(20, 121, 30, 13)};
    case 5: return {{QRect(0, 124, 90, 6), QRect(44, 124, 6, 25)}, QRect(6, 103, 36, 16), Landmark::Factory, QRect(58, 132, 30, 15)};
    case 6: return {{QRect(78, 102, 6, 47), QRect(0, 128, 84, 6)}, QRect(14, 103, 42, 16), Landmark::WaterTower, QRect(61, 104, 13, 13)};
    default: return {{QRect(0, 124, 90, 6), QRect(42, 102, 6, 22)}, QRect(10, 103, 28, 15), Landmark::None, QRect()};
  }
}

void DrawLandmark(QPainter& p, Landmark landmark, const QRect& r) {
  switch (landmark) {
    case Landmark::Church: {
      // A cross-shaped slate roof with a square tower at its west end.
      const QColor slate(104, 108, 124);
      // The nave runs the full height 6 pixels in from the left, and the transept crosses it 5
      // rows down. The tower square sits at the bottom of the nave.
      DrawRoof(p, QRect(r.left() + 6, r.top(), 8, r.height()), slate);
      DrawRoof(p, QRect(r.left(), r.top() + 5, r.width(), 7), slate);
      p.setPen(QPen(QColor(40, 40, 48), 1.0));
      p.setBrush(QColor(150, 146, 136));
      p.drawRect(QRectF(r.left() + 6.5, r.bottom() - 4.5, 7, 5));
      break;
    }
    case Landmark::Pond: {
      p.setPen(QPen(QColor(120, 170, 120), 1.5));
      p.setBrush(QColor(46, 112, 170));
      p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 180, 220, 150));
      p.drawEllipse(QRectF(r.left() + 6, r.top() + 3, 10, 3));
      break;
    }
    case Landmark::Field: {
      p.fillRect(r, QColor(196, 170, 78));
      // Darker furrow columns fall every 3 pixels from left + 1, stopping short of the right edge.
      for (int x = r.left() + 1; x < r.right(); x += 3) p.fillRect(QRect(x, r.top(), 1, r.height()), QColor(166, 138, 58));
      p.setPen(QPen(QColor(70, 110, 50), 1.0));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
      break;
    }
    case Landmark::Square: {
      p.fillRect(r, QColor(176, 170, 154));
      for (int x = r.left() + 3; x < r.right(); x += 4) p.fillRect(QRect(x, r.top(), 1, r.height()), QColor(160, 154, 138));
      DrawTree(p, QRectF(r).center(), 4);
      break;
    }
    case Landmark::Factory: {
      // Sawtooth roof lights and a tall round chimney.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 30, 12, 90));
      p.drawRect(QRectF(r).translated(1.5, 1.5));
      // Each 6-pixel step is 4 columns of roof then 2 of glass. At the factory's place (58, width
      // 30) the steps start at 58, 64, ..., 82 and end exactly at the edge.
      for (int x = r.left(); x < r.right(); x += 6) {
        p.fillRect(QRect(x, r.top(), 4, r.height()), QColor(132, 96, 78));
        p.fillRect(QRect(x + 4, r.top(), 2, r.height()), QColor(170, 200, 214));
      }
      p.setPen(QPen(QColor(50, 40, 36), 1.0));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
      p.setBrush(QColor(120, 60, 46));
      // The chimney lies outside r, centred 4 pixels left of it, and reaches about 7.2 pixels out.
      // The caller widens the taken area to match.
      p.drawEllipse(QPointF(r.left() - 4, r.top() + 4), 3.2, 3.2);
      p.setBrush(QColor(20, 20, 20));
      p.drawEllipse(QPointF(r.left() - 4, r.top() + 4), 1.6, 1.6);
      break;
    }
    case Landmark::WaterTower: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 30, 12, 90));
      p.drawEllipse(QRectF(r).translated(1.5, 1.5));
      p.setPen(QPen(QColor(50, 50, 56), 1.0));
      p.setBrush(QColor(150, 156, 166));
      p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
      p.setBrush(QColor(186, 192, 200));
      p.drawEllipse(QRectF(r).adjusted(3.5, 3.5, -3.5, -3.5));
      break;
    }
    case Landmark::None:
      break;
  }
}

// r is grown by 2 pixels each way, so a rectangle is refused unless at least two clear pixels
// separate it from everything already taken.
bool Overlaps(const QRect& r, const std::vector<QRect>& taken) {
  for (const QRect& t : taken)
    if (r.adjusted(-2, -2, 2, 2).intersects(t)) return true;
  return false;
}

}  // namespace

QImage DrawTownPicture(int number, qreal scale) {
  // Only towns 1 to 6 get the station colour, the mark, coloured roofs and their own plan; any
  // other number is drawn in greys.
  const bool coloured = number >= 1 && number <= 6;
  QImage image = art::Filled(kWidth, kHeight, art::kBoard, QImage::Format_RGB32, scale);
  QPainter p(&image);
  art::Smooth(p);

  // The line the trains run on, crisp across the whole strip.
  p.fillRect(QRect(0, kLineTop, kWidth, kLineBottom - kLineTop + 1), art::kLabelText);

  // Everything else stays inside the town rows.
  p.setClipRect(QRect(0, kTownTop, kWidth, kTownBottom - kTownTop + 1));
  // Platform along the line, with its edge line.
  p.fillRect(QRect(4, kTownTop, 82, 6), kPlatform);
  // The platform covers rows 94 to 99, with a light edge on its first row and a darker one on its
  // last.
  p.fillRect(QRect(4, kTownTop, 82, 1), QColor(236, 214, 92));
  p.fillRect(QRect(4, kTownTop + 5, 82, 1), kPlatform.darker(125));

  const TownPlan plan = PlanOf(coloured ? number : 0);
  std::vector<QRect> taken;
  for (const QRect& r : plan.roads) {
    p.fillRect(r, kRoadEdge);
    p.fillRect(r.adjusted(1, 1, -1, -1), kRoad);
    taken.push_back(r);
  }
  // Dashes along the long roads.
  for (const QRect& r : plan.roads) {
    // Only roads more than three times as wide as tall get dashes, so horizontal roads do and
    // vertical ones do not. On a 90-wide road the dashes start at x = 3, 11, ..., 83.
    if (r.width() > r.height() * 3)
      for (int x = r.left() + 3; x < r.right() - 3; x += 8)
        p.fillRect(QRect(x, r.center().y(), 4, 1), QColor(210, 206, 190));
  }

  const QRect station = plan.station;
  // Roads, station and landmark all go into taken before any house, so houses and trees are placed
  // around them.
  taken.push_back(station);
  const QColor stationColour = coloured ? DestinationColour(number) : QColor(150, 150, 146);
  DrawRoof(p, station, stationColour);
  if (plan.landmark != Landmark::None) {
    DrawLandmark(p, plan.landmark, plan.landmarkPlace);
    // Widened 8 pixels to the left for a factory, to cover its chimney.
    taken.push_back(plan.landmarkPlace.adjusted(plan.landmark == Landmark::Factory ? -8 : 0, 0, 0, 0));
  }

  // Houses and trees, placed afresh for each town but the same on every run.
  ArtRandom random(static_cast<uint32_t>(number * 7919 + 17));
  static const QColor kRoofs[] = {QColor(176, 82, 60), QColor(96, 100, 116), QColor(150, 104, 70),
                                  QColor(160, 156, 150), QColor(186, 120, 80)};
  int houses = 0;
  // At most 9 houses are built. The 400-try limit ends the loop when no free space is found.
  for (int tries = 0; tries < 400 && houses < 9; ++tries) {
    const bool wide = random.Unit() < 0.6;
    const int w = wide ? random.Range(11, 17) : random.Range(8, 11);
    const int h = wide ? random.Range(8, 10) : random.Range(10, 14);
    // x keeps a pixel of margin on both sides. y starts 8 rows into the town (row 102), clear of
    // the platform, and keeps the house above the last town row.
    const QRect r(random.Range(1, kWidth - w - 1), random.Range(kTownTop + 8, kTownBottom - h - 1), w, h);
    if (Overlaps(r, taken)) continue;
    taken.push_back(r);
    // Grey roofs cycle through red levels 140, 148 and 156 as houses are added.
    const QColor roof = coloured ? kRoofs[random.Range(0, 4)] : QColor(140 + 8 * (houses % 3), 140, 136);
    DrawRoof(p, r, roof);
    ++houses;
  }
  // Trees have no count limit, so they fill whatever space 300 tries find. Each tree is tested and
  // recorded one pixel smaller all round, so trees may sit closer to other things than houses do.
  for (int tries = 0; tries < 300; ++tries) {
    const qreal radius = random.Range(3, 5);
    const QRect r(random.Range(0, kWidth - 8), random.Range(kTownTop + 7, kTownBottom - 6), 2 * radius, 2 * radius);
    if (Overlaps(r.adjusted(1, 1, -1, -1), taken)) continue;
    taken.push_back(r.adjusted(1, 1, -1, -1));
    DrawTree(p, QRectF(r).center(), radius);
  }

  if (coloured) {
    // The town's mark on the station roof: the very same pixels as on its trains.
    art::StampMark(p, number, stationColour, QRectF(station).center(), 1.0);
  }
  return image;
}
