// Saving the data files: what earlier runs left behind never blocks a save,
// and files that cannot be read are kept aside before they are replaced.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "FakeScreen.h"
#include "TestFiles.h"
#include "front/DataFile.h"
#include "front/ScoreTable.h"
#include "front/Settings.h"

namespace fs = std::filesystem;

namespace {

// A save cut short leaves "<file>.tmp..." behind; process ids repeat (after a
// reboot, in a container), so the names this very process would have chosen
// by its id must not stand in its way.
TEST(DataFile, LeftOverTemporaryFilesNeverBlockASave) {
  FakeGame fg;
  const std::string pid = std::to_string(::getpid());
  for (int n = 0; n < 2000; ++n) {
    fg.Write("dat/score.dat.tmp" + pid + "-" + std::to_string(n), "left over");
    fg.Write("dat/config.dat.tmp" + pid + "-" + std::to_string(n), "left over");
  }
  fg.state().ScoreTable = DefaultScoreTable();
  SaveScores(fg.game);
  fg.state().PlayerName = "Ann";
  fg.state().SoundOn = true;
  SaveSettings(fg.game);
  EXPECT_TRUE(fg.screen.notices.empty());
  EXPECT_EQ(fg.Read("dat/score.dat"), FormatScoreFile(DefaultScoreTable()));
  EXPECT_EQ(fg.Read("dat/config.dat"), "[name]\t\tAnn\r\n[sound]\t\ton\r\n\r\n");
}

// Only names that a save of the game gives its temporary file, for regular
// files a minute old: a player's own files named alike stay, and so does
// anything reached through a link.
TEST(DataFile, StaleTemporaryFilesOfOursAreRemoved) {
  TempFolder folder;
  const fs::path dat = folder.path() / "dat";
  const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  struct Planted {
    const char* name;
    bool old;
    bool removed;
  };
  const Planted planted[] = {
      {"score.dat.tmpA1b2C3", true, true},     {"config.dat.tmpQx81Zb", true, true},
      {"score.dat.bad.tmp9zZ0aB", true, true},  // a copy of a damaged file cut short
      {"score.dat.tmp4242-0", true, true},     {"config.dat.bad.tmp", true, true},  // earlier versions
      {"score.dat.tmpD4e5F6", false, false},   // a save under way in another copy of the game
      {"score.dat.tmp-notes", true, false},    {"config.dat.tmp.txt", true, false},
      {"score.dat.tmpl", true, false},         {"score.dat.tmp12-", true, false},
      {"config.dat.tmpA1b2C3D", true, false},  {"notes.dat.tmpA1b2C3", true, false},
      {"score.dat.bad", true, false},          {"notes.tmp", true, false},
      {"score.dat", true, false},
  };
  for (const Planted& p : planted) {
    WriteFile(dat / p.name, "x");
    if (p.old) fs::last_write_time(dat / p.name, anHourAgo);
  }
  // A link and a folder under names of ours.
  WriteFile(folder.path() / "elsewhere/letter.txt", "the player's letter");
  fs::last_write_time(folder.path() / "elsewhere/letter.txt", anHourAgo);
  fs::create_symlink(folder.path() / "elsewhere/letter.txt", dat / "score.dat.tmpLink01");
  fs::create_directory(dat / "config.dat.tmpFold01");
  fs::last_write_time(dat / "config.dat.tmpFold01", anHourAgo);
  // An unknown folder (empty) is no folder, not the working one.
  const fs::path working = fs::current_path();
  fs::current_path(folder.path());
  RemoveStaleTemporaryFiles("");
  fs::current_path(working);
  for (const Planted& p : planted) EXPECT_TRUE(fs::exists(dat / p.name)) << p.name;

  RemoveStaleTemporaryFiles(folder.str());
  for (const Planted& p : planted) EXPECT_EQ(fs::exists(dat / p.name), !p.removed) << p.name;
  EXPECT_TRUE(fs::is_symlink(dat / "score.dat.tmpLink01"));
  EXPECT_EQ(ReadFile(folder.path() / "elsewhere/letter.txt"), "the player's letter");
  EXPECT_TRUE(fs::is_directory(dat / "config.dat.tmpFold01"));
  RemoveStaleTemporaryFiles((folder.path() / "nowhere").string());  // no dat/ folder: nothing to do
}

// A game that does not know its folders names no file of them: never a
// path from the root of the file system, where the player's files would be
// written (and read) otherwise.
TEST(DataFile, UnknownFoldersNameNoFile) {
  struct Case {
    std::string program, player, programFile, playerFile;
  };
  const Case cases[] = {
      {"/opt/caf\xe9", "", "/opt/caf\xe9/pic/pause0.gif", "/opt/caf\xe9/dat/score.dat"},
      {"", "/home/ann/.local/share/tollivar", "", "/home/ann/.local/share/tollivar/dat/score.dat"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    Game g;
    g.programFolder = c.program;
    g.playerFolder = c.player;
    EXPECT_EQ(g.Path("pic/pause0.gif"), c.programFile);
    EXPECT_EQ(g.PlayerPath(kScoreFile), c.playerFile);
  }
}

// The settings file holds only the name worth keeping: one that is not a
// settings file is kept aside before the next save replaces it, silently.
TEST(DataFile, UnreadableSettingsFileIsKeptAside) {
  struct Case {
    const char* what;
    std::string file;
    bool kept;
  };
  const Case cases[] = {
      {"well formed", "[name]\t\tAnn\r\n[sound]\t\toff\r\n\r\n", false},
      {"LF line ends", "[name]\t\tAnn\n[sound]\t\ton\n", false},
      {"empty", "", false},
      {"noise", std::string("\x01\xff[name]\x7f\t\tZ\r\n"), true},
      {"one line", "[name]\t\tAnn", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeGame fg;
    fg.Write("dat/config.dat", c.file);
    LoadSettings(fg.game);
    EXPECT_EQ(fs::exists(fg.folder() / "dat/config.dat.bad"), c.kept);
    if (c.kept) {
      EXPECT_EQ(fg.Read("dat/config.dat.bad"), c.file);
    }
    EXPECT_TRUE(fg.screen.notices.empty());
  }
}

}  // namespace
