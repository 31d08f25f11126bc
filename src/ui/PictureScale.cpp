#include "ui/PictureScale.h"

int PictureScaleFor(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

QString PicturePathAt(const QString& path, int scale) {
  // Qt's image reader knows the companions from @2x to @9x.
  if (scale <= 1 || scale > 9) return path;
  // The suffix goes before the extension of the file name (not of a folder).
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot <= slash) dot = path.size();
  QString dense;
  dense.reserve(path.size() + 3);
  dense.append(QStringView(path).left(dot));
  dense.append(QLatin1Char('@')).append(QLatin1Char(static_cast<char>('0' + scale))).append(QLatin1Char('x'));
  dense.append(QStringView(path).mid(dot));
  return dense;
}
