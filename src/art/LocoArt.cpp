// Locomotives seen from above, and the crash-site picture.
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "art/Art.h"
#include "art/ArtCommon.h"
#include "core/BoardGeometry.h"
#include "core/Train.h"

namespace art {

namespace {

const QColor kChassis(40, 42, 48);

QColor Shade(const QColor& c, int factor) { return factor > 100 ? c.lighter(factor) : c.darker(200 - factor); }

// An exclamation mark, upright, about `size` pixels high.
void DrawExclamation(QPainter& p, QPointF centre, qreal size, const QColor& colour) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  const qreal w = size * 0.26;
  QPainterPath bar;
  bar.moveTo(centre + QPointF(-w * 0.6, -size * 0.5));
  bar.lineTo(centre + QPointF(w * 0.6, -size * 0.5));
  bar.lineTo(centre + QPointF(w * 0.35, size * 0.16));
  bar.lineTo(centre + QPointF(-w * 0.35, size * 0.16));
  bar.closeSubpath();
  p.drawPath(bar);
  p.drawEllipse(centre + QPointF(0, size * 0.38), w * 0.55, w * 0.55);
  p.restore();
}

}  // namespace

void PaintLoco(QPainter& p, int destination, QPointF centre, qreal degrees, qreal scale) {
  const QColor body = DestinationColour(destination);
  const bool runaway = destination == kRunawayTrain, repair = destination == kRepairTrain;
  p.save();
  p.translate(centre);
  p.rotate(degrees);
  p.scale(scale, scale);

  // Local coordinates: front towards +x. The cab at the back is the widest
  // part (y -6.6..6.6) and square enough to carry the destination's mark;
  // the boiler runs forward on a narrower running board to the buffer beam
  // at x 12.7.
  const QRectF cab(-13.6, -6.6, 13.0, 13.2);
  const QRectF board(-1.5, -5.2, 13.0, 10.4);
  const QRectF beam(11.2, -5.9, 1.5, 11.8);
  const QRectF boiler(-1.2, -4.2, 10.8, 8.4);
  // Outline first, a pixel wider all round, so the loco stands out on grass and rails.
  QPainterPath silhouette;
  silhouette.addRoundedRect(cab, 1.8, 1.8);
  silhouette.addRoundedRect(board, 1.5, 1.5);
  silhouette.addRect(beam);
  silhouette.addRect(QRectF(12.6, -4.9, 1.1, 2.0));
  silhouette.addRect(QRectF(12.6, 2.9, 1.1, 2.0));
  silhouette = silhouette.simplified();
  QPen rim(kOutlineInk, 2.0);
  rim.setJoinStyle(Qt::RoundJoin);
  p.strokePath(silhouette, rim);
  p.fillPath(silhouette, kChassis);
  p.setPen(Qt::NoPen);

  // Buffer beam and buffers at the front.
  p.setBrush(repair ? QColor(250, 204, 28) : QColor(190, 30, 32));
  p.drawRect(beam);
  if (repair) {
    p.setBrush(QColor(20, 20, 20));
    for (qreal y = -5.9; y < 5.9; y += 3.0) p.drawRect(QRectF(11.2, y, 1.5, 1.4));
  }
  p.setBrush(QColor(160, 160, 166));
  p.drawRect(QRectF(12.6, -4.9, 1.1, 2.0));
  p.drawRect(QRectF(12.6, 2.9, 1.1, 2.0));

  // Boiler in the body colour, lit along its top and shaded below, so the
  // colour itself covers most of it.
  p.setBrush(body);
  p.drawRoundedRect(boiler, 3.0, 3.0);
  p.setBrush(Shade(body, 125));
  p.drawRect(QRectF(boiler.left() + 1.0, -3.4, boiler.width() - 2.0, 1.0));
  p.setBrush(Shade(body, 70));
  p.drawRect(QRectF(boiler.left() + 1.0, 2.6, boiler.width() - 2.0, 1.2));
  if (runaway) {
    // Hazard stripes across the boiler.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(boiler, 3.0, 3.0);
    p.setClipPath(clip, Qt::IntersectClip);
    p.setBrush(QColor(16, 16, 16));
    for (qreal x = -9; x < 14; x += 5.2) {
      const QPointF stripe[] = {{x, -5}, {x + 1.4, -5}, {x + 4.8, 5}, {x + 3.4, 5}};
      p.drawPolygon(stripe, 4);
    }
    p.restore();
  }
  // Boiler band and smokebox.
  p.setBrush(QColor(30, 30, 34));
  p.drawRect(QRectF(2.6, -4.2, 0.9, 8.4));
  p.setBrush(QColor(48, 48, 54));
  p.drawRoundedRect(QRectF(8.2, -4.2, 3.2, 8.4), 1.6, 1.6);
  // Chimney and dome.
  p.setBrush(QColor(10, 10, 10));
  p.drawEllipse(QPointF(9.4, 0), 2.2, 2.2);
  p.setBrush(QColor(78, 78, 84));
  p.drawEllipse(QPointF(9.4, 0), 0.9, 0.9);
  p.setBrush(QColor(222, 184, 84));
  p.drawEllipse(QPointF(5.0, 0), 1.7, 1.7);

  // Cab roof in the destination colour, with a lighter ridge.
  p.setBrush(Shade(body, 78));
  p.drawRoundedRect(cab.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
  p.setBrush(body);
  p.drawRoundedRect(cab.adjusted(1.2, 1.2, -1.2, -1.2), 1.1, 1.1);
  if (repair) {
    // Crane: a turntable on the cab and a lattice jib over the boiler.
    p.setBrush(QColor(38, 38, 42));
    p.drawEllipse(QPointF(-7.1, 0), 3.9, 3.9);
    // The jib is slewed to one side, so the boiler still shows its yellow.
    p.setBrush(QColor(70, 72, 78));
    p.drawRect(QRectF(-7.1, -3.9, 18.3, 1.8));
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(11.4, -3.0), 1.6, 1.6);
    // Amber beacons at the cab corners.
    p.setBrush(QColor(255, 128, 0));
    p.drawEllipse(QPointF(-11.9, -5.0), 1.3, 1.3);
    p.drawEllipse(QPointF(-11.9, 5.0), 1.3, 1.3);
  }
  p.restore();

  // The mark stays upright whatever the heading, so it reads at a glance.
  const qreal a = degrees * M_PI / 180.0;
  const QPointF cabCentre = cab.center() * scale;
  const QPointF at = centre + QPointF(cabCentre.x() * std::cos(a) - cabCentre.y() * std::sin(a),
                                      cabCentre.x() * std::sin(a) + cabCentre.y() * std::cos(a));
  if (runaway)
    DrawExclamation(p, at, 10.0 * scale, kWhite);
  else if (!repair)
    StampMark(p, destination, body, at, scale);
}

}  // namespace art

