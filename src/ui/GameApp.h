#pragma once
// The running program: the game state, the screen, the sound output, and
// the first main window with its new-game sequence.
#include <memory>
#include <string>

#include "core/Game.h"
#include "ui/QtScreen.h"

class SoundEffects;

class GameApp {
 public:
  // programFolder: where pic/, wav/, doc/ and the shipped dat/ lie (empty:
  // unknown); playerFolder: whose dat/ holds the player's files (empty: the
  // program folder's own). Both are the file system's bytes.
  explicit GameApp(std::string programFolder, std::string playerFolder = {});
  ~GameApp();

  // Opens the main window, whose new-game sequence opens the front screen;
  // then tells the player if the program's folder is unknown.
  void Start();

  Game& game() { return game_; }
  QtScreen& screen() { return *screen_; }

 private:
  // What an unknown program folder means for the player, and where the
  // player's files are kept, if anywhere.
  void TellProgramFolderUnknown();

  Game game_;
  std::unique_ptr<QtScreen> screen_;
  std::unique_ptr<SoundEffects> sound_;
};
