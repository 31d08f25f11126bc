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

QColor MarkColour(int destination) {
  // Light bodies carry a dark mark, dark bodies a white one.
  return (destination == 5 || destination == 6) ? QColor(26, 36, 60) : QColor(255, 255, 255);
}

void DrawMark(QPainter& p, int destination, QPointF centre, qreal size, const QColor& fill,
              const QColor& outline) {
  p.save();
  p.translate(centre);
  QPen pen(outline, std::max<qreal>(0.8, size / 9.0));
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(fill);
  const qreal s = size;
  switch (destination) {
    case 1:
      p.drawEllipse(QPointF(0, 0), s * 0.42, s * 0.42);
      break;
    case 2: {
      const QPointF tri[] = {{0, -s * 0.52}, {s * 0.52, s * 0.40}, {-s * 0.52, s * 0.40}};
      p.drawPolygon(tri, 3);
      break;
    }
    case 3:
      p.drawRect(QRectF(-s * 0.37, -s * 0.37, s * 0.74, s * 0.74));
      break;
    case 4: {
      const QPointF dia[] = {{0, -s * 0.55}, {s * 0.45, 0}, {0, s * 0.55}, {-s * 0.45, 0}};
      p.drawPolygon(dia, 4);
      break;
    }
    case 5: {
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? s * 0.56 : s * 0.24;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(r * std::cos(a), r * std::sin(a) + s * 0.04);
      }
      p.drawPolygon(star);
      break;
    }
    case 6: {
      const qreal w = s * 0.17, l = s * 0.50;
      const QPointF cross[] = {{-w, -l}, {w, -l}, {w, -w}, {l, -w}, {l, w},   {w, w},
                               {w, l},   {-w, l}, {-w, w}, {-l, w}, {-l, -w}, {-w, -w}};
      p.drawPolygon(cross, 12);
      break;
    }
    default:
      break;
  }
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
  switch (destination) {
    case 0: return QColor(214, 34, 34);    // runaway: signal red
    case 1: return QColor(44, 98, 232);    // blue
    case 2: return QColor(247, 146, 30);   // orange
    case 3: return QColor(148, 66, 204);   // purple
    case 4: return QColor(236, 82, 168);   // pink
    case 5: return QColor(64, 206, 240);   // sky blue
    case 6: return QColor(240, 240, 236);  // white
    case 7: return QColor(250, 204, 28);   // repair: yellow
    default: return QColor(160, 160, 160);
  }
}
