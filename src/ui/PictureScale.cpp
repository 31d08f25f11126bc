#include "ui/PictureScale.h"

int PictureScaleFor(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

std::string PicturePathAt(const std::string& path, int scale) {
  // A companion's name carries its scale as one digit.
  if (scale <= 1 || scale > 9) return path;
  // The suffix goes before the extension of the file name (not of a
  // folder). '/' and '.' are single bytes in UTF-8 and Latin-1 alike.
  const std::size_t slash = path.rfind('/');
  std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
  return path.substr(0, dot) + '@' + static_cast<char>('0' + scale) + 'x' + path.substr(dot);
}
