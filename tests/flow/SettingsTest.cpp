// The player's name taken from the name box: what both data files keep of
// it, and saving into a folder that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FakeScreen.h"
#include "TestFiles.h"
#include "flow/FrontButtons.h"
#include "front/ScoreTable.h"
#include "front/Settings.h"

namespace fs = std::filesystem;

// A typed name with every troublesome character ends up as one name that
// both files carry and give back unchanged.
TEST(Settings, TakenNameSurvivesBothFiles) {
  FakeGame fg;
  fg.state().SoundOn = true;
  fg.screen.F(FrontControl::txtName).text = " \"Ann,\tLee\r\n ";
  TakePlayerName(fg.game);
  EXPECT_EQ(fg.state().PlayerName, "AnnLee");
  EXPECT_EQ(fg.screen.M(MainControl::lblName).text, "AnnLee");
  EXPECT_EQ(fg.Read("dat/config.dat"), "[name]\t\tAnnLee\r\n[sound]\t\ton\r\n\r\n");

  fg.state().ScoreTable = DefaultScoreTable();
  fg.state().Score = 30000;
  EnterScore(fg.game);
  SaveScores(fg.game);

  FakeGame next;
  next.game.programFolder = fg.game.programFolder;
  LoadSettings(next.game);
  LoadScores(next.game);
  EXPECT_EQ(next.state().PlayerName, "AnnLee");
  EXPECT_EQ(next.state().ScoreTable[1].name, "AnnLee");
  EXPECT_EQ(next.state().ScoreTable, fg.state().ScoreTable);
}

TEST(Settings, UnwritableFolderIsToldOnceAndPlayGoesOn) {
  struct Case {
    const char* what;
    void (*prepare)(const fs::path& folder);
    std::string programFolder;  // relative to the fake game's folder
  };
  const Case cases[] = {
      // The program's "folder" is a file: dat/ cannot be made (even by root).
      {"folder is a file", [](const fs::path& f) { WriteFile(f / "prog", "x"); }, "prog"},
      // Both data files are folders: nothing can be renamed over them.
      {"files are folders",
       [](const fs::path& f) {
         fs::create_directories(f / "dat/score.dat/x");
         fs::create_directories(f / "dat/config.dat/x");
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeGame fg;
    c.prepare(fg.folder());
    fg.game.programFolder = (fg.folder() / c.programFolder).string();
    if (fg.game.programFolder.back() == '/') fg.game.programFolder.pop_back();
    fg.state().ScoreTable = DefaultScoreTable();
    SaveSettings(fg.game);
    SaveScores(fg.game);
    TakePlayerName(fg.game);
    ASSERT_EQ(fg.screen.notices.size(), 1u);
    EXPECT_NE(fg.screen.notices[0].find("cannot"), std::string::npos);
    if (fs::is_directory(fg.folder() / "dat")) {
      EXPECT_EQ(FilesIn(fg.folder() / "dat"), 2);  // no temp files left
    }
  }
}

// A name written in the Western single-byte code, in the settings file and
// in a score row, shows as written and comes back the same after the game
// saved both files (in UTF-8).
TEST(Settings, SingleByteNamesAreReadAsWrittenAndKept) {
  FakeGame fg;
  fg.Write("dat/config.dat", "[name]\t\tJos\xe9\r\n[sound]\t\ton\r\n\r\n");
  std::string scores = FormatScoreFile(DefaultScoreTable());
  scores.replace(scores.find("Tom"), 3, "Ren\xe9");
  fg.Write("dat/score.dat", scores);

  LoadSettings(fg.game);
  LoadScores(fg.game);
  EXPECT_EQ(fg.state().PlayerName, "Jos\xc3\xa9");
  EXPECT_EQ(fg.state().ScoreTable[2].name, "Ren\xc3\xa9");
  fg.screen.F(FrontControl::txtName).text = fg.state().PlayerName;  // as the name box shows it
  TakePlayerName(fg.game);
  SaveScores(fg.game);
  EXPECT_EQ(fg.Read("dat/config.dat"), "[name]\t\tJos\xc3\xa9\r\n[sound]\t\ton\r\n\r\n");

  FakeGame next;
  next.game.programFolder = fg.game.programFolder;
  LoadSettings(next.game);
  LoadScores(next.game);
  EXPECT_EQ(next.state().PlayerName, "Jos\xc3\xa9");
  EXPECT_EQ(next.state().ScoreTable, fg.state().ScoreTable);
  EXPECT_TRUE(next.screen.notices.empty());
}
