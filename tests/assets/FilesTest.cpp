// The picture, sound and data files that lie beside the program: the set
// the game loads at run time, their sizes and the rules their pictures keep.
// Every picture file has a companion "name@2x.gif" for screens of twice the
// density, which keeps the same rules at twice the size.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Pixels.h"
#include "art/Art.h"

namespace {

const QString kBin = QStringLiteral(TOLLIVAR_BIN_DIR);
const QRgb kBoard = PixelOf(colours::kBoard);
const QRgb kRail = PixelOf(colours::kLabelText);

// The name of a picture file at a scale: "/pic/pause0.gif" at 2 is
// "/pic/pause0@2x.gif".
QString AtScale(const QString& path, int scale) {
  return scale == 1 ? path : path.left(path.size() - 4) + QString("@%1x.gif").arg(scale);
}

struct PictureFile {
  QString path;  // at scale 1
  QSize size;    // in logical pixels
};

// Every picture file the game loads.
std::vector<PictureFile> PictureFiles() {
  std::vector<PictureFile> files = {{"/pic/pause0.gif", {32, 42}}, {"/pic/pause1.gif", {32, 42}},
                                    {"/pic/sound0.gif", {32, 42}}, {"/pic/sound1.gif", {32, 42}}};
  for (int town = 1; town <= 6; ++town) files.push_back({QString("/pic/town/%1.gif").arg(town), {90, 180}});
  for (int destination = 0; destination <= 7; ++destination)
    for (int index = 0; index < 24; ++index)
      files.push_back({QString::asprintf("/pic/loco/%d%02d.gif", destination, index), {31, 31}});
  return files;
}

TEST(AssetFiles, EveryRunTimePictureExistsWithItsSizeAtBothScales) {
  const std::vector<PictureFile> files = PictureFiles();
  ASSERT_EQ(files.size(), 4u + 6u + 192u);
  for (const auto& file : files)
    for (int scale : {1, 2}) {
      const QString path = AtScale(file.path, scale);
      const QImage image = Load(path);
      ASSERT_FALSE(image.isNull()) << path.toStdString();
      EXPECT_EQ(image.size(), file.size * scale) << path.toStdString();
      // The game shows a companion at its logical size through the ratio
      // that Qt's reader takes from the name.
      EXPECT_EQ(image.devicePixelRatio(), scale) << path.toStdString();
      EXPECT_TRUE(QFile(kBin + path).permissions() & QFileDevice::ReadOther) << path.toStdString();
    }
}

// A companion halved by averaging each 2 x 2 block of device pixels: what
// it shows at logical resolution. Pixels mostly transparent stay so.
QImage Halved(const QImage& dense) {
  QImage half(dense.width() / 2, dense.height() / 2, QImage::Format_ARGB32);
  for (int y = 0; y < half.height(); ++y)
    for (int x = 0; x < half.width(); ++x) {
      int r = 0, g = 0, b = 0, opaque = 0;
      for (int d = 0; d < 4; ++d) {
        const QRgb c = dense.pixel(2 * x + d % 2, 2 * y + d / 2);
        if (qAlpha(c) < 128) continue;
        r += qRed(c), g += qGreen(c), b += qBlue(c), ++opaque;
      }
      half.setPixel(x, y, opaque < 2 ? qRgba(0, 0, 0, 0) : qRgb(r / opaque, g / opaque, b / opaque));
    }
  return half;
}

// How far two pictures of one size lie apart: the mean colour difference
// of the pixels both show, plus 255 for each pixel only one of them shows.
double Distance(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const bool shownP = qAlpha(p) >= 128, shownQ = qAlpha(q) >= 128;
      if (shownP != shownQ) sum += 255;
      else if (shownP)
        sum += (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))) / 3.0;
    }
  return sum / (a.width() * a.height());
}

