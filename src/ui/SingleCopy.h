#pragma once
// One running copy of the game per player's folder. Two copies that share a
// dat/ save over each other: of two game overs saved at once, the later
// drops the other's new score. The first copy to start holds a lock on
// dat/tollivar.lock for as long as it runs and listens on a local socket
// named after the folder and the user; a copy started after it asks it,
// through that socket, to bring its windows to the front, and leaves
// without opening a window or writing to dat/.
//
// The lock is the kernel's (flock), which ends with the process that holds
// it: a copy that crashed or was killed leaves at most the file behind, and
// that never keeps the next copy from starting, whatever the file holds. The
// socket lies in Linux's abstract namespace, so nothing of it outlives its
// copy either. Neither needs Qt's network library.
#include <QSocketNotifier>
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
  // cannot be held (none, or a dat/ that cannot be written, which no copy
  // can save into anyway). False when another copy holds it; that copy has
  // then been asked to come to the front, or, where it did not answer, a
  // line in the developer log says so.
  bool MayRun() const { return mayRun_; }
  // Whether this copy holds the folder: later copies with it leave.
  bool HoldsFolder() const { return lock_ >= 0; }

  // In the copy that holds the folder, from its event loop: another copy
  // started with the same folder and asks this one to come to the front.
  std::function<void()> onAskedToFront;

  // The lock file within the player's folder; while a copy holds it, it
  // holds that copy's process id.
  static constexpr std::string_view kLockFile = "dat/tollivar.lock";
  // How long a later copy keeps trying to reach the holder (which may still
  // be starting) or to take the lock (from a holder that is ending) before
  // it leaves without an answer.
  static constexpr int kReachHolderMs = 2000;

 private:
  // Listens for later copies on the folder's address; where it cannot, a
  // line in the developer log says so and the game runs on.
  void Listen(const std::string& address);
  // Takes what later copies have sent.
  void ReadAsks();

  bool mayRun_ = true;
  int lock_ = -1;
  std::string lockPath_;
  int listener_ = -1;
  std::unique_ptr<QSocketNotifier> listening_;
};
