#pragma once
// What the game remembers for the player beyond the name and the sound
// setting of dat/config.dat: kept in the platform's config file through
// QSettings (INI, Tollivar/Tollivar.conf in the XDG config folder), so the
// data files keep their bytes.
//
// The game never waits on this file and never writes where it does not
// belong. It reads the file only where it is a regular file (or a link to
// one), and writes it only where the path is absent, a regular file, or a
// link to a regular file of the user's; it gives up on the file's lock
// after a short wait. Whatever stands in the way, the game plays on with
// the settings it has in memory (defaults, where the file could not be
// read) and says so once in the developer log: settings that cannot be
// kept are never fatal, and never touch dat/.
#include <QString>

#include "ui/HintsRead.h"

class QVariant;

class PlayerSettings : public HintsRead {
 public:
  // `file`: the INI file to keep them in (tests); empty, the platform's
  // (see ConfigFile), and none at all where the user has no home.
  explicit PlayerSettings(const QString& file = {});

  // Nothing stood at the file's path when the program started: a
  // first-time player. Without a settings file every start is a first one.
  bool FirstStart() const { return firstStart_; }

  // How many of the first practice game's hints the player has dismissed.
  int PracticeHintsRead() const override { return hintsRead_; }
  void SetPracticeHintsRead(int count) override;

  // Whether a player with a screen reader hears the game's running
  // commentary (trains leaving and arriving, crashes, new towns, low
  // money); on until the player turns it off.
  bool AnnouncementsOn() const { return announcements_; }
  void SetAnnouncementsOn(bool on);

  // The file the settings are kept in; empty where there is none.
  const QString& FileName() const { return file_; }

  // The platform's settings file of the game: Tollivar/Tollivar.conf in
  // $XDG_CONFIG_HOME where that is an absolute path, else in .config of the
  // user's home ($HOME where absolute, else the password database's entry);
  // empty without a home.
  static QString ConfigFile();

  // How long a save waits for another copy's hold on the file's lock.
  static constexpr int kLockWaitMs = 300;

 private:
  // Writes `key` = `value` to the file where that is safe now; false where
  // it was not written.
  bool Save(const char* key, const QVariant& value);
  // The developer log's line, the first time the settings cannot be kept.
  void TellOnce(const char* why);

  QString file_;
  bool firstStart_ = false;
  // The file was there but could not be read: writing it would lose what
  // it holds, so the game keeps its settings in memory.
  bool unreadable_ = false;
  bool told_ = false;
  int hintsRead_ = 0;
  bool announcements_ = true;
};