// A companion is its own picture drawn afresh at twice the size: halved, it
// is nearer its own picture than any other of the same size, and it has
// detail inside the 2 x 2 blocks of device pixels, which a picture enlarged
// from the 1x one cannot have.
TEST(AssetFiles, CompanionsShowTheirPictureWithDetailEnlargingCannotGive) {
  const std::vector<PictureFile> files = PictureFiles();
  std::vector<QImage> plain;
  for (const auto& file : files) plain.push_back(Load(file.path));
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string what = AtScale(files[i].path, 2).toStdString();
    const QImage dense = Load(AtScale(files[i].path, 2));
    ASSERT_EQ(dense.size(), plain[i].size() * 2) << what;
    int uneven = 0;
    for (int y = 0; y < dense.height(); y += 2)
      for (int x = 0; x < dense.width(); x += 2) {
        const QRgb c = dense.pixel(x, y);
        uneven += dense.pixel(x + 1, y) != c || dense.pixel(x, y + 1) != c || dense.pixel(x + 1, y + 1) != c;
      }
    EXPECT_GT(uneven, plain[i].width() * plain[i].height() / 100) << what << ": too few blocks with detail";
    const QImage half = Halved(dense);
    const double own = Distance(half, plain[i]);
    for (size_t j = 0; j < files.size(); ++j) {
      if (j == i || plain[j].size() != plain[i].size()) continue;
      EXPECT_LT(own, Distance(half, plain[j])) << what << " looks more like " << files[j].path.toStdString();
    }
  }
}

// The guide's picture of the eight kinds of train, drawn at build time.
TEST(AssetFiles, GuideShowsTheKindsOfTrain) {
  const QImage kinds = Load("/doc/kinds.png");
  ASSERT_FALSE(kinds.isNull());
  EXPECT_EQ(kinds.size(), QSize(768, 170));
  EXPECT_TRUE(QFile(kBin + "/doc/kinds.png").permissions() & QFileDevice::ReadOther);
}

TEST(AssetFiles, ButtonStatesLookDifferent) {
  EXPECT_NE(Load("/pic/pause0.gif"), Load("/pic/pause1.gif"));
  EXPECT_NE(Load("/pic/sound0.gif"), Load("/pic/sound1.gif"));
  EXPECT_NE(Load("/pic/pause1.gif"), Load("/pic/sound1.gif"));
}

// The device pixel `distance` logical pixels from the centre of a picture
// drawn at `scale` towards a heading index.
QPoint Ahead(int index, double distance, int scale) {
  const double a = (index * 15 + 90) * 3.14159265358979 / 180;
  return QPoint(int(std::floor(scale * (15.5 + distance * std::cos(a)))),
                int(std::floor(scale * (15.5 + distance * std::sin(a)))));
}

TEST(AssetFiles, LocosStandOnTransparencyAndFaceTheirHeading) {
  for (int scale : {1, 2}) {
    for (int destination = 0; destination <= 7; ++destination)
      for (int index = 0; index < 24; ++index) {
        const QString name = AtScale(QString::asprintf("/pic/loco/%d%02d.gif", destination, index), scale);
        const QImage loco = Load(name);
        ASSERT_FALSE(loco.isNull()) << name.toStdString();
        const std::string what = name.toStdString();
        const int last = 31 * scale - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
          EXPECT_EQ(qAlpha(loco.pixel(corner)), 0) << what;
        // Opaque along the heading, from the back to the front...
        for (double d : {-11.0, -6.0, 0.0, 6.0, 11.0}) {
          const QPoint p = Ahead(index, d, scale);
          EXPECT_EQ(qAlpha(loco.pixel(p)), 255) << what << " at " << d;
        }
        // ...and clear to either side.
        for (int side : {6, 18}) {
          const QPoint p = Ahead((index + side) % 24, 10.5, scale);
          EXPECT_EQ(qAlpha(loco.pixel(p)), 0) << what << " beside";
        }
        // The chimney, near black, is towards the front; the back is lighter
        // (its mark may be drawn in the outline's near-black, never in black).
        auto darkest = [&loco, scale](QPoint c) {
          int least = 3 * 255;
          for (int dy = -2 * scale; dy <= 2 * scale; ++dy)
            for (int dx = -2 * scale; dx <= 2 * scale; ++dx) {
              const QRgb p = loco.pixel(c.x() + dx, c.y() + dy);
              least = std::min(least, qRed(p) + qGreen(p) + qBlue(p));
            }
          return least;
        };
        EXPECT_LT(darkest(Ahead(index, 9.4, scale)), 70) << what;
        if (destination != 0) {
          EXPECT_GT(darkest(Ahead(index, -8.0, scale)), darkest(Ahead(index, 9.4, scale))) << what;
        }
      }
  }
}

