// The score table: the score file's exact bytes, reading broken files, the
// place a score takes and the display rows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "FakeScreen.h"
#include "TestFiles.h"
#include "core/Money.h"
#include "front/DataFile.h"
#include "front/ScoreTable.h"

namespace fs = std::filesystem;

namespace {
// Ann on top, then nine rows with falling scores; row 10 has a negative year.
ScoreRows SampleTable() {
  ScoreRows rows{};
  rows[1] = {1, "Ann", 1800, 25, 2, 2007};
  for (int r = 2; r <= 10; ++r)
    rows[r] = {static_cast<int16_t>(r), "P" + std::to_string(r), static_cast<int16_t>(1000 - 100 * r), 1, 12, 2008};
  rows[10].y = -5;
  return rows;
}
}  // namespace

TEST(ScoreFile, WritesExactBytesAndReadsThemBack) {
  const std::string text = FormatScoreFile(SampleTable());
  std::string expected = "nr\tname\t\tscore\td\tm\ty\r\n\r\n1,\tAnn,\t\t1800,\t25,\t2,\t 2007 \r\n";
  for (int r = 2; r <= 9; ++r)
    expected += std::to_string(r) + ",\tP" + std::to_string(r) + ",\t\t" + std::to_string(1000 - 100 * r) +
                ",\t1,\t12,\t 2008 \r\n";
  expected += "10,\tP10,\t\t0,\t1,\t12,\t-5 \r\n";
  EXPECT_EQ(text, expected);

  ScoreRows back{};
  ASSERT_TRUE(ParseScoreFile(text, back));
  EXPECT_EQ(back, SampleTable());
}

