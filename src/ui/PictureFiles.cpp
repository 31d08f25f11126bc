#include "ui/PictureFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>

#include "ui/PictureScale.h"

namespace {

// The picture in the file at `path`, given to Qt's reader as an open file
// (the reader knows the format from the content); null when the file
// cannot be opened or read as a picture.
QImage ReadPicture(const std::string& path, qreal ratio) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {};
  }
  QImage picture = QImageReader(&file).read();
  // The reader takes a companion's ratio from its file name, which it
  // does not have here.
  picture.setDevicePixelRatio(ratio);
  return picture;
}

}  // namespace

QImage ReadPictureFile(const std::string& path, int scale) {
  if (scale > 1) {
    QImage dense = ReadPicture(PicturePathAt(path, scale), scale);
    if (!dense.isNull()) return dense;
  }
  return ReadPicture(path, 1);
}

QPixmap PictureFilePixmap(const std::string& path, int scale) {
  // Latin-1 gives each byte a character of its own, so no two paths share
  // a key.
  const QString key =
      QStringLiteral("tollivar/%1/").arg(scale) + QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size()));
  QPixmap picture;
  if (QPixmapCache::find(key, &picture)) return picture;
  picture = QPixmap::fromImage(ReadPictureFile(path, scale));
  if (!picture.isNull()) QPixmapCache::insert(key, picture);
  return picture;
}
