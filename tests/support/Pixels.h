#pragma once
// Pixels for tests that compare them: the game's colours, read from its
// colour table so that no test restates them, and the picture files the
// build wrote beside the program. A program that includes this defines
// TOLLIVAR_BIN_DIR, the program's folder.
#include <QImage>
#include <QRgb>
#include <QString>

#include "core/Colours.h"

// One of the game's colours (colours::) as an opaque Qt pixel. The rails are
// drawn in the labels' text colour, colours::kLabelText.
constexpr QRgb PixelOf(Rgb c) { return qRgb(c.r, c.g, c.b); }

// A picture file beside the program (`relative` as "/pic/pause0.gif") in
// 32-bit ARGB, to compare pixel by pixel; a null image where there is none.
inline QImage Load(const QString& relative) {
  QImage image(QStringLiteral(TOLLIVAR_BIN_DIR) + relative);
  return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}
