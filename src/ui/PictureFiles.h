#pragma once
// Picture files, found by the bytes of their paths: a folder's name need
// not be UTF-8, and a QString cannot name such a folder, so Qt is handed
// the open file rather than its name.
#include <QImage>
#include <QPixmap>
#include <string>

// The picture file `path` for drawing at `scale`: where the scale is above
// 1 and the file's companion (PicturePathAt) can be read, the companion,
// with the device pixel ratio `scale`; else the file itself, ratio 1, which
// is enlarged as it is painted. Null when neither can be read as a picture.
QImage ReadPictureFile(const std::string& path, int scale);

// The same as a pixmap, kept in Qt's pixmap cache under the path's bytes
// and the scale, so that a train turning again and again reads no file.
QPixmap PictureFilePixmap(const std::string& path, int scale);
