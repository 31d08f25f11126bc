#pragma once
// Reading and writing the two small data files in the player's folder (the
// score file and the settings file). Both are written whole, in binary mode,
// and replaced atomically so that a crash or a full disk during a save
// leaves the old file whole.
#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"

// Paths of the data files relative to the player's folder (Game::PlayerPath).
inline constexpr std::string_view kScoreFile = "dat/score.dat";
inline constexpr std::string_view kSettingsFile = "dat/config.dat";

// The whole content of a file, or nothing when it is missing, unreadable or
// far larger than any data file of the game can be.
std::optional<std::string> ReadDataFile(const std::string& path);

// Writes bytes to a temporary file in the same folder, flushes it to disk and
// renames it over path. Creates the last folder of path when it is missing
// (never the program's folder itself). False when anything failed; the old
// file is then untouched and no temporary file is left behind.
bool WriteDataFileAtomically(const std::string& path, std::string_view bytes);

// Removes the temporary files that saves cut short left in `folder`/dat
// (only the game's own, and only stale ones: another copy of the game may be
// saving right now). An empty folder is an unknown one: nothing is removed.
void RemoveStaleTemporaryFiles(const std::string& folder);

// Whether a data file is there and not empty.
bool DataFileHoldsSomething(const Game& g, std::string_view relative);
// Copies a data file that cannot be read to "<file>.bad" beside it
// (replacing an older copy), before anything replaces it. True only when
// the whole copy is on disk; false (the older copy, if any, untouched) when
// the file cannot be read, "<file>.bad" is a folder, or the disk is full.
bool KeepDamagedFile(Game& g, std::string_view relative);

// Writes a data file of the player's folder. When it cannot be written the
// player is told once per run that scores and settings cannot be saved; the
// game goes on either way.
void SaveDataFile(Game& g, std::string_view relative, std::string_view bytes);
