// Where the game finds its files and keeps the player's: a portable copy
// keeps them beside itself, an installed copy in the player's data folder,
// whatever bytes the folders' names hold; a copy that cannot find its own
// folder keeps them in the data folder too, and nothing anywhere else.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "TestFiles.h"
#include "app/ProgramPlaces.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}
using Names = std::vector<std::string>;

// Each test runs in a folder named in plain ASCII and again in one whose
// name is Latin-1 ("caf" and the byte E9), which is not UTF-8.
struct Places : ::testing::TestWithParam<const char*> {
  TempFolder temp;
  fs::path root = temp.path() / GetParam();
  std::string R(const char* relative) const { return (root / relative).string(); }
  void TearDown() override { EXPECT_EQ(Entries(temp.path()), Names{GetParam()}) << "nothing is made elsewhere"; }
};

TEST_P(Places, PortableCopyKeepsThePlayersFilesBesideItselfUntouched) {
  WriteFile(R("game/pic/pause0.gif"), "GIF");
  WriteFile(R("game/dat/score.dat"), "the player's scores");
  const ProgramPlaces places = FindProgramPlaces(R("game"), R("home/.local/share"));
  EXPECT_EQ(places.programFolder, R("game"));
  EXPECT_EQ(places.playerFolder, R("game"));
  EXPECT_EQ(ReadFile(R("game/dat/score.dat")), "the player's scores");
  EXPECT_EQ(Entries(R("game/dat")), Names{"score.dat"}) << "the write probe is gone";
  EXPECT_EQ(Entries(root), Names{"game"}) << "nothing is made in the data folder";
}

TEST_P(Places, PortableCopyWhoseDataCannotBeWrittenUsesThePlayersDataFolder) {
  WriteFile(R("game/pic/pause0.gif"), "GIF");
  WriteFile(R("game/dat"), "not a folder");  // nothing can be created in it, not even by root
  const ProgramPlaces places = FindProgramPlaces(R("game"), R("home/.local/share"));
  EXPECT_EQ(places.programFolder, R("game"));
  EXPECT_EQ(places.playerFolder, R("home/.local/share/tollivar"));
  EXPECT_TRUE(fs::is_directory(R("home/.local/share/tollivar/dat")));
}

TEST_P(Places, InstalledCopyReadsItsShareFolderAndSeedsThePlayersOnce) {
  WriteFile(R("usr/share/tollivar/pic/pause0.gif"), "GIF");
  WriteFile(R("usr/share/tollivar/dat/score.dat"), "shipped scores");
  WriteFile(R("usr/share/tollivar/dat/config.dat"), "shipped settings");
  fs::create_directories(R("usr/bin"));

  ProgramPlaces places = FindProgramPlaces(R("usr/bin"), R("home/.local/share"));
  EXPECT_EQ(places.programFolder, R("usr/share/tollivar"));
  EXPECT_EQ(places.playerFolder, R("home/.local/share/tollivar"));
  EXPECT_EQ(ReadFile(R("home/.local/share/tollivar/dat/score.dat")), "shipped scores");
  EXPECT_EQ(ReadFile(R("home/.local/share/tollivar/dat/config.dat")), "shipped settings");
  EXPECT_EQ(Entries(R("usr/share/tollivar/dat")), (Names{"config.dat", "score.dat"}))
      << "the installed folder is never written, even where it could be";

  // The next start keeps what the player has and restores only what is missing.
  WriteFile(R("home/.local/share/tollivar/dat/score.dat"), "the player's scores");
  fs::remove(R("home/.local/share/tollivar/dat/config.dat"));
  places = FindProgramPlaces(R("usr/bin"), R("home/.local/share"));
  EXPECT_EQ(ReadFile(R("home/.local/share/tollivar/dat/score.dat")), "the player's scores");
  EXPECT_EQ(ReadFile(R("home/.local/share/tollivar/dat/config.dat")), "shipped settings");
  EXPECT_EQ(Entries(root), (Names{"home", "usr"}));
}

// No path is taken from the root of the file system: the program's files
// are unknown, and the player's go to the data folder.
TEST_P(Places, UnknownExecutableFolderKeepsThePlayersFilesInTheDataFolder) {
  const ProgramPlaces places = FindProgramPlaces("", R("home/.local/share"));
  EXPECT_EQ(places.programFolder, "");
  EXPECT_EQ(places.playerFolder, R("home/.local/share/tollivar"));
  EXPECT_TRUE(fs::is_directory(R("home/.local/share/tollivar/dat")));
  EXPECT_EQ(Entries(R("home/.local/share/tollivar/dat")), Names{}) << "there is nothing to seed it with";
}

// Without a home there is no data folder (empty, or a relative path that
// would lead wherever the game was started): no player's folder either.
TEST_P(Places, UnknownDataFolderGivesNoPlayersFolder) {
  WriteFile(R("game/pic/pause0.gif"), "GIF");
  WriteFile(R("game/dat"), "not a folder");
  for (const char* data : {"", "relative/share"}) {
    const ProgramPlaces places = FindProgramPlaces(R("game"), data);
    EXPECT_EQ(places.programFolder, R("game")) << data;
    EXPECT_EQ(places.playerFolder, "") << data;
  }
  EXPECT_FALSE(fs::exists("relative")) << "nothing is made in the working folder";
}

INSTANTIATE_TEST_SUITE_P(FolderNames, Places, ::testing::Values("plain", "caf\xe9"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Ascii" : "Latin1"); });

// The data and config folders from the environment's bytes, as the
// desktop's base directory rules give them: a relative path in a variable
// counts as unset, and without $HOME the password database names the home
// (never the file system's root).
TEST(UserFolders, FollowTheEnvironment) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::string folder;  // "~": the home folder of the user's password entry; "*": the folder's own in a home
  };
  const Case cases[] = {
      {"/x/d\xe9j\xe0", "/home/ann", "/x/d\xe9j\xe0"},
      {"relative/data", "/home/caf\xe9", "/home/caf\xe9*"},
      {std::nullopt, "/home/ann", "/home/ann*"},
      {"", "", "~*"},
      {std::nullopt, std::nullopt, "~*"},
      {std::nullopt, "relative/home", "~*"},
  };
  const struct {
    const char* variable;
    std::string (*folder)();
    std::string inHome;
  } kFolders[] = {{"XDG_DATA_HOME", UserDataFolder, "/.local/share"}, {"XDG_CONFIG_HOME", UserConfigFolder, "/.config"}};
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  for (const auto& kind : kFolders) {
    std::optional<std::string> saved[2];
    const char* names[2] = {kind.variable, "HOME"};
    for (int k = 0; k < 2; ++k)
      if (const char* v = std::getenv(names[k])) saved[k] = v;
    auto set = [&](int k, const std::optional<std::string>& value) {
      if (value) ::setenv(names[k], value->c_str(), 1);
      else ::unsetenv(names[k]);
    };
    for (const Case& c : cases) {
      set(0, c.xdg);
      set(1, c.home);
      std::string want = c.folder[0] == '~' ? user->pw_dir + c.folder.substr(1) : c.folder;
      if (want.ends_with('*')) want = want.substr(0, want.size() - 1) + kind.inHome;
      EXPECT_EQ(kind.folder(), want) << kind.variable << " " << c.xdg.value_or("(unset)") << " "
                                     << c.home.value_or("(unset)");
    }
    for (int k = 0; k < 2; ++k) set(k, saved[k]);
  }
}

}  // namespace
