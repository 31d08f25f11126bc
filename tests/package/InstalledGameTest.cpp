// The game as the Debian package installs it, unpacked into a read-only
// tree: it runs from there on a desktop of its own, keeps the player's
// scores and settings in the player's data folder, and reads them back on
// the next start.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameOnDesktop.h"
#include "TestFiles.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

const fs::path kRoot(TOLLIVAR_PACKAGE_ROOT);

std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

class InstalledGame : public GameOnDesktop {
 protected:
  fs::path PrepareProgram(const fs::path&) override { return kRoot / "usr/games/tollivar"; }
};

TEST_F(InstalledGame, KeepsScoresInThePlayersDataFolderAndReadsThemBack) {
  const std::vector<std::string> installed = FilesUnder(kRoot);
  const fs::path data = folder() / "home/data/tollivar/dat";

  // First start: the defaults are copied into the player's data folder.
  ASSERT_TRUE(SettledWindow(kFrontSize)) << "the front screen did not appear";
  EXPECT_EQ(ReadFile(data / "score.dat"), ReadFile(kRoot / "usr/share/tollivar/dat/score.dat"));
  Type("Ivy");
  PressKey("Return");
  ASSERT_TRUE(WaitFor([&] { return !ClientOfSize(kFrontSize); })) << "Enter did not press Play";
  ClickInMain(kVersion.center());
  PressKey("q", true);
  ASSERT_NE(WaitForGameToEnd().find("exited with status 0"), std::string::npos) << "Ctrl+Q did not end the game";
  EXPECT_EQ(ReadFile(data / "config.dat"), "[name]\t\tIvy\r\n[sound]\t\ton\r\n\r\n");
  EXPECT_FALSE(ReadFile(data / "score.dat").empty());

  // Next start: the name comes back from the data folder into the name box,
  // and Play and quitting keep it.
  StartGame();
  ASSERT_TRUE(SettledWindow(kFrontSize)) << "the front screen did not appear again";
  PressKey("Return");
  ASSERT_TRUE(WaitFor([&] { return !ClientOfSize(kFrontSize); }));
  ClickInMain(kVersion.center());
  PressKey("q", true);
  ASSERT_NE(WaitForGameToEnd().find("exited with status 0"), std::string::npos);
  EXPECT_EQ(ReadFile(data / "config.dat"), "[name]\t\tIvy\r\n[sound]\t\ton\r\n\r\n") << "the name was not read back";

  EXPECT_EQ(FilesUnder(kRoot), installed) << "the game wrote into its installed folder";
}
