// The picture, sound and data files that lie beside the program: the set
// the game loads at run time, their sizes and the rules their pictures keep.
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

#include "art/Art.h"

namespace {

const QString kBin = QStringLiteral(TOLLIVAR_BIN_DIR);
const QRgb kBoard = qRgb(24, 125, 79);
const QRgb kRail = qRgb(229, 218, 161);

QImage Load(const QString& relative) {
  QImage image(kBin + relative);
  return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

TEST(AssetFiles, EveryRunTimePictureExistsWithItsSize) {
  struct Case {
    QString path;
    QSize size;
  };
  std::vector<Case> cases = {{"/pic/pause0.gif", {32, 42}}, {"/pic/pause1.gif", {32, 42}},
                             {"/pic/sound0.gif", {32, 42}}, {"/pic/sound1.gif", {32, 42}}};
  for (int town = 1; town <= 6; ++town) cases.push_back({QString("/pic/town/%1.gif").arg(town), {90, 180}});
  for (int destination = 0; destination <= 7; ++destination)
    for (int index = 0; index < 24; ++index)
      cases.push_back({QString::asprintf("/pic/loco/%d%02d.gif", destination, index), {31, 31}});
  // The guide's picture of the eight kinds of train.
  cases.push_back({"/doc/kinds.png", {768, 170}});
  ASSERT_EQ(cases.size(), 4u + 6u + 192u + 1u);
  for (const auto& c : cases) {
    const QImage image = Load(c.path);
    ASSERT_FALSE(image.isNull()) << c.path.toStdString();
    EXPECT_EQ(image.size(), c.size) << c.path.toStdString();
    EXPECT_TRUE(QFile(kBin + c.path).permissions() & QFileDevice::ReadOther) << c.path.toStdString();
  }
}

TEST(AssetFiles, ButtonStatesLookDifferent) {
  EXPECT_NE(Load("/pic/pause0.gif"), Load("/pic/pause1.gif"));
  EXPECT_NE(Load("/pic/sound0.gif"), Load("/pic/sound1.gif"));
  EXPECT_NE(Load("/pic/pause1.gif"), Load("/pic/sound1.gif"));
}

// A point `distance` pixels from the picture's centre towards a heading index.
QPoint Ahead(int index, double distance) {
  const double a = (index * 15 + 90) * 3.14159265358979 / 180;
  return QPoint(int(std::floor(15.5 + distance * std::cos(a))), int(std::floor(15.5 + distance * std::sin(a))));
}

TEST(AssetFiles, LocosStandOnTransparencyAndFaceTheirHeading) {
  for (int destination = 0; destination <= 7; ++destination)
    for (int index = 0; index < 24; ++index) {
      const QString name = QString::asprintf("/pic/loco/%d%02d.gif", destination, index);
      const QImage loco = Load(name);
      ASSERT_FALSE(loco.isNull()) << name.toStdString();
      const std::string what = name.toStdString();
      for (QPoint corner : {QPoint(0, 0), QPoint(30, 0), QPoint(0, 30), QPoint(30, 30)})
        EXPECT_EQ(qAlpha(loco.pixel(corner)), 0) << what;
      // Opaque along the heading, from the back to the front...
      for (double d : {-11.0, -6.0, 0.0, 6.0, 11.0}) {
        const QPoint p = Ahead(index, d);
        EXPECT_EQ(qAlpha(loco.pixel(p)), 255) << what << " at " << d;
      }
      // ...and clear to either side.
      for (int side : {6, 18}) {
        const QPoint p = Ahead((index + side) % 24, 10.5);
        EXPECT_EQ(qAlpha(loco.pixel(p)), 0) << what << " beside";
      }
      // The chimney, near black, is towards the front; the back is lighter
      // (its mark may be drawn in the outline's near-black, never in black).
      auto darkest = [&loco](QPoint c) {
        int least = 3 * 255;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            const QRgb p = loco.pixel(c.x() + dx, c.y() + dy);
            least = std::min(least, qRed(p) + qGreen(p) + qBlue(p));
          }
        return least;
      };
      EXPECT_LT(darkest(Ahead(index, 9.4)), 70) << what;
      if (destination != 0) {
        EXPECT_GT(darkest(Ahead(index, -8.0)), darkest(Ahead(index, 9.4))) << what;
      }
    }
}

TEST(AssetFiles, FilesMatchThePicturesDrawnInMemory) {
  EXPECT_EQ(Load("/pic/loco/306.gif"), DrawLoco(3, 6));
  EXPECT_EQ(Load("/pic/loco/718.gif"), DrawLoco(7, 18));
  EXPECT_EQ(Load("/pic/town/4.gif"), DrawTownPicture(4).convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(Load("/pic/sound1.gif"), DrawSoundButton(true).convertToFormat(QImage::Format_ARGB32));
}

int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255 && (image.pixel(x, y) | 0xff000000u) == colour) ++n;
  return n;
}