TEST(ScoreFile, BrokenFilesGiveTheDefaultTable) {
  const std::string good = FormatScoreFile(SampleTable());
  std::string fiveRows = good.substr(0, good.find("6,\t"));
  std::string letter = good;
  letter.replace(letter.find("1800"), 4, "18O0");
  std::string commaName = good;
  commaName.replace(commaName.find("Ann"), 3, "A,nn");
  std::string outOfRange = good;
  outOfRange.replace(outOfRange.find("1800"), 4, "40000");
  std::string noise;
  for (int i = 0; i < 600; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
  // LF line ends and extra blanks around fields still read.
  std::string lfAndBlanks = "nr name\n\n";
  for (int r = 1; r <= 10; ++r) lfAndBlanks += " 9 ,  Cy\t, 5 ,1,1,  2001\n";

  ScoreRows cy{};
  for (int r = 1; r <= 10; ++r) cy[r] = {9, "Cy", 5, 1, 1, 2001};
  const ScoreRows fresh = DefaultScoreTable();

  struct Case {
    const char* what;
    std::optional<std::string> file;  // nullopt: no file at all
    ScoreRows expected;
  };
  const Case cases[] = {
      {"missing", std::nullopt, fresh},
      {"empty", std::string(), fresh},
      {"header only", std::string("nr\tname\t\tscore\td\tm\ty\r\n\r\n"), fresh},
      {"five rows", fiveRows, fresh},
      {"letter in a score", letter, fresh},
      {"comma in a name", commaName, fresh},
      {"number beyond 16 bits", outOfRange, fresh},
      {"binary noise", noise, fresh},
      {"well formed", good, SampleTable()},
      {"LF ends and blanks", lfAndBlanks, cy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeGame fg;
    if (c.file) fg.Write("dat/score.dat", *c.file);
    LoadScores(fg.game);
    EXPECT_EQ(fg.state().ScoreTable, c.expected);
    // A file with something in it that cannot be read is kept aside, and
    // the player told; a missing or empty one has nothing to keep.
    const bool damaged = c.file && !c.file->empty() && c.expected == fresh;
    EXPECT_EQ(fs::exists(fg.folder() / "dat/score.dat.bad"), damaged);
    if (damaged) {
      EXPECT_EQ(fg.Read("dat/score.dat.bad"), *c.file);
    }
    EXPECT_EQ(fg.screen.notices.size(), damaged ? 1u : 0u);
  }
}

// Nine good rows and one bad one: the bytes are kept beside the file before
// the next save puts the usual table there, and the player hears of it once.
TEST(ScoreFile, DamagedFileIsKeptAsideBeforeTheDefaultsReplaceIt) {
  FakeGame fg;
  std::string damaged = FormatScoreFile(SampleTable());
  damaged.replace(damaged.find("1800"), 4, "18O0");
  fg.Write("dat/score.dat", damaged);
  fg.Write("dat/score.dat.bad", "an older copy");

  LoadScores(fg.game);
  ASSERT_EQ(fg.screen.notices.size(), 1u);
  EXPECT_NE(fg.screen.notices[0].find("score.dat.bad"), std::string::npos) << fg.screen.notices[0];
  EXPECT_EQ(fg.Read("dat/score.dat.bad"), damaged);

  LoadScores(fg.game);  // the game-over view reads the file again
  EnterScore(fg.game);
  SaveScores(fg.game);
  EXPECT_EQ(fg.screen.notices.size(), 1u) << "told once";
  EXPECT_EQ(fg.Read("dat/score.dat"), FormatScoreFile(DefaultScoreTable()));
  EXPECT_EQ(fg.Read("dat/score.dat.bad"), damaged);
}

// Where the damaged file cannot be copied (a folder in the way, a full
// disk), it is not replaced either: the game plays with the usual table
// and says once that scores are not saved; once the copy can be made, it
// is kept and the table is saved again.
TEST(ScoreFile, DamagedFileThatCannotBeKeptIsNotReplaced) {
  for (const bool folderInTheWay : {true, false}) {
    SCOPED_TRACE(folderInTheWay ? "a folder named score.dat.bad" : "a full disk");
    FakeGame fg;
    std::string damaged = FormatScoreFile(SampleTable());
    damaged.replace(damaged.find("1800"), 4, "18O0");
    const fs::path file = fg.folder() / "dat/score.dat", aside = fg.folder() / "dat/score.dat.bad";
    WriteFile(file, damaged);
    if (folderInTheWay) WriteFile(aside / "letter.txt", "the player's");
    std::optional<FileSizeLimit> full;
    if (!folderInTheWay) full.emplace(10);

    LoadScores(fg.game);
    EXPECT_EQ(fg.state().ScoreTable, DefaultScoreTable());
    ASSERT_EQ(fg.screen.notices.size(), 1u);
    EXPECT_EQ(fg.screen.notices[0].find("is kept as"), std::string::npos) << fg.screen.notices[0];
    EXPECT_NE(fg.screen.notices[0].find("not saved until"), std::string::npos) << fg.screen.notices[0];

    // The next game over reads, enters and saves again.
    LoadScores(fg.game);
    fg.state().Score = 5000;
    EnterScore(fg.game);
    full.reset();
    SaveScores(fg.game);
    EXPECT_EQ(ReadFile(file), damaged) << "the damaged file was replaced";
    EXPECT_EQ(fg.screen.notices.size(), 1u) << "told once";
    EXPECT_EQ(fs::is_directory(aside), folderInTheWay);
    EXPECT_EQ(FilesIn(fg.folder() / "dat"), folderInTheWay ? 2 : 1) << "a temporary file was left";

    // The player makes room: the copy is kept, and saves go on.
    if (folderInTheWay) fs::remove_all(aside);
    LoadScores(fg.game);
    EXPECT_EQ(ReadFile(aside), damaged);
    ASSERT_EQ(fg.screen.notices.size(), 2u);
    EXPECT_NE(fg.screen.notices[1].find("is kept as"), std::string::npos) << fg.screen.notices[1];
    SaveScores(fg.game);
    EXPECT_EQ(ReadFile(file), FormatScoreFile(DefaultScoreTable()));
  }
}

TEST(ScoreFile, DefaultTableIsTenFallingRows) {
  const ScoreRows rows = DefaultScoreTable();
  for (int r = 1; r <= 10; ++r) {
    EXPECT_EQ(rows[r].nr, r);
    EXPECT_FALSE(rows[r].name.empty());
    EXPECT_GT(rows[r].score, 0);
    if (r > 1) {
      EXPECT_LT(rows[r].score, rows[r - 1].score);
    }
  }
  ScoreRows back{};
  ASSERT_TRUE(ParseScoreFile(FormatScoreFile(rows), back));
  EXPECT_EQ(back, rows);
  // A broken file is replaced by the same table the game ships with.
  EXPECT_EQ(FormatScoreFile(rows), ReadFile(TOLLIVAR_SOURCE_DIR "/data/dat/score.dat"));
}

TEST(ScoreTable, EnterScoreTakesTheRowItBeats) {
  struct Case {
    int16_t score;
    int16_t place;
  };
  // Rows hold 1000, 900, ..., 100; row 5 holds 600, row 6 500.
  const Case cases[] = {{600, 6}, {601, 5}, {5000, 1}, {101, 10}, {100, 0}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    FakeGame fg;
    ScoreRows& t = fg.state().ScoreTable;
    for (int r = 1; r <= 10; ++r) t[r] = {static_cast<int16_t>(r), "P" + std::to_string(r),
                                          static_cast<int16_t>(1100 - 100 * r), 1, 1, 2000};
    const ScoreRows before = t;
    fg.state().Score = c.score;
    fg.state().PlayerName = "Ann";
    EXPECT_EQ(WhichPlace(fg.state()), c.place);

    EnterScore(fg.game);
    EXPECT_EQ(fg.state().Place, c.place);
    EXPECT_EQ(fg.sound.Count("chacha"), c.place ? 1 : 0);
    if (c.place == 0) {
      EXPECT_EQ(t, before);
      continue;
    }
    for (int r = 1; r < c.place; ++r) EXPECT_EQ(t[r], before[r]);
    EXPECT_EQ(t[c.place], (ScoreEntry{c.place, "Ann", c.score, 25, 2, 2007}));
    for (int r = c.place + 1; r <= 10; ++r) {
      ScoreEntry moved = before[r - 1];
      moved.nr = static_cast<int16_t>(moved.nr + 1);
      EXPECT_EQ(t[r], moved);
    }
  }
}

TEST(ScoreTable, FillShowsRowNumbersDatesAndThePlace) {
  FakeGame fg;
  // Stored nr values that are not 1..10; row 2 has a month beyond 12.
  std::string file = "nr\tname\t\tscore\td\tm\ty\r\n\r\n";
  for (int r = 1; r <= 10; ++r)
    file += "7,\tRow" + std::to_string(r) + ",\t\t" + std::to_string(200 - r) + ",\t5,\t" +
            (r == 2 ? "13" : "3") + ",\t 2008 \r\n";
  fg.Write("dat/score.dat", file);
  LoadScores(fg.game);
  fg.state().Place = 4;
  FillScoreTable(fg.game);

  auto& sc = fg.screen;
  for (int r = 1; r <= 10; ++r) {
    SCOPED_TRACE(r);
    const int top = 72 + 18 * r;
    EXPECT_EQ(sc.F(FrontControl::lblPlace, r).text, std::to_string(r) + "  ");
    EXPECT_EQ(sc.F(FrontControl::lblPlayer, r).text, "  Row" + std::to_string(r));
    EXPECT_EQ(sc.F(FrontControl::lblScore, r).text, std::to_string(200 - r) + "  ");
    EXPECT_EQ(sc.F(FrontControl::lblDate, r).text, r == 2 ? "5  2008  " : "5 Mar 2008  ");
    const std::pair<FrontControl, int> columns[] = {{FrontControl::lblPlace, 104},
                                                    {FrontControl::lblPlayer, 136},
                                                    {FrontControl::lblScore, 224},
                                                    {FrontControl::lblDate, 280}};
    for (auto [c, left] : columns) {
      const FakeControl& e = sc.F(c, r);
      EXPECT_EQ(e.left, left);
      EXPECT_EQ(e.top, top);
      EXPECT_FALSE(e.visible);
      EXPECT_EQ(e.backColour, r == 4 ? colours::kBlack : colours::kLabelBack);
    }
  }
}
