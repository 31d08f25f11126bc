/*
 * Keeps the table of best scores: reads it from the score file or falls back to a built-in table,
 * enters a finished game's score, writes the file and fills the front screen's rows. The file
 * holds a header line, a blank line and one comma-separated row per place; FormatScoreFile writes
 * that layout and ParseScoreFile reads it back. LoadScores sets scoreFileHeld, which stops
 * SaveScores from writing over a file it could neither read nor copy aside.
 */
#include "front/ScoreTable.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "core/DeveloperLog.h"
#include "core/Money.h"
#include "core/MonthNames.h"
#include "front/DataFile.h"
#include "front/FileText.h"

namespace {
// Drops blanks and tabs on both sides.
std::string_view TrimField(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Blanks around the number are dropped first, so a year written as " 2024 " reads back as 2024;
// anything else after the digits, or a value outside int16_t, fails.
bool ParseInt16(std::string_view s, int16_t& out) {
  s = TrimField(s);
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return false;
  if (value < -32768 || value > 32767) return false;
  out = static_cast<int16_t>(value);
  return true;
}

bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes from 0x80 up are not controls here, because they belong to UTF-8 or Windows-1252 names.
  return u < 0x20 || u == 0x7F;
}

// Splits into lines at LF; a CR before the LF belongs to the line end.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // A final LF adds no empty line, while a blank line in the middle is kept, as the file's
    // second line needs.
    if (lf == std::string_view::npos) break;
    text.remove_prefix(lf + 1);
  }
  return lines;
}

bool ParseRow(std::string_view line, ScoreEntry& e) {
  std::string_view fields[6];
  int n = 0;
  while (true) {
    std::size_t comma = line.find(',');
    // Stops at a seventh field, and together with the check below this means a row needs exactly
    // six fields.
    if (n == 6) return false;  // more than six fields
    fields[n++] = line.substr(0, comma);
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  if (n != 6) return false;
  const std::string_view name = TrimField(fields[1]);
  for (char c : name)
    if (IsControl(c)) return false;
  ScoreEntry r;
  r.name = NameFromFile(name);
  if (!ParseInt16(fields[0], r.nr) || !ParseInt16(fields[2], r.score) || !ParseInt16(fields[3], r.d) ||
      !ParseInt16(fields[4], r.m) || !ParseInt16(fields[5], r.y))
    return false;
  // e is written only when every field parsed.
  e = std::move(r);
  return true;
}
}  // namespace

void EnterScore(Game& g) {
  GameState& s = g.state;
  const int16_t row = WhichPlace(s);
  if (row != 0) {
    g.Play("chacha");
    // Rows below the new place move down one, bottom first so none is overwritten, and the last
    // row drops out: entering at row 3 moves row 9 to 10 and so on up to row 3 to 4.
    for (int r = kScoreRows; r >= row + 1; --r) {
      s.ScoreTable[r] = s.ScoreTable[r - 1];
      s.ScoreTable[r].nr = static_cast<int16_t>(s.ScoreTable[r].nr + 1);
    }
    const Date today = g.today ? g.today() : Date{};
    ScoreEntry& e = s.ScoreTable[row];
    e.name = s.PlayerName;
    e.score = s.Score;
    e.d = static_cast<int16_t>(today.day);
    e.m = static_cast<int16_t>(today.month);
    e.y = static_cast<int16_t>(today.year);
  }
  // Place is 0 when the score earned no row, and FillScoreTable then highlights nothing.
  s.Place = row;
}

ScoreRows DefaultScoreTable() {
  struct Seed {
    const char* name;
    int16_t score, d, m, y;
  };
  static constexpr Seed kSeeds[kScoreRows] = {
      {"Rosa", 400, 14, 3, 2024}, {"Tom", 360, 2, 5, 2024},  {"Ivy", 320, 21, 6, 2024},
      {"Max", 280, 9, 8, 2024},   {"Lena", 240, 30, 9, 2024}, {"Otto", 200, 11, 11, 2024},
      {"June", 160, 6, 1, 2025},  {"Finn", 120, 17, 2, 2025}, {"Mila", 80, 28, 3, 2025},
      {"Ed", 40, 4, 4, 2025},
  };
  ScoreRows rows{};
  for (int r = 1; r <= kScoreRows; ++r) {
    const Seed& s = kSeeds[r - 1];
    rows[r] = ScoreEntry{static_cast<int16_t>(r), s.name, s.score, s.d, s.m, s.y};
  }
  return rows;
}

