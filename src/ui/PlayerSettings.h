#pragma once
// What the game remembers for the player beyond the name and the sound
// setting of dat/config.dat: kept in the platform's config file through
// QSettings (the game's organisation and application names), so the data
// files keep their bytes. A config file that cannot be read or written
// makes every start a first one, and nothing worse.
#include <QSettings>
#include <memory>

class PlayerSettings {
 public:
  // `file`: an INI file to keep them in (tests); empty, the platform's.
  explicit PlayerSettings(const QString& file = {});

  // No config file existed when the program started: a first-time player.
  bool FirstStart() const { return firstStart_; }

  // How many of the first practice game's hints the player has dismissed.
  int PracticeHintsRead() const;
  void SetPracticeHintsRead(int count);

 private:
  std::unique_ptr<QSettings> settings_;
  bool firstStart_ = false;
};