TEST(AssetFiles, FilesMatchThePicturesDrawnInMemory) {
  EXPECT_EQ(Load("/pic/loco/306.gif"), DrawLoco(3, 6));
  EXPECT_EQ(Load("/pic/loco/718.gif"), DrawLoco(7, 18));
  EXPECT_EQ(Load("/pic/town/4.gif"), DrawTownPicture(4).convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(Load("/pic/sound1.gif"), DrawSoundButton(true).convertToFormat(QImage::Format_ARGB32));
  // Companions with few enough colours for a GIF file to hold them exactly.
  EXPECT_EQ(Load("/pic/loco/306@2x.gif"), DrawLoco(3, 6, 2));
  EXPECT_EQ(Load("/pic/loco/718@2x.gif"), DrawLoco(7, 18, 2));
  EXPECT_EQ(Load("/pic/town/3@2x.gif"), DrawTownPicture(3, 2).convertToFormat(QImage::Format_ARGB32));
}

// The built-in pictures the windows read from files as they open, at both
// scales (that they show as the windows would draw them is the UI tests'
// BuiltInPictures), and the desktop's icons the windows take theirs from,
// which hold exactly what DrawIcon draws.
TEST(AssetFiles, WindowPictureAndIconFilesAreThere) {
  for (const ArtFile* art : kArtFiles)
    for (int s : {1, 2}) {
      const QString name = "/pic/" + QString::fromLatin1(art->file);
      const QString path = s == 1 ? name : name.left(name.size() - 4) + "@2x" + name.right(4);
      const QImage file = Load(path);
      ASSERT_FALSE(file.isNull()) << path.toStdString();
      EXPECT_EQ(file.size(), QSize(art->width, art->height) * s) << path.toStdString();
      EXPECT_EQ(file.devicePixelRatio(), s) << path.toStdString();
    }
  for (int size : kDesktopIconSizes) {
    const QString path = QString("/icons/hicolor/%1x%1/apps/org.tollivar.Tollivar.png").arg(size);
    const QImage file = Load(path);
    ASSERT_FALSE(file.isNull()) << path.toStdString();
    EXPECT_TRUE(file == DrawIcon(size)) << path.toStdString();
  }
}

int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255 && (image.pixel(x, y) | 0xff000000u) == colour) ++n;
  return n;
}

TEST(AssetFiles, TownsKeepTheLineAndCarryTheirTrainsColour) {
  for (int s : {1, 2})
    for (int town = 1; town <= 6; ++town) {
      const QString name = AtScale(QString("/pic/town/%1.gif").arg(town), s);
      const std::string what = name.toStdString();
      const QImage picture = Load(name);
      ASSERT_FALSE(picture.isNull()) << what;
      int aboveLine = 0, line = 0, buildings = 0;
      for (int x = 0; x < 90 * s; ++x) {
        for (int y = 0; y < 87 * s; ++y) aboveLine += (picture.pixel(x, y) | 0xff000000u) != kBoard;
        for (int y = 87 * s; y < 92 * s; ++y) line += (picture.pixel(x, y) | 0xff000000u) != kRail;
        for (int y = 94 * s; y < 149 * s; ++y) buildings += (picture.pixel(x, y) | 0xff000000u) != kBoard;
      }
      EXPECT_EQ(aboveLine, 0) << what;
      EXPECT_EQ(line, 0) << what;
      EXPECT_GT(buildings, 1500 * s * s) << what;
      // The town shows the colour of the trains bound for it, and no other town's.
      for (int other = 1; other <= 6; ++other) {
        const int n = CountColour(picture, DestinationColour(other).rgb());
        if (other == town) EXPECT_GT(n, 100 * s * s) << what;
        else EXPECT_EQ(n, 0) << what << " shows colour " << other;
      }
      const QString loco = AtScale(QString("/pic/loco/%1%2.gif").arg(town).arg(18), s);
      EXPECT_GT(CountColour(Load(loco), DestinationColour(town).rgb()), 8 * s * s) << loco.toStdString();
    }
}

