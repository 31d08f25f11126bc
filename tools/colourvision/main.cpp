// colourvision: shows a picture as players with each kind of colour vision
// see it, for checking the game's looks by eye.
//
//   colourvision <picture.png> <out-prefix>
//       writes <out-prefix>-protanopia.png, -deuteranopia.png,
//       -tritanopia.png and -greyscale.png
//   colourvision --sheet <picture.png> <out.png>
//       writes one sheet: the picture as it is and the four simulations
//       below it, each with its name
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ColourVision.h"

namespace {

QImage Simulated(const QImage& picture, vision::Sight sight) {
  QImage out = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const vision::Rgb8 c = vision::Simulate({double(qRed(line[x])), double(qGreen(line[x])), double(qBlue(line[x]))}, sight);
      line[x] = qRgb(int(c.r + 0.5), int(c.g + 0.5), int(c.b + 0.5));
    }
  }
  return out;
}

QImage Sheet(const QImage& picture) {
  constexpr int kCaption = 22;
  const int rows = static_cast<int>(std::size(vision::kSights));
  QImage sheet(picture.width(), rows * (picture.height() + kCaption), QImage::Format_RGB32);
  sheet.fill(QColor(32, 32, 32));
  QPainter p(&sheet);
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  p.setFont(font);
  p.setPen(Qt::white);
  int y = 0;
  for (vision::Sight sight : vision::kSights) {
    p.drawText(6, y + 16, vision::SightName(sight));
    p.drawImage(0, y + kCaption, Simulated(picture, sight));
    y += picture.height() + kCaption;
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const bool sheet = argc == 4 && std::string(argv[1]) == "--sheet";
  if (!sheet && argc != 3) {
    std::fprintf(stderr, "usage: colourvision <picture.png> <out-prefix>\n"
                         "       colourvision --sheet <picture.png> <out.png>\n");
    return 2;
  }
  const QImage picture(sheet ? argv[2] : argv[1]);
  if (picture.isNull()) {
    std::fprintf(stderr, "colourvision: cannot read %s\n", sheet ? argv[2] : argv[1]);
    return 1;
  }
  if (sheet) return Sheet(picture).save(argv[3]) ? 0 : 1;
  for (vision::Sight sight : vision::kSights) {
    if (sight == vision::Sight::Normal) continue;
    const std::string path = std::string(argv[2]) + "-" + vision::SightName(sight) + ".png";
    if (!Simulated(picture, sight).save(QString::fromStdString(path))) {
      std::fprintf(stderr, "colourvision: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
