#pragma once
// One running copy of the game per player's folder. Two copies that share a
// dat/ save over each other: of two game overs saved at once, the later
// drops the other's new scores. The first copy to start holds the folder
// for as long as it runs, in two ways:
//
// - a lock (the kernel's flock) on dat/tollivar.lock, which keeps out the
//   copies of every user that shares the folder;
// - the meeting place where later copies of the player's find it: a socket
//   in the player's own run-time folder ($XDG_RUNTIME_DIR, where no other
//   user can make a name), claimed by a lock on a file beside it. Where
//   there is no such folder, a name in Linux's abstract namespace, which any
//   user could take first: there a later copy trusts only a listener of the
//   player's own, as the kernel tells it.
//
// A later copy goes to the meeting place first and asks the copy it finds
// there to bring its windows to the front; the holder answers from its
// event loop, and the later copy leaves once it has the answer, without
// opening a window or writing to dat/. A copy of the player's at the
// meeting place means "another copy runs" whatever the lock file did: a
// lock file that cannot be locked (a link, a folder, a FIFO, unreadable) or
// that was removed under the holder lets no second copy of the player's in.
// The holder makes a removed lock file again and locks it, for the copies
// of other users.
//
// Where no answer comes within kReachHolderMs (the holder is stopped or
// hangs, or it is another user's copy, which the player's cannot reach), the
// later copy does not run either, and tells the player which process holds
// the folder and that it does not answer. The holder stops listening and
// lets go of the folder as its event loop ends, as the game quits: a copy
// started meanwhile becomes the next game instead of waiting for an answer.
//
// The locks are the kernel's and end with their process: a copy that
// crashed or was killed leaves files behind at most, and they never keep the
// next copy from starting, whatever they hold. Files are opened without
// following a link or waiting on a FIFO, and only a regular file is locked
// or read; the lock file is written (with the holder's process id) only
// where it is the player's own, a regular file with one link. None of this
// needs Qt's network library.
#include <sys/types.h>

#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class SingleCopy {
 public:
  // Guards the player's folder `playerFolder` (the file system's bytes),
  // whose dat/ it makes if missing. Empty: there is nothing to guard.
  explicit SingleCopy(const std::string& playerFolder);
  ~SingleCopy();
  SingleCopy(const SingleCopy&) = delete;
  SingleCopy& operator=(const SingleCopy&) = delete;

  // Whether this copy runs the game: it holds the folder, or the folder
  // cannot be held at all (none, or neither its lock nor its meeting place
  // can be had; a line in the developer log says why). False when another
  // copy holds it; HolderAnswered() tells whether that copy answered.
  bool MayRun() const { return mayRun_; }
  // Whether this copy holds the folder, by its lock, its meeting place or
  // both: later copies with it leave.
  bool HoldsFolder() const { return lock_ >= 0 || listener_ >= 0; }
  // For a copy that may not run: whether the holder answered the ask to
  // come to the front. Where it did not, the player is to be told
  // (TellHolderDoesNotAnswer).
  bool HolderAnswered() const { return answered_; }
  // The process that holds the folder, as a later copy learnt it: the
  // listener at the meeting place, or the process id in the lock file of
  // a process that runs; 0 where it is not known.
  pid_t HolderProcess() const { return holder_; }
  // Tells the player, in a message box with nothing to press but OK, that
  // the copy which holds the folder (its process, where known) does not
  // answer, so this one does not start. Needs the QApplication.
  void TellHolderDoesNotAnswer() const;

  // In the copy that holds the folder, from its event loop: another copy
  // started with the same folder and asks this one to come to the front.
  std::function<void()> onAskedToFront;

  // The lock file within the player's folder; while a copy holds it, it
  // holds that copy's process id where the file is the player's own.
  static constexpr std::string_view kLockFile = "dat/tollivar.lock";
  // How long a later copy keeps trying to reach the holder (which may still
  // be starting, or be quitting) and waits for its answer, before it tells
  // the player that the holder does not answer.
  static constexpr int kReachHolderMs = 5000;
  // A later copy asks by connecting to the meeting place; the holder
  // answers with these bytes and closes the connection.
  static constexpr std::string_view kAnswer = "ok";
  // Where later copies of the player's meet the holder of `playerFolder`:
  // a socket's path in the run-time folder, or an abstract name written
  // with a leading '@'. The same for every path that names the folder.
  static std::string MeetingPlace(const std::string& playerFolder);

 private:
  // Takes the lock and the meeting place where no copy of the player's
  // took the ask; true when this copy runs. `strangerAtPlace`: another
  // user's program listens at the meeting place.
  bool TakeFolder(bool strangerAtPlace);
  enum class Claim { Claimed, InUse, Failed };
  // Takes the meeting place for this copy and listens there.
  Claim ClaimPlace();
  // Answers later copies from the event loop, keeps the lock file, and
  // lets go of the folder as the event loop ends.
  void Hold();
  // Answers the later copies that are waiting.
  void TakeAsks();
  // Makes the lock file again and locks it where it was removed or
  // replaced under this copy.
  void KeepLockFile();
  // Stops listening and lets go of the meeting place and the lock.
  void LetGo();

  bool mayRun_ = true;
  bool answered_ = false;
  pid_t holder_ = 0;
  std::string folder_;
  std::string lockPath_;
  int lock_ = -1;
  std::string place_;      // as MeetingPlace() names it
  std::string claimPath_;  // the file whose lock claims a socket's path; empty for an abstract name
  int claim_ = -1;
  int listener_ = -1;
  bool toldLockLost_ = false;
  std::unique_ptr<QSocketNotifier> listening_;
  // Also the context of the connection to the application's end, which
  // ends with this copy.
  QTimer lockCheck_;
};
