#pragma once
// Everything a rule routine may touch: the run's state and the outside world
// (screen, sound, program folder, today's date), all given from outside so
// tests can stand in for them.
#include <functional>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "core/Screen.h"
#include "core/Wording.h"

// Plays a named effect once; never fails towards its caller.
class SoundSink {
 public:
  virtual ~SoundSink() = default;
  virtual void PlaySoundEffect(std::string_view name) = 0;
};

struct Date {
  int day = 1;
  int month = 1;
  int year = 2000;
};

struct Game {
  GameState state;
  Screen* screen = nullptr;
  SoundSink* sound = nullptr;
  // The player's language; none: the texts as written (English).
  const Wording* wording = nullptr;
  // The folder holding the game's own files (pic/, wav/, doc/ and the
  // shipped dat/), as the file system's bytes; no trailing separator. Empty
  // when the program could not find it.
  std::string programFolder;
  // The folder whose dat/ holds the player's score and settings files: the
  // program folder for a portable copy, the player's data folder for an
  // installed one. Empty means the program folder.
  std::string playerFolder;
  // The player's guide within the program folder, in the player's language
  // where the folder has it.
  std::string guidePage = "doc/index.html";
  std::function<Date()> today;
  // Seconds since midnight, for seeding the generator at each new game.
  std::function<uint32_t()> secondsSinceMidnight;
  // Set when the sequence that seeds the generator should leave it alone
  // (tests that script or seed it themselves).
  bool keepSeed = false;
  // What the player has been told once in this run: that the data files
  // cannot be saved, that a damaged score file was kept aside, that it could
  // not be.
  bool toldCannotSave = false;
  bool toldScoreFileKept = false;
  bool toldScoreFileHeld = false;
  // Set while the score file cannot be read and no copy of it could be
  // kept: saving the table would destroy the only copy of its bytes, so
  // the table is not saved until a later reading finds the file good again
  // or keeps its copy.
  bool scoreFileHeld = false;
  // The program runs for the first time for this player: the menu view
  // points to Practice, which has the focus, until a practice game starts.
  bool newcomer = false;
  // A player with a screen reader hears the running commentary (see
  // BoardView::Announcing) unless turned off; the program keeps the choice
  // through `announcementsKept` from one start to the next.
  bool announcementsOn = true;
  std::function<void(bool on)> announcementsKept;
  // Called by AddMoney the moment money falls below zero; the game flow
  // sets it (ConnectFlow) to end the game there. Null: nobody is told.
  void (*moneyBelowZero)(Game&) = nullptr;

  // The screen, by audience.
  BoardView& board() { return *screen; }
  FrontView& front() { return *screen; }
  ClockControl& clocks() { return *screen; }
  Desktop& desktop() { return *screen; }
  const Wording& texts() const { return wording ? *wording : English(); }
  // A text in the player's language; see Wording::Tr.
  std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr,
                 int count = -1) const {
    return texts().Tr(context, source, disambiguation, count);
  }
  void Play(std::string_view name) {
    if (sound) sound->PlaySoundEffect(name);
  }
  // A file of the program's folder, or of the player's. Where that folder is
  // unknown the path is empty, which names no file: never a path from the
  // root of the file system.
  std::string Path(std::string_view relative) const { return Within(programFolder, relative); }
  const std::string& PlayerFolder() const { return playerFolder.empty() ? programFolder : playerFolder; }
  std::string PlayerPath(std::string_view relative) const { return Within(PlayerFolder(), relative); }

 private:
  static std::string Within(const std::string& folder, std::string_view relative) {
    return folder.empty() ? std::string() : folder + "/" + std::string(relative);
  }
};
