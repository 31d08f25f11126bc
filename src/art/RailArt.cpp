// The three sprite sheets of the track: junction tiles, switch blocks and
// the palette frames.
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>

#include "art/Art.h"
#include "art/ArtCommon.h"
#include "core/BoardGeometry.h"
#include "track/Junctions.h"

namespace {

using art::kBoard;
using art::kLabelText;

constexpr qreal kRailWidth = 5.0;

// Pieces 1..6 of a junction; slot 0 unused.
using Pieces = PieceFlags;

// The centre line of a piece in tile coordinates (pixel (i, j) covers
// [i, i+1) x [j, j+1)). Both straights cover pixels 87..91 across the tile,
// so they lie on x = 89.5 and y = 89.5; the curves are circles of radius 90
// about points just outside the corners (-0.5 or 179.5 each way), which
// makes them meet the straights of the neighbouring tiles without a step.
// Lines run a little past the tile so that clipping, not the line's end,
// makes the edge.
QPolygonF PieceLine(int piece) {
  QPolygonF line;
  if (piece == 1) return QPolygonF({QPointF(89.5, -4), QPointF(89.5, kJunctionSize + 4)});
  if (piece == 2) return QPolygonF({QPointF(-4, 89.5), QPointF(kJunctionSize + 4, 89.5)});
  struct Arc {
    qreal cx, cy, from;
  };
  static constexpr Arc kArcs[7] = {{}, {}, {}, {179.5, -0.5, 90}, {-0.5, -0.5, 0},
                                    {179.5, 179.5, 180}, {-0.5, 179.5, 270}};
  const Arc& a = kArcs[piece];
  constexpr int kSteps = 96;
  for (int i = 0; i <= kSteps; ++i) {
    const qreal t = (a.from - 3 + 96.0 * i / kSteps) * M_PI / 180.0;
    line << QPointF(a.cx + 90 * std::cos(t), a.cy + 90 * std::sin(t));
  }
  return line;
}

QPen RailPen(const QColor& colour, qreal width = kRailWidth) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void DrawPiece(QPainter& p, int piece) {
  p.setPen(RailPen(kLabelText));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(PieceLine(piece));
}

// Draws the rails of `pieces` into the junction-sized square at `origin`.
void DrawJunction(QPainter& p, const Pieces& pieces, QPoint origin) {
  p.save();
  p.setClipRect(QRect(origin, QSize(kJunctionSize, kJunctionSize)));
  p.translate(origin);
  for (int piece = 1; piece <= 6; ++piece)
    if (pieces[piece]) DrawPiece(p, piece);
  p.restore();
}

// The switch square of side 1..4, relative to the junction.
QRect SwitchSquareOf(int side) {
  const BoardRect s = SwitchSquareInJunction(side);
  return QRect(s.left, s.top, s.width, s.height);
}

// How far a point lies from the junction's edge at a side.
qreal DistanceFromEdge(int side, QPointF point) {
  switch (side) {
    case 1: return point.y();
    case 2: return kJunctionSize - point.x();
    case 3: return kJunctionSize - point.y();
    default: return point.x();
  }
}

// The part of a switch square at least `cut` pixels from the edge.
QRect BeyondCut(int side, int cut) {
  const QRect s = SwitchSquareOf(side);
  switch (side) {
    case 1: return QRect(s.left(), cut, s.width(), s.height() - cut);
    case 2: return QRect(s.left(), s.top(), s.width() - cut, s.height());
    case 3: return QRect(s.left(), s.top(), s.width(), s.height() - cut);
    default: return QRect(cut, s.top(), s.width() - cut, s.height());
  }
}

// Where a piece's centre line lies `cut` pixels from the edge of a side, and
// its direction there.
void PointAtDistance(int piece, int side, qreal cut, QPointF& at, QPointF& direction) {
  const QPolygonF line = PieceLine(piece);
  for (int i = 1; i < line.size(); ++i) {
    const qreal d0 = DistanceFromEdge(side, line[i - 1]), d1 = DistanceFromEdge(side, line[i]);
    if ((d0 - cut) * (d1 - cut) <= 0 && d0 != d1) {
      const qreal t = (cut - d0) / (d1 - d0);
      at = line[i - 1] + (line[i] - line[i - 1]) * t;
      direction = line[i] - line[i - 1];
      const qreal length = std::hypot(direction.x(), direction.y());
      direction /= length;
      return;
    }
  }
  at = QPointF();
  direction = QPointF(1, 0);
}

// The unselected branch ends this far from the edge; the selected one runs
// on through the gap.
constexpr int kCut = 37;

// A place on a sheet as Qt's point.
QPoint At(BoardPoint point) { return QPoint(point.x, point.y); }

// Redraws one switch square of a block: the branch the state selects runs
// to the edge, the other ends in a buffer stop short of it.
void DrawSwitchSquare(QPainter& p, const Pieces& pieces, int side, char state) {
  const auto& b = BranchesAt(side);
  int present[2] = {0, 0}, count = 0;
  for (int i = 0; i < 3 && count < 2; ++i)
    if (pieces[b[i]]) present[count++] = b[i];
  if (count < 2) return;
  const int selected = state == kSwitchLeft ? present[0] : present[1];
  const int other = state == kSwitchLeft ? present[1] : present[0];
  const QRect square = SwitchSquareOf(side);

  p.save();
  p.setClipRect(square);
  p.fillRect(square, kBoard);
  p.setClipRect(BeyondCut(side, kCut));
  DrawPiece(p, other);
  // The buffer stop: a short red bar across the cut end of the rail.
  QPointF at, direction;
  PointAtDistance(other, side, kCut + 1.5, at, direction);
  const QPointF across(-direction.y(), direction.x());
  p.setClipRect(square);
  QPen stop(art::kBufferStop, 3.0);
  stop.setCapStyle(Qt::RoundCap);
  p.setPen(stop);
  p.drawLine(at - across * 5.0, at + across * 5.0);
  DrawPiece(p, selected);
  p.restore();
}

}  // namespace

