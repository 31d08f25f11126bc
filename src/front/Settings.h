#pragma once
// The settings file: the player's name and whether sound effects are on.
#include <string>
#include <string_view>

#include "core/Game.h"

// Longest name kept, in characters: what the name labels can show.
constexpr std::size_t kMaxNameLength = 20;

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
// reads back the same: commas, control characters (tab, CR, LF, ...) and
// bidirectional overrides and isolates dropped, blanks trimmed, leading
// quotation marks dropped, at most kMaxNameLength characters (UTF-8
// sequences are kept whole).
std::string CleanPlayerName(std::string_view typed);

// The settings file's exact bytes: "[name]", two tabs, the name, CR LF,
// "[sound]", two tabs, "on"/"off", CR LF, CR LF.
std::string FormatSettingsFile(const Settings& s);
// Reads the two fields of a settings file. The name comes back as stored
// (not cleaned); sound is on only for the exact value "on".
Settings ParseSettingsFile(std::string_view text);
