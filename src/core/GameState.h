#pragma once
// The record of the whole run: game-wide values and the fixed object tables.
// It outlives the windows; the new-game sequence resets the part of it that
// belongs to one game.
#include <array>
#include <cstdint>
#include <string>

#include "core/GameRecord.h"
#include "core/JunctionGrid.h"
#include "core/Random.h"
#include "core/ScoreEntry.h"
#include "core/Town.h"
#include "core/Train.h"

constexpr int kTownSlots = 6;
constexpr int kTrainSlots = 12;
constexpr int kCrashSlots = 32;
constexpr int kScoreRows = 10;

// Game modes: where the run stands between games.
inline constexpr int16_t kNoGameEndedYet = 0;
inline constexpr int16_t kBackFromGameOver = 1;  // Back pressed on the game-over view
inline constexpr int16_t kGameOver = 2;

struct GameState {
  int16_t Money = 0;
  int16_t Score = 0;
  int16_t Place = 0;
  std::string PlayerName;
  bool SoundOn = false;
  bool ClocksRunning = false;
  bool Paused = false;
  int16_t DepartTown = 0;
  int16_t DepartCountdown = 0;
  int16_t CalendarMonth = 0;
  int16_t CalendarYear = 0;
  bool RepairPending = false;
  int16_t GameMode = kNoGameEndedYet;
  int16_t SelectedPiece = 0;
  Cell HoverCell{0, 0};
  int16_t ScoreFlash = 0;
  // The game on the board has ended (EndGame) and no new game has been
  // prepared since: its clocks must not run again.
  bool GameEnded = false;
  // The game on the board is a practice game: it starts paused, the
  // palette works while it is paused, and its score enters no table. Set
  // by the flow when a game starts (Practice or Play).
  bool Practice = false;
  // The running (or last) game's losses and figures, told when it ends.
  GameRecord Record{};

  // Object tables are indexed from 1; element 0 is never used.
  std::array<Town, kTownSlots + 1> Towns{};
  std::array<Train, kTrainSlots + 1> Trains{};
  std::array<CrashSite, kCrashSlots + 1> CrashSites{};
  JunctionGrid Grid{};
  std::array<ScoreEntry, kScoreRows + 1> ScoreTable{};

  RandomSource Random;
};

// Whether a game stands on the board for the player to act on: running or
// paused, and not ended.
inline bool GameOnBoard(const GameState& s) { return !s.GameEnded && (s.ClocksRunning || s.Paused); }

// Uniform whole number in low..high (upper bound first): a single-precision
// draw r in [0, 1), then floor((high - low + 1) * r + low) in double precision.
int16_t RandomInt(GameState& state, int high, int low);
