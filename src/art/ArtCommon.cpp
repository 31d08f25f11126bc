#include "art/ArtCommon.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Art.h"

namespace art {

QImage Canvas(int width, int height, QImage::Format format, qreal scale) {
  QImage image(qRound(width * scale), qRound(height * scale), format);
  image.setDevicePixelRatio(scale);
  return image;
}

QImage Filled(int width, int height, const QColor& colour, QImage::Format format, qreal scale) {
  QImage image = Canvas(width, height, format, scale);
  image.fill(colour);
  return image;
}

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont ArtFont(int pixelSize, bool bold, bool condensed) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  if (condensed) font.setStretch(QFont::Condensed);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(true);
  return font;
}

QImage HardenAlpha(const QImage& soft, const QColor& under) {
  QImage in = soft.convertToFormat(QImage::Format_ARGB32);
  QImage out(in.size(), QImage::Format_ARGB32);
  const int ur = under.red(), ug = under.green(), ub = under.blue();
  for (int y = 0; y < in.height(); ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < in.width(); ++x) {
      const int a = qAlpha(src[x]);
      if (a < 128) {
        dst[x] = qRgba(0, 0, 0, 0);
        continue;
      }
      auto mix = [a](int c, int u) { return (c * a + u * (255 - a) + 127) / 255; };
      dst[x] = qRgb(mix(qRed(src[x]), ur), mix(qGreen(src[x]), ug), mix(qBlue(src[x]), ub));
    }
  }
  out.setDevicePixelRatio(soft.devicePixelRatio());
  return out;
}

namespace {

// The outline of mark 1..6 on a grid `size` pixels square, as a path in
// pixel coordinates (0..size).
QPainterPath MarkOutline(int destination, qreal size) {
  const qreal s = size, c = size / 2;
  QPainterPath path;
  switch (destination) {
    case 1:
      path.addEllipse(QPointF(c, c), c * 0.86, c * 0.86);
      break;
    case 2:
      path.addPolygon(QPolygonF({QPointF(c, 0), QPointF(s, s * 0.92), QPointF(0, s * 0.92)}));
      break;
    case 3:
      path.addRect(QRectF(0, 0, s, s));
      break;
    case 4:
      path.addPolygon(QPolygonF({QPointF(c, 0), QPointF(s, c), QPointF(c, s), QPointF(0, c)}));
      break;
    case 5: {
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? c * 1.08 : c * 0.46;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(c + r * std::cos(a), c + 0.08 * s + r * std::sin(a));
      }
      path.addPolygon(star);
      break;
    }
    case 6: {
      const qreal w = s * 0.15;
      path.addRect(QRectF(c - w, 0, 2 * w, s));
      path.addRect(QRectF(0, c - w, s, 2 * w));
      break;
    }
    default:
      break;
  }
  path.closeSubpath();
  return path.simplified();
}

// Relative luminance of an sRGB colour, for contrast ratios.
double Luminance(const QColor& c) {
  auto linear = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

MarkLook MarkLookOn(const QColor& body) {
  const QColor ink = kOutlineInk;
  MarkLook look;
  look.fill = Contrast(kWhite, body) >= 3.0 ? kWhite : ink;
  look.ring = Contrast(ink, body) >= 3.0 ? ink : kWhite;
  return look;
}

QImage MarkImage(int destination, const QColor& body, qreal scale) {
  const int size = static_cast<int>(std::lround(kMarkSize * scale));
  const int ring = std::max(1, static_cast<int>(std::lround(scale)));
  // The shape as hard pixels: a pixel belongs to it when its centre does.
  QImage mask(size, size, QImage::Format_Alpha8);
  mask.fill(0);
  const QPainterPath outline = MarkOutline(destination, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (outline.contains(QPointF(x + 0.5, y + 0.5))) mask.scanLine(y)[x] = 255;
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < size && y < size && mask.scanLine(y)[x]; };
  // The ring is every shape pixel within `ring` steps of the outside.
  const MarkLook look = MarkLookOn(body);
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (!inside(x, y)) continue;
      bool edge = false;
      for (int d = 1; d <= ring && !edge; ++d)
        edge = !inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d);
      image.setPixelColor(x, y, edge ? look.ring : look.fill);
    }
  return image;
}

void StampMark(QPainter& p, int destination, const QColor& body, QPointF centre, qreal scale) {
  // Drawn at the device's own resolution (a painter scaled for a dense
  // screen draws a larger mark, not a blurred one), on whole device pixels.
  // The device transform includes the device's pixel ratio, which stays in
  // force once the painter's own transform is reset.
  const QTransform t = p.deviceTransform();
  const qreal deviceScale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
  const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  QImage mark = MarkImage(destination, body, scale * deviceScale);
  mark.setDevicePixelRatio(ratio);
  const QPointF device = t.map(centre);
  const QPointF topLeft(std::lround(device.x() - mark.width() / 2.0), std::lround(device.y() - mark.height() / 2.0));
  p.save();
  p.resetTransform();
  p.drawImage(topLeft / ratio, mark);
  p.restore();
}

