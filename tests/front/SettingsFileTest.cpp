// The settings file: its exact bytes, what a hand-edited or foreign file
// reads as, the player's name as kept, and a save cut short by a full disk.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FakeScreen.h"
#include "NameRuleSweep.h"
#include "TestFiles.h"
#include "front/Settings.h"

TEST(Settings, WritesExactBytesAndReadsThemBack) {
  struct Case {
    const char* name;
    bool soundOn;
    std::string bytes;
  };
  const Case cases[] = {
      {"Ann", true, "[name]\t\tAnn\r\n[sound]\t\ton\r\n\r\n"},
      {"", false, "[name]\t\t\r\n[sound]\t\toff\r\n\r\n"},
  };
  EXPECT_EQ(cases[0].bytes.size(), 28u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGame fg;
    fg.state().PlayerName = c.name;
    fg.state().SoundOn = c.soundOn;
    SaveSettings(fg.game);
    EXPECT_EQ(fg.Read("dat/config.dat"), c.bytes);

    FakeGame next;
    next.game.programFolder = fg.game.programFolder;
    next.state().SoundOn = !c.soundOn;
    next.state().PlayerName = "stale";
    LoadSettings(next.game);
    EXPECT_EQ(next.state().PlayerName, c.name);
    EXPECT_EQ(next.state().SoundOn, c.soundOn);
  }
}

TEST(Settings, ReadsNameAndSound) {
  struct Case {
    std::optional<std::string> file;  // nullopt: no file
    std::string name;
    bool soundOn;
  };
  const Case cases[] = {
      {std::nullopt, "", true},
      {std::string(), "", true},
      {"[name]\t\tAnn\r\n[sound]\t\tOn\r\n\r\n", "Ann", false},
      {"[name]\t\tAnn\r\n[sound]\t\tON\r\n\r\n", "Ann", false},
      {"[name]\t\tAnn\r\n[sound]\t\toff\r\n\r\n", "Ann", false},
      {"[name]\t\tAnn\n[sound]\t\ton\n", "Ann", true},
      {" \t[name]\t\tAnn\r\n  [sound]\t\ton\r\n", "Ann", true},
      {"[name]\t\t[name]\t\tBo\r\n[sound]\t\ton\r\n", "Bo", true},
      // A comma ends the first field; the second starts after it.
      {"[name]\t\tA,on\r\n[sound]\t\toff\r\n", "A", true},
      // A hand-edited name is kept as the game keeps typed names.
      {"[name]\t\t\"Ann  \r\n[sound]\t\ton\r\n", "Ann", true},
      // Bytes that are not UTF-8 are read in the Western single-byte code.
      {"\x01\xff[name]\x7f\t\tZ\r\n", "\xc3\xbf[name]Z", false},
      {"[name]\t\tJos\xe9\r\n[sound]\t\ton\r\n\r\n", "Jos\xc3\xa9", true},
      {"[name]\t\tJos\xc3\xa9\r\n[sound]\t\ton\r\n\r\n", "Jos\xc3\xa9", true},
      {"[name]\t\t\x80\x9f\r\n[sound]\t\ton\r\n\r\n", "\xe2\x82\xac\xc5\xb8", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.value_or("(missing)"));
    FakeGame fg;
    if (c.file) fg.Write("dat/config.dat", *c.file);
    LoadSettings(fg.game);
    EXPECT_EQ(fg.state().PlayerName, c.name);
    EXPECT_EQ(fg.state().SoundOn, c.soundOn);
  }
}

TEST(Settings, CleanPlayerNameKeepsWhatBothFilesCarry) {
  struct Case {
    std::string typed, kept;
  };
  const Case cases[] = {
      {"Ann", "Ann"},
      {"  Ann Lee  ", "Ann Lee"},
      {"Ann, Lee", "Ann Lee"},
      {"An\tn\r\n", "Ann"},
      {"\"\" Ann\"", "Ann\""},
      {"[name]\t\tBo", "[name]Bo"},
      {"", ""},
      {"   ", ""},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
      {"abcdefghijklmnopqrs ", "abcdefghijklmnopqrs"},
      // 19 letters then a two-byte character: kept whole as the twentieth.
      {"abcdefghijklmnopqrs\xc3\xabxyz", "abcdefghijklmnopqrs\xc3\xab"},
      // Direction overrides and isolates would turn the table's labels round.
      {"\xe2\x80\xae" "Ann", "Ann"},
      {"A\xe2\x80\xaann\xe2\x80\xac", "Ann"},
      {"\xe2\x81\xa6" "Bo\xe2\x81\xa9", "Bo"},
      {"Bo\xe2\x80\x8f", "Bo\xe2\x80\x8f"},  // a plain direction mark stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(CleanPlayerName(c.typed), c.kept);
  }
}