std::string FormatScoreFile(const ScoreRows& rows) {
  std::string out = "nr\tname\t\tscore\td\tm\ty\r\n\r\n";
  for (int r = 1; r <= kScoreRows; ++r) {
    const ScoreEntry& e = rows[r];
    out += std::to_string(e.nr) + ",\t" + e.name + ",\t\t" + std::to_string(e.score) + ",\t" +
           std::to_string(e.d) + ",\t" + std::to_string(e.m) + ",\t";
    // The year is written as a printed number: sign place, digits, blank.
    out += (e.y < 0 ? "-" : " ") + std::to_string(std::abs(static_cast<int>(e.y))) + " \r\n";
  }
  return out;
}

bool ParseScoreFile(std::string_view text, ScoreRows& rows) {
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() < 2 + kScoreRows) return false;
  // Parsed into a copy, so rows change only when every row parses.
  ScoreRows read = rows;
  for (int r = 1; r <= kScoreRows; ++r)
    if (!ParseRow(lines[1 + r], read[r])) return false;
  rows = std::move(read);
  return true;
}

namespace {
void TellOnce(Game& g, bool& told, const std::string& text) {
  // Without a screen nothing is shown and the flag stays unset, so a later call that has a screen
  // can still tell the player.
  if (told || !g.screen) return;
  told = true;
  g.desktop().Notice(text);
}
}  // namespace

void LoadScores(Game& g) {
  ScoreRows& rows = g.state.ScoreTable;
  const auto text = ReadDataFile(g.PlayerPath(kScoreFile));
  // Cleared on every load, so a file that reads again, or a copy that now succeeds, lifts the
  // hold.
  g.scoreFileHeld = false;
  if (text && ParseScoreFile(*text, rows)) return;
  rows = DefaultScoreTable();
  const std::string file = g.PlayerPath(kScoreFile);
  // A score file that is there but cannot be read would be replaced by the
  // usual table at the next save: its bytes are kept aside first, and where
  // they cannot be, the file is left alone.
  if (!DataFileHoldsSomething(g, kScoreFile)) {
    Log(LogTopic::DataFiles, "no score file (or an empty one), the usual table: " + file);
    return;
  }
  if (KeepDamagedFile(g, kScoreFile)) {
    Log(LogTopic::DataFiles, "score file cannot be read, the usual table; kept as .bad: " + file);
    TellOnce(g, g.toldScoreFileKept,
             Fill(g.Tr("ScoreFile", "Tollivar could not read its table of best scores (%1), so the usual table "
                                    "takes its place. The old file is kept as %1.bad."),
                  file));
    return;
  }
  // The file could be neither read nor copied, so SaveScores now skips saving and the file's bytes
  // stay as they are.
  g.scoreFileHeld = true;
  Log(LogTopic::DataFiles, "score file cannot be read, nor copied aside; left as it is and not saved: " + file);
  TellOnce(g, g.toldScoreFileHeld,
           Fill(g.Tr("ScoreFile", "Tollivar could not read its table of best scores (%1), and could not keep a copy "
                                  "of it as %1.bad. So that nothing in it is lost, the file stays as it is: you play "
                                  "with the usual table, but scores are not saved until that file is moved away or "
                                  "the disk has room."),
                file));
}

void SaveScores(Game& g) {
  if (g.scoreFileHeld) return;
  SaveDataFile(g, kScoreFile, FormatScoreFile(g.state.ScoreTable));
}

std::string PlaceCaption(int row) { return std::to_string(row) + "  "; }
std::string PlayerCaption(const ScoreEntry& e) { return "  " + e.name; }
std::string ScoreCaption(const ScoreEntry& e) { return std::to_string(e.score) + "  "; }
std::string DateCaption(const Wording& wording, const ScoreEntry& e) {
  return std::to_string(e.d) + " " + MonthName(wording, e.m) + " " + std::to_string(e.y) + "  ";
}

void FillScoreTable(Game& g) {
  const GameState& s = g.state;
  FrontView& ui = g.front();
  for (int r = 1; r <= kScoreRows; ++r) {
    const ScoreEntry& e = s.ScoreTable[r];
    const std::string texts[] = {PlaceCaption(r), PlayerCaption(e), ScoreCaption(e), DateCaption(g.texts(), e)};
    for (int c = 0; c < 4; ++c) {
      const ScoreColumn& column = kScoreColumns[c];
      ui.CreateElement(column.control, r);
      // Row r sits at kScoreRowTop + kScoreRowPitch * r, so row 1 already lies one pitch below
      // kScoreRowTop.
      ui.Move(column.control, r, column.left, kScoreRowTop + kScoreRowPitch * r);
      ui.SetText(column.control, r, texts[c]);
    }
  }
  // The player's own row gets a black background; a Place of 0 or above kScoreRows marks nothing.
  if (s.Place >= 1 && s.Place <= kScoreRows)
    for (const ScoreColumn& c : kScoreColumns) ui.SetBackColour(c.control, s.Place, colours::kBlack);
}
