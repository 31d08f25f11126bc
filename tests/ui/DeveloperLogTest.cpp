// The developer log: a line in the game's logging category at each
// fallback, naming the file, shown only when asked for; a start with every
// file in place says nothing.
#include <filesystem>

#include "LogLines.h"
#include "TestFiles.h"
#include "UiFixture.h"
#include "app/ProgramPlaces.h"

namespace fs = std::filesystem;

namespace {

struct DeveloperLog : UiFixture {
  // The program folder as shipped: pictures, sounds, guide and data files.
  void PutShippedDataFiles() {
    for (const char* file : {"dat/score.dat", "dat/config.dat"})
      WriteFile(fs::path(Folder()) / file, ReadFile(fs::path(TOLLIVAR_BIN_DIR) / file));
  }
  // Replaces the program's folder `sub` (a link to the build's) by an empty one.
  void Empty(const char* sub) {
    fs::remove(fs::path(Folder()) / sub);
    fs::create_directory(fs::path(Folder()) / sub);
  }
};

TEST_F(DeveloperLog, AStartWithEveryFileInPlaceSaysNothing) {
  PutShippedDataFiles();
  LogLines log("tollivar.*=true");
  StartGame();
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  game().Play("horn");
  QTest::qWait(50);
  EXPECT_TRUE(log.lines.empty()) << log.Joined();
}

TEST_F(DeveloperLog, EachFallbackSaysWhichFileAndWhy) {
  PutShippedDataFiles();
  Empty("pic");
  Empty("wav");
  WriteFile(fs::path(Folder()) / "dat/score.dat", "not a table of scores");
  {
    LogLines quiet("");  // the categories' own level: quiet
    StartGame();
    game().Play("horn");
    EXPECT_TRUE(quiet.lines.empty()) << quiet.Joined();
  }
  WriteFile(fs::path(Folder()) / "dat/score.dat", "not a table of scores");
  LogLines log("tollivar.*=true");
  StartGame();
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  game().Play("horn");
  EXPECT_TRUE(log.Has("tollivar.pictures", Folder() + "/pic/pause0.gif")) << log.Joined();
  EXPECT_TRUE(log.Has("tollivar.pictures", Folder() + "/pic/town/")) << log.Joined();
  EXPECT_TRUE(log.Has("tollivar.sound", Folder() + "/wav/horn.wav")) << log.Joined();
  EXPECT_TRUE(log.Has("tollivar.files", Folder() + "/dat/score.dat")) << log.Joined();

  // A copy whose dat/ cannot be written keeps the player's files elsewhere.
  WriteFile(fs::path(Folder()) / "copy/dat", "a file where a folder should be");
  FindProgramPlaces(Folder() + "/copy", Folder() + "/data");
  EXPECT_TRUE(log.Has("tollivar.platform", Folder() + "/copy")) << log.Joined();
}

}  // namespace