TEST(Settings, RefusedNameCharactersAreCommasControlsAndDirectionOverrides) {
  struct Case {
    char32_t c;
    bool refused, refusedFirst;
  };
  const Case cases[] = {
      {0x00, true, false},      {U'\t', true, false},     {U'\r', true, false},     {0x1F, true, false},
      {U' ', false, true},      {U'"', false, true},      {U',', true, false},      {U'.', false, false},
      {U'A', false, false},     {0x7E, false, false},     {0x7F, true, false},      {0x80, false, false},
      {0x85, false, false},     {0x200F, false, false},   {0x2029, false, false},   {0x202A, true, false},
      {0x202E, true, false},    {0x202F, false, false},   {0x2065, false, false},   {0x2066, true, false},
      {0x2069, true, false},    {0x206A, false, false},   {0xFF0C, false, false},   {0x1F682, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<uint32_t>(c.c));
    EXPECT_EQ(IsRefusedNameCharacter(c.c), c.refused);
    EXPECT_EQ(IsRefusedFirstNameCharacter(c.c), c.refusedFirst);
  }
}

// The characters of every plane, each between two letters: the cleaned name
// loses exactly the refused ones (the name box refuses them by the same
// rule), and keeps every other whole.
TEST(Settings, CleanPlayerNameDropsEveryRefusedCharacterAndNoOther) {
  auto utf8 = [](char32_t c) {
    std::string s;
    if (c < 0x80) {
      s += static_cast<char>(c);
    } else if (c < 0x800) {
      s += static_cast<char>(0xC0 | c >> 6);
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      s += static_cast<char>(0xE0 | c >> 12);
      s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | c >> 18);
      s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
  };
  const int dropped = SweepNameCharacters(0x10FFFF, [&](char32_t c) {
    const std::string typed = "a" + utf8(c) + "b";
    const std::string name = CleanPlayerName(typed);
    return name == "ab" ? NameOutcome::kDropped : name == typed ? NameOutcome::kKept : NameOutcome::kOther;
  });
  EXPECT_EQ(dropped, kRefusedNameCharacters);
}

// Bytes that spell no character in UTF-8 are kept as they are: none of them
// is taken for a refused character.
TEST(Settings, CleanPlayerNameKeepsMalformedBytes) {
  const std::string cases[] = {
      "A\xc0\xac" "B",          // an overlong comma
      "A\xc0\x89" "B",          // an overlong tab
      "A\xe0\x80\xac" "B",      // a three-byte overlong comma
      "A\xe2\x80" "B",          // an override cut short
      "A\x80\xae" "B",          // an override's tail without its lead
      "A\xed\xa0\x80" "B",      // half of a surrogate pair
      "A\xf4\x90\x80\x80" "B",  // beyond U+10FFFF
      "A\xff\xfe" "B",
  };
  for (const std::string& typed : cases) {
    SCOPED_TRACE(testing::PrintToString(typed));
    EXPECT_EQ(CleanPlayerName(typed), typed);
  }
}

// A disk that fills up during a save: the old file stays whole and no
// temporary file is left. The file size limit stands in for the full disk.
TEST(Settings, FailedSaveLeavesOldFileWhole) {
  FakeGame fg;
  const std::string old = "[name]\t\tOld\r\n[sound]\t\toff\r\n\r\n";
  fg.Write("dat/config.dat", old);

  fg.state().PlayerName = "A much longer name";
  fg.state().SoundOn = true;
  {
    FileSizeLimit full(10);
    SaveSettings(fg.game);
  }

  EXPECT_EQ(fg.Read("dat/config.dat"), old);
  EXPECT_EQ(FilesIn(fg.folder() / "dat"), 1);
  EXPECT_EQ(fg.screen.notices.size(), 1u);

  SaveSettings(fg.game);
  EXPECT_EQ(fg.Read("dat/config.dat"), "[name]\t\tA much longer name\r\n[sound]\t\ton\r\n\r\n");
}