namespace {
// The tile of `code` into the junction-sized square at `origin`.
void DrawRailsTileAt(QPainter& p, int code, QPoint origin) {
  const Pieces pieces = PiecesOfTrackCode(code);
  if (ThreeAtOneSide(pieces))
    p.fillRect(QRect(origin, QSize(kJunctionSize, kJunctionSize)), art::kImpossible);
  else
    DrawJunction(p, pieces, origin);
}
}  // namespace

QImage DrawRailsSheet(qreal scale) {
  QImage sheet = art::Filled(kRailsSheetColumns * kJunctionSize, kRailsSheetRows * kJunctionSize, kBoard,
                             QImage::Format_RGB32, scale);
  QPainter p(&sheet);
  art::Smooth(p);
  for (int code = 0; code < kRailsSheetColumns * kRailsSheetRows; ++code) DrawRailsTileAt(p, code, At(RailsTile(code)));
  return sheet;
}

QImage DrawRailsTile(int code, qreal scale) {
  QImage tile = art::Filled(kJunctionSize, kJunctionSize, kBoard, QImage::Format_RGB32, scale);
  QPainter p(&tile);
  art::Smooth(p);
  DrawRailsTileAt(p, code, QPoint(0, 0));
  return tile;
}

QImage DrawSwitchesSheet(qreal scale) {
  QImage sheet = art::Filled(kSwitchKinds * kJunctionSize, kSwitchesSheetRows * kJunctionSize, kBoard,
                             QImage::Format_RGB32, scale);
  QPainter p(&sheet);
  art::Smooth(p);
  for (int kind = 1; kind <= kSwitchKinds; ++kind) {
    Pieces pieces{};
    for (int piece : kSwitchKindPieces[kind - 1]) pieces[piece] = true;
    for (int row = 0; row < kSwitchesSheetRows; ++row) DrawJunction(p, pieces, At(SwitchesBlock(kind, row)));
    for (char state : {kSwitchLeft, kSwitchRight}) {
      p.save();
      p.translate(At(SwitchesBlock(kind, SwitchesSheetRow(state))));
      for (int side = 1; side <= 4; ++side) DrawSwitchSquare(p, pieces, side, state);
      p.restore();
    }
  }
  return sheet;
}

QImage DrawControlsSheet(qreal scale) {
  constexpr int kFrame = kPaletteSize;
  constexpr qreal kMid = 26.5, kRing = 16.5, kGap = 13.0;
  QImage sheet = art::Filled(kPaletteFrames * kFrame, kFrame, kBoard, QImage::Format_RGB32, scale);
  QPainter p(&sheet);
  art::Smooth(p);
  // Quarter arcs of the ring by piece, as screen angles (clockwise from +x):
  // piece 3 lower left, 4 lower right, 5 upper left, 6 upper right.
  static constexpr qreal kQuarterFrom[7] = {0, 0, 0, 90, 0, 180, 270};
  for (int frame = 0; frame < kPaletteFrames; ++frame) {
    p.save();
    p.translate(PaletteFrame(frame).x, PaletteFrame(frame).y);
    p.setClipRect(QRect(0, 0, kFrame, kFrame));
    // A dark rim, so the frame reads as a button in the status strip.
    p.setPen(QPen(art::kLabelBack, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, kFrame - 2, kFrame - 2), 5, 5);
    for (int piece = 1; piece <= 6; ++piece) {
      const QColor colour = piece == frame ? art::kWhite : kLabelText;
      p.setPen(RailPen(colour, 3.0));
      if (piece == 1) {
        p.drawLine(QPointF(kMid, 4), QPointF(kMid, kFrame - 4));
      } else if (piece == 2) {
        p.drawLine(QPointF(4, kMid), QPointF(kFrame - 4, kMid));
      } else {
        QPolygonF arc;
        for (int i = 0; i <= 24; ++i) {
          const qreal t = (kQuarterFrom[piece] + kGap + (90 - 2 * kGap) * i / 24.0) * M_PI / 180.0;
          arc << QPointF(kMid + kRing * std::cos(t), kMid + kRing * std::sin(t));
        }
        p.drawPolyline(arc);
      }
    }
    // The chosen straight is drawn again on top, so the crossing shows it whole.
    if (frame == 1 || frame == 2) {
      p.setPen(RailPen(art::kWhite, 3.0));
      if (frame == 1) p.drawLine(QPointF(kMid, 4), QPointF(kMid, kFrame - 4));
      else p.drawLine(QPointF(4, kMid), QPointF(kFrame - 4, kMid));
    }
    p.restore();
  }
  return sheet;
}
