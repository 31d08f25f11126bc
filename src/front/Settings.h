#pragma once
// The settings file: the player's name and whether sound effects are on.
#include <string>
#include <string_view>

#include "core/Game.h"

// Longest name kept, in characters: what the name labels can show.
constexpr std::size_t kMaxNameLength = 20;

// The characters a name never holds, however it comes in (typed into the
// name box or read from a file): the comma and the control characters,
// which would split the data files' fields and lines, and the bidirectional
// overrides and isolates (U+202A to U+202E, U+2066 to U+2069), which would
// turn the labels' text around.
constexpr bool IsRefusedNameCharacter(char32_t c) {
  return c == U',' || c < 0x20 || c == 0x7F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
// The characters a name never starts with: a blank or a quotation mark.
constexpr bool IsRefusedFirstNameCharacter(char32_t c) { return c == U' ' || c == U'"'; }

struct Settings {
  std::string name;
  bool soundOn = true;
};

// Sets PlayerName and SoundOn from the settings file. A missing, unreadable
// or empty file gives an empty name and sound on.
void LoadSettings(Game& g);
// Writes PlayerName and SoundOn to the settings file (atomically).
void SaveSettings(Game& g);
// The name as the game keeps it, so that it survives both data files and
// reads back the same: every IsRefusedNameCharacter dropped, blanks
// trimmed, leading quotation marks dropped, at most kMaxNameLength
// characters (UTF-8 sequences are kept whole).
std::string CleanPlayerName(std::string_view typed);

// The settings file's exact bytes: "[name]", two tabs, the name, CR LF,
// "[sound]", two tabs, "on"/"off", CR LF, CR LF.
std::string FormatSettingsFile(const Settings& s);
// Reads the two fields of a settings file. The name comes back as stored
// (not cleaned); sound is on only for the exact value "on".
Settings ParseSettingsFile(std::string_view text);
