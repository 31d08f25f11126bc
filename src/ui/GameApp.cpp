/*
 * Connects the game state to Qt's date and clock, a Qt screen and the sound effects; Start then
 * clears stale temporary files, builds the main window and begins the new-game sequence.
 */
#include "ui/GameApp.h"

#include <QDate>
#include <QTime>

#include "front/DataFile.h"
#include "game/Flow.h"
#include "sound/SoundEffects.h"

GameApp::GameApp(std::string programFolder) {
  game_.programFolder = std::move(programFolder);
  game_.today = [] {
    const QDate d = QDate::currentDate();
    return Date{d.day(), d.month(), d.year()};
  };
  // Whole seconds since midnight, truncated: 12:00:01.999 gives 43201.
  game_.secondsSinceMidnight = [] { return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 1000); };
  screen_ = std::make_unique<QtScreen>(game_);
  sound_ = std::make_unique<SoundEffects>(game_.programFolder, &game_.state.SoundOn);
  game_.screen = screen_.get();
  game_.sound = sound_.get();
}

GameApp::~GameApp() {
  // Windows go before the sound output and the state they refer to.
  screen_.reset();
  // Cleared so the game holds no pointer to the destroyed screen.
  game_.screen = nullptr;
}

void GameApp::Start() {
  RemoveStaleTemporaryFiles(game_.programFolder);
  screen_->BuildMainWindow();
  NewGameSequence(game_);
}
