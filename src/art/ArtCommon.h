#pragma once
// Helpers shared by the drawing files of src/art. Not part of the public
// picture interface (Art.h).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <cstdint>

#include "core/Colours.h"

namespace art {

// The game's colours (one source, shared with the screen interface) as Qt
// colours for the drawing code.
inline QColor FromRgb(Rgb c) { return QColor(c.r, c.g, c.b); }
inline const QColor kBoard = FromRgb(colours::kBoard);
inline const QColor kLabelBack = FromRgb(colours::kLabelBack);
inline const QColor kLabelText = FromRgb(colours::kLabelText);
inline const QColor kImpossible = FromRgb(colours::kImpossibleTile);
inline const QColor kWhite = FromRgb(colours::kWhite);
inline const QColor kBufferStop(196, 40, 32);

// An uninitialised image of `width` x `height` logical pixels at `scale`
// (1 or more) device pixels per logical pixel: its pixel size is the
// logical size times the scale, and its device pixel ratio is the scale, so
// a painter on it works in logical pixels and draws at the device
// resolution. At scale 1 it is a plain image of the given size.
QImage Canvas(int width, int height, QImage::Format format, qreal scale);

// A canvas of the given logical size filled with one colour.
QImage Filled(int width, int height, const QColor& colour, QImage::Format format = QImage::Format_RGB32,
              qreal scale = 1);

// A painter with antialiasing on.
void Smooth(QPainter& p);

// DejaVu Sans (or its condensed cut) at a pixel size, always the same face.
QFont ArtFont(int pixelSize, bool bold, bool condensed = false);

// Turns soft alpha into either fully transparent or opaque pixels: a pixel
// at least half covered becomes opaque, blended over `under`; the rest
// becomes transparent. GIF files keep one transparent colour, so the
// pictures the game loads and the ones drawn in memory look the same. The
// result keeps the device pixel ratio of `soft`.
QImage HardenAlpha(const QImage& soft, const QColor& under);

// The near-black that outlines locomotives and marks.
inline const QColor kOutlineInk(20, 24, 22);

// The marks of destinations 1..6 (1 circle, 2 triangle, 3 square, 4 diamond,
// 5 star, 6 cross): kMarkSize pixels square at 1x, upright, drawn as hard
// pixels so that a train and its town show the very same shape. Each mark
// is filled in white or the outline ink, whichever stands out from the
// body by 3:1 or more, and ringed by one pixel (per scale step) of the ink,
// or of white on a body too dark for the ink.
inline constexpr int kMarkSize = 11;
struct MarkLook {
  QColor fill, ring;
};
MarkLook MarkLookOn(const QColor& body);
// The mark of `destination` on `body` at `scale` times its size, on a
// transparent background.
QImage MarkImage(int destination, const QColor& body, qreal scale);
// Draws that mark centred on `centre` (painter coordinates) at `scale`
// times its size in painter units, aligned to whole device pixels and never
// rotated.
void StampMark(QPainter& p, int destination, const QColor& body, QPointF centre, qreal scale);

// A locomotive seen from above, centred on `centre`, its front towards the
// screen angle `degrees` (0 right, 90 down), at `scale` times the 31 x 31
// picture's size.
void PaintLoco(QPainter& p, int destination, QPointF centre, qreal degrees, qreal scale);

// Small deterministic random numbers (the same pictures on every machine).
class ArtRandom {
 public:
  explicit ArtRandom(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [0, 1).
  double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
  int Range(int low, int high) { return low + static_cast<int>(Unit() * (high - low + 1)); }

 private:
  uint32_t state_;
};

// The mottled green background of the front screen's two pictures, as a
// canvas of the given logical size at `scale`: the same pattern at every
// scale, its grain one device pixel fine.
QImage MottledBackground(int width, int height, qreal scale = 1);

}  // namespace art