TEST(AssetFiles, TownsKeepTheLineAndCarryTheirTrainsColour) {
  for (int town = 1; town <= 6; ++town) {
    const QImage picture = Load(QString("/pic/town/%1.gif").arg(town));
    ASSERT_FALSE(picture.isNull());
    int aboveLine = 0, line = 0, buildings = 0;
    for (int x = 0; x < 90; ++x) {
      for (int y = 0; y < 87; ++y) aboveLine += (picture.pixel(x, y) | 0xff000000u) != kBoard;
      for (int y = 87; y <= 91; ++y) line += (picture.pixel(x, y) | 0xff000000u) != kRail;
      for (int y = 94; y <= 148; ++y) buildings += (picture.pixel(x, y) | 0xff000000u) != kBoard;
    }
    EXPECT_EQ(aboveLine, 0) << "town " << town;
    EXPECT_EQ(line, 0) << "town " << town;
    EXPECT_GT(buildings, 1500) << "town " << town;
    // The town shows the colour of the trains bound for it, and no other town's.
    for (int other = 1; other <= 6; ++other) {
      const int n = CountColour(picture, DestinationColour(other).rgb());
      if (other == town) EXPECT_GT(n, 100) << "town " << town;
      else EXPECT_EQ(n, 0) << "town " << town << " shows colour " << other;
    }
    EXPECT_GT(CountColour(Load(QString("/pic/loco/%1%2.gif").arg(town).arg(18)), DestinationColour(town).rgb()), 8)
        << "loco " << town;
  }
}

TEST(AssetFiles, BuiltInPicturesHaveTheirSizes) {
  struct Case {
    QImage image;
    QSize size;
    bool transparentCorner;
  };
  const Case cases[] = {
      {DrawTownPicture(0), {90, 180}, false},    {DrawLocoTemplate(), {31, 31}, true},
      {DrawCrashPicture(), {17, 17}, true},      {DrawTitlePicture(), {473, 416}, false},
      {DrawTablePicture(), {473, 416}, false},   {DrawGameOverBanner(), {249, 50}, false},
      {DrawAuthorPicture(), {124, 27}, true},    {DrawVersionPicture(), {94, 12}, false},
      {DrawPauseButton(false), {32, 42}, false}, {DrawSoundButton(true), {32, 42}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.image.size(), c.size);
    EXPECT_EQ(qAlpha(c.image.pixel(0, 0)) == 0, c.transparentCorner) << c.size.width() << "x" << c.size.height();
  }
  // The crash triangle stands on its base with the mark in the middle.
  const QImage crash = DrawCrashPicture();
  EXPECT_EQ(qAlpha(crash.pixel(8, 14)), 255);
  EXPECT_EQ(qAlpha(crash.pixel(8, 2)), 255);
  EXPECT_EQ(qAlpha(crash.pixel(1, 3)), 0);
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