QImage DrawLoco(int destination, int pictureIndex, qreal scale) {
  QImage soft = art::Canvas(kTrainPictureSize, kTrainPictureSize, QImage::Format_ARGB32_Premultiplied, scale);
  soft.fill(Qt::transparent);
  QPainter p(&soft);
  art::Smooth(p);
  // Index 18 faces right (screen angle 0); each step turns 15 degrees clockwise.
  const qreal degrees = (((pictureIndex % 24) + 24) % 24) * 15.0 - 270.0;
  constexpr qreal kMiddle = kTrainPictureSize / 2.0;
  art::PaintLoco(p, destination, QPointF(kMiddle, kMiddle), degrees, 1.0);
  p.end();
  return art::HardenAlpha(soft, art::kBoard);
}

QImage DrawLocoTemplate(qreal scale) { return DrawLoco(1, 18, scale); }

QImage DrawCrashPicture(qreal scale) {
  QImage soft = art::Canvas(17, 17, QImage::Format_ARGB32_Premultiplied, scale);
  soft.fill(Qt::transparent);
  QPainter p(&soft);
  art::Smooth(p);
  QPen edge(QColor(40, 26, 0), 1.3);
  edge.setJoinStyle(Qt::RoundJoin);
  p.setPen(edge);
  p.setBrush(QColor(255, 206, 0));
  const QPointF triangle[] = {{8.5, 1.0}, {16.2, 15.6}, {0.8, 15.6}};
  p.drawPolygon(triangle, 3);
  art::DrawExclamation(p, QPointF(8.5, 10.0), 8.0, QColor(16, 16, 16));
  p.end();
  return art::HardenAlpha(soft, art::kBoard);
}