namespace {

// Smooth value noise in [0, 1) on a lattice of `cell` pixels.
class ValueNoise {
 public:
  ValueNoise(int width, int height, double cell, uint32_t seed)
      : cell_(cell), columns_(static_cast<int>(width / cell) + 3), rows_(static_cast<int>(height / cell) + 3) {
    ArtRandom random(seed);
    values_.resize(static_cast<size_t>(columns_ * rows_));
    for (double& v : values_) v = random.Unit();
  }
  double At(double x, double y) const {
    const double fx = x / cell_, fy = y / cell_;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = Fade(fx - ix), ty = Fade(fy - iy);
    const double a = V(ix, iy), b = V(ix + 1, iy), c = V(ix, iy + 1), d = V(ix + 1, iy + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
  }

 private:
  static double Fade(double t) { return t * t * (3 - 2 * t); }
  double V(int x, int y) const { return values_[static_cast<size_t>(y * columns_ + x)]; }
  double cell_;
  int columns_, rows_;
  std::vector<double> values_;
};

}  // namespace

QImage MottledBackground(int width, int height, qreal scale) {
  // The noise is worked out on a quarter-size grid (in logical pixels, so
  // every scale shows the same pattern) and scaled up: the pattern is smooth
  // anyway, and the front screen must open quickly.
  const int qw = width / 4 + 2, qh = height / 4 + 2;
  const ValueNoise coarse(qw, qh, 22.0, 7), middle(qw, qh, 9.0, 11), fine(qw, qh, 3.5, 13);
  QImage small(qw, qh, QImage::Format_RGB32);
  const QColor dark(10, 74, 42), light(38, 146, 90);
  for (int y = 0; y < qh; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(small.scanLine(y));
    for (int x = 0; x < qw; ++x) {
      double v = 0.55 * coarse.At(x, y) + 0.30 * middle.At(x, y) + 0.15 * fine.At(x, y);
      v = std::clamp((v - 0.2) / 0.6, 0.0, 1.0);
      auto mix = [v](int a, int b) { return static_cast<int>(a + (b - a) * v + 0.5); };
      line[x] = qRgb(mix(dark.red(), light.red()), mix(dark.green(), light.green()),
                     mix(dark.blue(), light.blue()));
    }
  }
  const int deviceWidth = qRound(width * scale), deviceHeight = qRound(height * scale);
  QImage image = small.scaled(qRound(qw * 4 * scale), qRound(qh * 4 * scale), Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation)
                     .copy(qRound(2 * scale), qRound(2 * scale), deviceWidth, deviceHeight)
                     .convertToFormat(QImage::Format_RGB32);
  // A fine grain so the surface reads as texture, not as a blur.
  ArtRandom grain(99);
  for (int y = 0; y < deviceHeight; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < deviceWidth; ++x) {
      const int d = static_cast<int>(grain.Next() % 7) - 3;
      const QRgb c = line[x];
      line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                     std::clamp(qBlue(c) + d, 0, 255));
    }
  }
  image.setDevicePixelRatio(scale);
  // Darker towards the edges, to frame the screen.
  QPainter p(&image);
  Smooth(p);
  QRadialGradient vignette(QPointF(width / 2.0, height / 2.0), std::max(width, height) * 0.72);
  vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
  vignette.setColorAt(0.65, QColor(0, 0, 0, 0));
  vignette.setColorAt(1.0, QColor(0, 20, 8, 110));
  p.fillRect(QRect(0, 0, width, height), vignette);
  return image;
}

}  // namespace art

QColor DestinationColour(int destination) {
  // Chosen to stay apart under each kind of colour-vision deficiency as
  // well as in normal vision, with their lightness spread from near black
  // to white; the runaway keeps the alarming red, the repair train the
  // working yellow.
  switch (destination) {
    case 0: return QColor(231, 48, 60);    // runaway: signal red
    case 1: return QColor(12, 102, 130);   // deep teal
    case 2: return QColor(231, 147, 0);    // orange
    case 3: return QColor(240, 73, 183);   // magenta
    case 4: return QColor(158, 192, 255);  // pale blue
    case 5: return QColor(246, 246, 240);  // ivory
    case 6: return QColor(12, 12, 50);     // midnight
    case 7: return QColor(231, 228, 0);    // repair: yellow
    default: return QColor(160, 160, 160);
  }
}