TEST(AssetFiles, BuiltInPicturesHaveTheirSizes) {
  struct Case {
    QImage image;
    QSize size;
    bool transparentCorner;
  };
  for (int s : {1, 2}) {
    const Case cases[] = {
        {DrawTownPicture(0, s), {90, 180}, false},    {DrawLocoTemplate(s), {31, 31}, true},
        {DrawCrashPicture(s), {17, 17}, true},        {DrawTitlePicture(s), {473, 416}, false},
        {DrawTablePicture(s), {473, 416}, false},     {DrawGameOverBanner(s), {249, 50}, false},
        {DrawAuthorPicture(s), {124, 27}, true},      {DrawVersionPicture(s), {94, 12}, false},
        {DrawPauseButton(false, s), {32, 42}, false}, {DrawSoundButton(true, s), {32, 42}, false},
    };
    for (const auto& c : cases) {
      const std::string what = std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()) + " at " +
                               std::to_string(s);
      EXPECT_EQ(c.image.size(), c.size * s) << what;
      EXPECT_EQ(c.image.devicePixelRatio(), s) << what;
      EXPECT_EQ(qAlpha(c.image.pixel(0, 0)) == 0, c.transparentCorner) << what;
    }
    // The crash triangle stands on its base with the mark in the middle.
    const QImage crash = DrawCrashPicture(s);
    EXPECT_EQ(qAlpha(crash.pixel(QPoint(8, 14) * s)), 255);
    EXPECT_EQ(qAlpha(crash.pixel(QPoint(8, 2) * s)), 255);
    EXPECT_EQ(qAlpha(crash.pixel(QPoint(1, 3) * s)), 0);
  }
}

// Their levels, by loudness, are SoundLevelsTest's.
TEST(AssetFiles, EverySoundReadsAndIsShort) {
  const char* names[] = {"build", "switch",  "check",  "steam",  "horn",   "alarm",
                         "engineering", "dinky", "reverse", "blowup", "repair", "chacha"};
  for (const char* name : names) {
    const std::string path = std::string(TOLLIVAR_BIN_DIR) + "/wav/" + name + ".wav";
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << path;
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    const sf_count_t read = sf_read_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    EXPECT_EQ(read, static_cast<sf_count_t>(samples.size())) << name;
    EXPECT_EQ(info.samplerate, 25000) << name;
    const double seconds = double(info.frames) / info.samplerate;
    EXPECT_GE(seconds, 0.1) << name;
    EXPECT_LE(seconds, 2.0) << name;
  }
}

QByteArray ReadSourceFile(const char* relative) {
  QFile file(QStringLiteral(TOLLIVAR_SOURCE_DIR) + relative);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DefaultData, ScoreFileIsByteExact) {
  const QByteArray expected =
      "nr\tname\t\tscore\td\tm\ty\r\n"
      "\r\n"
      "1,\tRosa,\t\t400,\t14,\t3,\t 2024 \r\n"
      "2,\tTom,\t\t360,\t2,\t5,\t 2024 \r\n"
      "3,\tIvy,\t\t320,\t21,\t6,\t 2024 \r\n"
      "4,\tMax,\t\t280,\t9,\t8,\t 2024 \r\n"
      "5,\tLena,\t\t240,\t30,\t9,\t 2024 \r\n"
      "6,\tOtto,\t\t200,\t11,\t11,\t 2024 \r\n"
      "7,\tJune,\t\t160,\t6,\t1,\t 2025 \r\n"
      "8,\tFinn,\t\t120,\t17,\t2,\t 2025 \r\n"
      "9,\tMila,\t\t80,\t28,\t3,\t 2025 \r\n"
      "10,\tEd,\t\t40,\t4,\t4,\t 2025 \r\n";
  EXPECT_EQ(ReadSourceFile("/data/dat/score.dat"), expected);
}

TEST(DefaultData, SettingsFileIsByteExact) {
  EXPECT_EQ(ReadSourceFile("/data/dat/config.dat"), QByteArray("[name]\t\t\r\n[sound]\t\ton\r\n\r\n"));
}

}  // namespace
