#pragma once
// The running program: the game state, the screen, the sound output, and
// the first main window with its new-game sequence.
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

#include "app/PlayerSettings.h"
#include "core/Game.h"
#include "ui/PracticeHints.h"
#include "ui/QtScreen.h"

class SoundEffects;

class GameApp {
 public:
  // programFolder: where pic/, wav/, doc/ and the shipped dat/ lie (empty:
  // unknown); playerFolder: whose dat/ holds the player's files (empty: the
  // program folder's own). Both are the file system's bytes.
  // settingsFile: where the settings beyond dat/config.dat are kept (an
  // INI file, for tests); empty, the platform's config file of the game.
  explicit GameApp(std::string programFolder, std::string playerFolder = {}, const QString& settingsFile = {});
  ~GameApp();

  // Opens the main window, whose new-game sequence opens the front screen;
  // then tells the player if the program's folder is unknown.
  void Start();
  // The language chosen for the program (a translation's code, empty for
  // English): the guide opens in it where the program folder has it.
  void SpeakLanguage(const QString& language);

  // Brings the game's windows to the front, as another copy started with
  // the same player's folder asks: the front screen where it shows (it
  // stands above the main window), else the main window; shown again if
  // minimised, raised and activated. A paused game stays paused: only the
  // player resumes it.
  void BringToFront();

  Game& game() { return game_; }
  QtScreen& screen() { return *screen_; }
  PlayerSettings& settings() { return *settings_; }
  // The first practice game's hints on the main window, while any are due.
  PracticeHints* practiceHints() const { return hints_; }

 private:
  // What an unknown program folder means for the player, and where the
  // player's files are kept, if anywhere.
  void TellProgramFolderUnknown();
  // A practice game has started: its hints, where the player has not read
  // them all (or asked to see them `again`).
  void PracticeStarted(bool again);

  Game game_;
  std::unique_ptr<QtScreen> screen_;
  std::unique_ptr<SoundEffects> sound_;
  // While effects sound: asks the sound output now and then to rest once
  // they have all ended.
  QTimer silenceCheck_;
  std::unique_ptr<PlayerSettings> settings_;
  QPointer<PracticeHints> hints_;
};
