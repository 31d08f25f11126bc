// The game's icon: a locomotive on a curve of rails, on the board's green.
#include <QPainterPath>

#include "art/Art.h"
#include "art/ArtCommon.h"

QImage DrawIcon(int size) {
  QImage soft(size, size, QImage::Format_ARGB32_Premultiplied);
  soft.fill(Qt::transparent);
  QPainter p(&soft);
  art::Smooth(p);
  // Everything is laid out on a 64-unit square.
  p.scale(size / 64.0, size / 64.0);

  const QRectF tile(2, 2, 60, 60);
  p.setPen(QPen(art::kOutlineInk, 2.5));
  p.setBrush(art::kBoard);
  p.drawRoundedRect(tile, 12, 12);

  // A straight line across and a curve leaving it upwards, in the rail colour.
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(tile.adjusted(1.5, 1.5, -1.5, -1.5), 10.5, 10.5);
  p.setClipPath(clip);
  QPen rail(art::kLabelText, 5.0);
  rail.setCapStyle(Qt::FlatCap);
  p.setPen(rail);
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(0, 40), QPointF(64, 40));
  p.drawArc(QRectF(-30, -20, 60, 60), 0, -90 * 16);
  p.restore();

  // The locomotive, twice its size on the board, running right.
  art::PaintLoco(p, 2, QPointF(33, 40), 0.0, 1.4);
  p.end();
  return soft.convertToFormat(QImage::Format_ARGB32);
}
