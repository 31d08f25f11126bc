// Picture files in a folder whose name is not UTF-8 (Latin-1 "caf" and the
// byte E9): the file at 1x, its companion at 2x with the device pixel ratio
// 2, the file itself where the companion is missing or broken, nothing from
// a file that is not a picture; and a pixmap once read is not read again.
#include <gtest/gtest.h>

#include <QPixmapCache>
#include <filesystem>

#include "TestFiles.h"
#include "ui/PictureFiles.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPic = fs::path(TOLLIVAR_BIN_DIR) / "pic";

// A picture as the build wrote it, read by its plain name.
QImage Built(const char* name) {
  QImage i(QString::fromUtf8((kPic / name).c_str()));
  EXPECT_FALSE(i.isNull()) << name;
  return i.convertToFormat(QImage::Format_ARGB32);
}

struct PictureFiles : ::testing::Test {
  TempFolder temp;
  fs::path folder = temp.path() / "caf\xe9";
  void SetUp() override {
    fs::create_directories(folder);
    fs::create_directory_symlink(kPic, folder / "pic");
    fs::copy_file(kPic / "pause1.gif", folder / "lone.gif");
    fs::copy_file(kPic / "pause1.gif", folder / "half.gif");
    WriteFile(folder / "half@2x.gif", "GIF89a, cut short");
    WriteFile(folder / "text.gif", "not a picture");
  }
};

TEST_F(PictureFiles, ReadByThePathsBytes) {
  struct Case {
    const char* file;
    int scale;
    const char* shows;  // the build's picture file it shows; null: none
  };
  const Case cases[] = {
      {"pic/pause1.gif", 1, "pause1.gif"},
      {"pic/pause1.gif", 2, "pause1@2x.gif"},
      {"pic/town/3.gif", 2, "town/3@2x.gif"},
      {"lone.gif", 2, "pause1.gif"},
      {"half.gif", 2, "pause1.gif"},
      {"text.gif", 1, nullptr},
      {"text.gif", 2, nullptr},
      {"missing.gif", 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.scale));
    const std::string path = (folder / c.file).string();
    const QImage image = ReadPictureFile(path, c.scale);
    const QPixmap pixmap = PictureFilePixmap(path, c.scale);
    if (!c.shows) {
      EXPECT_TRUE(image.isNull());
      EXPECT_TRUE(pixmap.isNull());
      continue;
    }
    const QImage want = Built(c.shows);
    const int ratio = QString(c.shows).contains("@2x") ? 2 : 1;
    EXPECT_TRUE(image.convertToFormat(QImage::Format_ARGB32) == want) << "the image is another picture";
    EXPECT_EQ(image.devicePixelRatio(), ratio);
    EXPECT_TRUE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32) == want) << "the pixmap is another picture";
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
  }
}

TEST_F(PictureFiles, APixmapOnceReadIsNotReadAgain) {
  QPixmapCache::clear();
  const std::string path = (folder / "lone.gif").string();
  const QImage first = PictureFilePixmap(path, 1).toImage();
  ASSERT_FALSE(first.isNull());
  fs::remove(path);
  EXPECT_TRUE(PictureFilePixmap(path, 1).toImage() == first) << "the file was read again";
  EXPECT_TRUE(PictureFilePixmap(path, 2).isNull()) << "another scale is another picture";
}

}  // namespace
