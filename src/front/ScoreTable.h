#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "core/ScoreColumns.h"
#include "core/ScoreEntry.h"

// Rows 1..10 of the table; element 0 is never used.
using ScoreRows = std::array<ScoreEntry, kScoreRows + 1>;

// Enters the final Score when it qualifies: "chacha", rows below move down
// (their nr one higher), the old row 10 drops out, the new row gets
// PlayerName, Score and today's date. Place becomes the row, or 0.
void EnterScore(Game& g);

// Replaces ScoreTable with the score file; a missing, short, malformed or
// binary file gives the fresh default table instead. Such a file is copied
// to "score.dat.bad" first; when that copy cannot be made the file is held
// (Game::scoreFileHeld). The player is told once of either.
void LoadScores(Game& g);
// Writes ScoreTable to the score file, replacing it whole (atomically);
// nothing while the file is held.
void SaveScores(Game& g);

// Creates and fills the ten display rows of the front screen (hidden), and
// highlights the row of Place in black.
void FillScoreTable(Game& g);

// The table of a first run, or of a score file that cannot be read.
ScoreRows DefaultScoreTable();

// The score file's exact bytes: header, empty line, ten rows, CR LF ends.
std::string FormatScoreFile(const ScoreRows& rows);
// Reads a score file's bytes into rows 1..10. False (rows untouched) unless
// the text holds the two leading lines and ten rows of six fields each, with
// 16-bit numbers and a name free of control characters.
bool ParseScoreFile(std::string_view text, ScoreRows& rows);

// Texts of the four labels of display row r.
std::string PlaceCaption(int row);
std::string PlayerCaption(const ScoreEntry& e);
std::string ScoreCaption(const ScoreEntry& e);
std::string DateCaption(const Wording& wording, const ScoreEntry& e);
