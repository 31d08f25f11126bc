#pragma once
// Pictures for tests that compare pixels: the picture files the build wrote
// beside the program. A program that includes this defines
// TOLLIVAR_BIN_DIR, the program's folder.
#include <QImage>
#include <QString>

// A picture file beside the program (`relative` as "/pic/pause0.gif") in
// 32-bit ARGB, to compare pixel by pixel; a null image where there is none.
inline QImage Load(const QString& relative) {
  QImage image(QStringLiteral(TOLLIVAR_BIN_DIR) + relative);
  return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}
