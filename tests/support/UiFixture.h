#pragma once
// A running game on real widgets (offscreen platform), in a program folder
// of its own: pictures and sounds come from the build, data files start
// absent so the defaults apply. A fixture may put the folders elsewhere
// (Places).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ProgramPlaces.h"
#include "ui/MainWindow.h"

// A message box as the player saw it before pressing OK.
struct SeenMessage {
  std::string text;
  QMessageBox::StandardButtons buttons;
};

// Presses OK on every message box that opens while `action` runs, and
// returns what they showed.
inline std::vector<SeenMessage> AnswerMessageBoxes(const std::function<void()>& action) {
  std::vector<SeenMessage> seen;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen.push_back({box->text().toStdString(), box->standardButtons()});
      box->accept();
    }
  });
  timer.start(5);
  action();
  return seen;
}

// Makes a window the active one, as the player's click on it does, and
// waits until the platform says so.
inline void Activate(QWidget* w) {
  w->activateWindow();
  w->raise();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    namespace fs = std::filesystem;
    const fs::path bin(TOLLIVAR_BIN_DIR);
    const ProgramPlaces places = Places();
    if (!places.programFolder.empty()) {
      fs::create_directories(places.programFolder);
      for (const char* sub : {"pic", "wav", "doc", "translations"})
        if (fs::exists(bin / sub)) fs::create_directory_symlink(bin / sub, fs::path(places.programFolder) / sub);
    }
    // A player who has started the game before, unless the test says not.
    if (!NewPlayer()) {
      QSettings settings(SettingsFile(), QSettings::IniFormat);
      settings.setValue("started", true);
    }
    StartGame();
  }
  void TearDown() override {
    app.reset();
    QApplication::processEvents();
  }

  // Starts the program in its places as they stand (again: the running one
  // ends first, so a test can put files in place for the next start).
  void StartGame() {
    app.reset();
    QApplication::processEvents();
    const ProgramPlaces places = Places();
    app = std::make_unique<GameApp>(places.programFolder, places.playerFolder, SettingsFile());
    app->game().keepSeed = true;
    app->game().state.Random.Seed(11);
    startMessages = AnswerMessages([this] {
      app->Start();
      QApplication::processEvents();
    });
  }

  // Play, as a click on it, with the main window active after it.
  void Play() {
    QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(state().ClocksRunning);
    Activate(main());
  }

  std::string Folder() const { return dir.path().toStdString(); }
  // The program folder (made, with the build's pictures, sounds and guide,
  // unless empty) and the player's folder (empty: the program folder).
  virtual ProgramPlaces Places() const { return {Folder(), {}}; }
  // Whether the player starts the game for the first time (no settings
  // file yet).
  virtual bool NewPlayer() const { return false; }
  // The file of the settings beyond dat/config.dat.
  QString SettingsFile() const { return settingsDir.filePath("Tollivar.conf"); }
  Game& game() { return app->game(); }
  GameState& state() { return app->game().state; }
  MainWindow* main() { return app->screen().mainWindow(); }
  FrontWindow* front() { return app->screen().frontWindow(); }
  template <typename T = QWidget>
  T* MainChild(const char* name) {
    return main() ? main()->findChild<T*>(name) : nullptr;
  }
  template <typename T = QWidget>
  T* FrontChild(const char* name) {
    return front() ? front()->findChild<T*>(name) : nullptr;
  }
  // Whether a shown board label other than `what` (an object name) lies
  // over a point of the main window: town names over the town pictures, for
  // instance.
  bool Covered(QPoint p, const std::string& what) {
    for (QLabel* l : main()->board()->findChildren<QLabel*>()) {
      if (l->isHidden() || l->objectName().toStdString() == what) continue;
      if (l->geometry().contains(p)) return true;
    }
    return false;
  }
  // Presses OK on every message box that opens while `action` runs, and
  // returns their texts.
  std::vector<std::string> AnswerMessages(const std::function<void()>& action) {
    std::vector<std::string> texts;
    for (const SeenMessage& m : AnswerMessageBoxes(action)) texts.push_back(m.text);
    return texts;
  }

  QTemporaryDir dir;
  QTemporaryDir settingsDir;
  std::unique_ptr<GameApp> app;
  // The texts of the message boxes that opened as the game started.
  std::vector<std::string> startMessages;
};
