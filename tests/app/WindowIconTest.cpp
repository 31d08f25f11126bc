// The windows' icon, from the icon files of the program's copy or drawn,
// in a folder whose name is not UTF-8 (Latin-1 "caf" and the byte E9).
#include <gtest/gtest.h>

#include <QIcon>
#include <filesystem>

#include "TestFiles.h"
#include "app/PrepareApplication.h"
#include "art/Art.h"

namespace fs = std::filesystem;

namespace {

struct WindowIcon : ::testing::Test {
  TempFolder temp;
  fs::path folder = temp.path() / "caf\xe9";
};

// The windows' icon, read from the desktop's icon files of a portable copy
// (beside the program) or an installed one (share/icons beside
// share/tollivar), or drawn without them: the same pixels at every size.
TEST_F(WindowIcon, TheWindowIconIsReadFromTheIconFilesOrDrawn) {
  const fs::path icons = fs::path(TOLLIVAR_BIN_DIR) / "icons";
  fs::create_directories(folder / "portable");
  fs::create_directory_symlink(icons, folder / "portable" / "icons");
  fs::create_directories(folder / "share" / "tollivar");
  fs::create_directory_symlink(icons / "hicolor", folder / "share" / "icons");
  fs::create_directories(folder / "none");
  // A file of the wrong size counts as missing.
  fs::create_directories(folder / "wrong" / "icons" / "hicolor" / "32x32" / "apps");
  fs::copy_file(icons / "hicolor" / "16x16" / "apps" / "org.tollivar.Tollivar.png",
                folder / "wrong" / "icons" / "hicolor" / "32x32" / "apps" / "org.tollivar.Tollivar.png");
  for (const char* copy : {"portable", "share/tollivar", "none", "wrong", ""}) {
    SCOPED_TRACE(copy);
    const QIcon icon = GameIcon(*copy ? (folder / copy).string() : std::string());
    for (int size : kWindowIconSizes) {
      const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
      EXPECT_TRUE(shown == DrawIcon(size)) << size;
    }
  }
}

}  // namespace
