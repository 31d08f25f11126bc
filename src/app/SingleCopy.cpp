#include "app/SingleCopy.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QMessageBox>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "ui/LogCategories.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// How often a later copy tries again while the holder neither takes its
// ask nor lets go of the folder.
constexpr int kRetryMs = 50;
// How often the holder looks whether its lock file is still there.
constexpr int kLockCheckMs = 1000;
// Later copies that may wait at once for the holder to take their asks.
constexpr int kWaitingAsks = 64;

QString Named(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

QString Why(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The player's own run-time folder, where no other user can make a name:
// $XDG_RUNTIME_DIR where it is a folder of the player's that no one else
// may write into. Empty: there is none.
std::string RunTimeFolder() {
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  struct stat s {};
  if (folder == nullptr || folder[0] != '/' || ::stat(folder, &s) != 0 || !S_ISDIR(s.st_mode) ||
      s.st_uid != ::geteuid() || (s.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return {};
  return folder;
}

// The address of a meeting place as MeetingPlace() names it.
socklen_t AddressOf(const std::string& place, sockaddr_un& to) {
  to = {};
  to.sun_family = AF_UNIX;
  std::memcpy(to.sun_path, place.data(), place.size());
  if (place.starts_with('@')) {
    to.sun_path[0] = '\0';  // the abstract namespace: no file to make or to leave behind
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + place.size());
  }
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + place.size() + 1);
}

bool SameFile(int fd, const std::string& path) {
  struct stat opened {}, named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// Opens `path` to lock or to read it: never through a link, never waiting
// on a FIFO, and a regular file only (a FIFO, a device or a folder would
// block, or be written to). -1 with `why` where it cannot.
int OpenRegularFile(const std::string& path, int access, QString& why) {
  constexpr int kSafely = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;  // close-on-exec: a browser the game starts must not keep it
  int f = ::open(path.c_str(), access | kSafely, 0644);
  if (f < 0 && errno == EACCES && access != O_RDONLY) f = ::open(path.c_str(), O_RDONLY | kSafely);
  if (f < 0) {
    why = Why(errno);
    return -1;
  }
  struct stat s {};
  if (::fstat(f, &s) != 0 || !S_ISREG(s.st_mode)) {
    ::close(f);
    why = "not a regular file";
    return -1;
  }
  return f;
}

enum class Lock { Taken, HeldByAnother, Unavailable };

// Takes the lock on `path` into `fd`, making the file if missing; on
// Unavailable, `why` says why.
Lock TakeLock(const std::string& path, int& fd, QString& why) {
  // A copy that ends removes the file while it still holds the lock; one
  // that opened the file just before would then lock a file no one else
  // can open any more, so it locks again the file the name now names.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int f = OpenRegularFile(path, O_RDWR | O_CREAT, why);
    if (f < 0) return Lock::Unavailable;
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(f);
      why = Why(error);
      return error == EWOULDBLOCK ? Lock::HeldByAnother : Lock::Unavailable;
    }
    if (SameFile(f, path)) {
      fd = f;
      return Lock::Taken;
    }
    ::close(f);
  }
  why = "the file keeps being replaced";
  return Lock::Unavailable;
}

// Lets go of a lock TakeLock took, removing its file while it still holds
// it; a file that has been replaced since is not this copy's to remove.
void LetGoOf(int& fd, const std::string& path) {
  if (fd < 0) return;
  if (SameFile(fd, path)) ::unlink(path.c_str());
  ::close(fd);
  fd = -1;
}

// Writes this process's id into the lock file `fd` where the file is the
// player's own: a regular file with one link, owned by the player. Never
// through a hard link into a file elsewhere, nor into another user's.
void WriteProcessId(int fd) {
  struct stat s {};
  if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_nlink != 1 || s.st_uid != ::geteuid()) return;
  // Only a later copy's message reads it: a lock file left unwritten (a
  // read-only file, a full disk) still locks.
  const std::string pid = std::to_string(::getpid()) + "\n";
  [[maybe_unused]] const bool written =
      ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
}

// The process id in the lock file, where it is a regular file and names a
// process that runs; 0 otherwise.
pid_t ProcessIn(const std::string& lockPath) {
  QString why;
  const int f = OpenRegularFile(lockPath, O_RDONLY, why);
  if (f < 0) return 0;
  QByteArray text(24, '\0');
  const ssize_t n = ::read(f, text.data(), text.size());
  ::close(f);
  text.truncate(n > 0 ? static_cast<qsizetype>(n) : 0);
  bool number = false;
  const qint64 id = text.trimmed().toLongLong(&number);
  if (!number || id <= 0 || id != static_cast<pid_t>(id)) return 0;
  return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM ? static_cast<pid_t>(id) : 0;
}

enum class Reply {
  Answered,  // the holder will come to the front
  NoOne,     // no copy of the player's listens at the meeting place
  Stranger,  // a program that is not the player's listens there
  Gone,      // the holder went without answering (it quits), or takes no asks
  Silent,    // the holder took the connection and did not answer in time
};

// Waits on a connection to a copy of the player's for its answer.
Reply HearAnswer(int s, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return Reply::Silent;
    pollfd ready{s, POLLIN, 0};
    const int r = ::poll(&ready, 1, static_cast<int>(left));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return Reply::Silent;
    char answer[8];
    const ssize_t n = ::recv(s, answer, sizeof answer, 0);
    return std::string_view(answer, n > 0 ? static_cast<size_t>(n) : 0) == SingleCopy::kAnswer ? Reply::Answered
                                                                                                : Reply::Gone;
  }
}

// Asks the copy at `place` to come to the front and waits until `deadline`
// for its answer. `holder` learns the listener's process where it is the
// player's; a listener of another user is not asked.
Reply AskToFront(const std::string& place, Clock::time_point deadline, pid_t& holder) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0) return Reply::NoOne;
  sockaddr_un to;
  const socklen_t length = AddressOf(place, to);
  Reply reply = Reply::NoOne;
  if (::connect(s, reinterpret_cast<const sockaddr*>(&to), length) == 0) {
    ucred listener{};
    socklen_t size = sizeof listener;
    if (::getsockopt(s, SOL_SOCKET, SO_PEERCRED, &listener, &size) != 0 || listener.uid != ::geteuid()) {
      reply = Reply::Stranger;
    } else {
      holder = listener.pid;
      qCInfo(lcPlatform).noquote() << QString("asked process %1, which holds the player's folder, to come to the "
                                              "front; waiting for its answer")
                                          .arg(holder);
      reply = HearAnswer(s, deadline);
    }
  } else if (errno == EAGAIN) {
    reply = Reply::Gone;  // its queue is full: it takes no asks
  }
  ::close(s);
  return reply;
}

}  // namespace

std::string SingleCopy::MeetingPlace(const std::string& playerFolder) {
  // Named after the folder and the user: the same for every path that
  // names the folder (links, "..", a closing slash), short, and safe
  // whatever bytes the folder's name holds.
  std::error_code ec;
  fs::path folder = fs::canonical(playerFolder, ec);
  if (ec) folder = fs::path(playerFolder).lexically_normal();
  const std::string key = folder.string() + '\0' + std::to_string(::geteuid());
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256);
  const std::string name = "tollivar-" + hash.toHex().left(32).toStdString();
  const std::string runTime = RunTimeFolder();
  if (!runTime.empty() && runTime.size() + 1 + name.size() < sizeof(sockaddr_un::sun_path))
    return runTime + "/" + name;
  return "@" + name;
}

SingleCopy::SingleCopy(const std::string& playerFolder) : folder_(playerFolder) {
  if (playerFolder.empty()) return;
  ::mkdir((playerFolder + "/dat").c_str(), 0755);
  lockPath_ = playerFolder + "/" + std::string(kLockFile);
  place_ = MeetingPlace(playerFolder);
  if (!place_.starts_with('@')) claimPath_ = place_ + ".lock";
  // A holder that does not take the ask may be starting (it locks before
  // it listens) or quitting (it has stopped listening and not yet let go):
  // both are tried again for a while.
  const auto deadline = Clock::now() + std::chrono::milliseconds(kReachHolderMs);
  for (;;) {
    const Reply reply = AskToFront(place_, deadline, holder_);
    if (reply == Reply::Answered) {
      mayRun_ = false;
      answered_ = true;
      qCInfo(lcPlatform).noquote() << QString("process %1 answered and comes to the front; this copy leaves:").arg(holder_)
                                   << Named(playerFolder);
      return;
    }
    if (reply != Reply::Silent) {
      if (TakeFolder(reply == Reply::Stranger)) return;
      if (Clock::now() < deadline) {
        QThread::msleep(kRetryMs);
        continue;
      }
      if (const pid_t locker = ProcessIn(lockPath_); locker != 0) holder_ = locker;
    }
    mayRun_ = false;
    qCInfo(lcPlatform).noquote() << QString("process %1 holds the player's folder and does not answer; this copy "
                                            "does not start:")
                                        .arg(holder_)
                                 << Named(playerFolder);
    return;
  }
}

bool SingleCopy::TakeFolder(bool strangerAtPlace) {
  QString why;
  const Lock lock = TakeLock(lockPath_, lock_, why);
  if (lock == Lock::HeldByAnother) return false;
  const Claim claim = ClaimPlace();
  // Another user's program at an abstract meeting place is no copy of the
  // player's: this copy runs, out of later copies' reach.
  const bool squatted = claim == Claim::InUse && strangerAtPlace && claimPath_.empty();
  if (claim == Claim::InUse && !squatted) {
    // A copy of the player's took the meeting place meanwhile: it is asked
    // next. The lock file stays for it.
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
    return false;
  }
  if (lock == Lock::Unavailable)
    qCInfo(lcPlatform).noquote() << "the player's folder cannot be locked (" + why + "), so" +
                                        (claim == Claim::Claimed ? " only copies of the same user are kept out:"
                                                                 : " a second copy would not be kept out:")
                                 << Named(lockPath_);
  if (squatted)
    qCInfo(lcPlatform).noquote() << "another user's program has taken this folder's meeting place, so later "
                                    "copies cannot reach this one:"
                                 << Named(place_);
  Hold();
  return true;
}

SingleCopy::~SingleCopy() { LetGo(); }

SingleCopy::Claim SingleCopy::ClaimPlace() {
  if (!claimPath_.empty()) {
    QString why;
    const Lock claim = TakeLock(claimPath_, claim_, why);
    if (claim == Lock::HeldByAnother) return Claim::InUse;
    if (claim == Lock::Unavailable) {
      qCInfo(lcPlatform).noquote() << "no meeting place for later copies (" + why + "):" << Named(claimPath_);
      return Claim::Failed;
    }
    ::unlink(place_.c_str());  // left behind by a copy that was killed
  }
  sockaddr_un at;
  const socklen_t length = AddressOf(place_, at);
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener_ >= 0 && ::bind(listener_, reinterpret_cast<const sockaddr*>(&at), length) == 0 &&
      ::listen(listener_, kWaitingAsks) == 0)
    return Claim::Claimed;
  const int error = errno;
  if (listener_ >= 0) ::close(listener_);
  listener_ = -1;
  LetGoOf(claim_, claimPath_);
  if (error == EADDRINUSE) return Claim::InUse;
  qCInfo(lcPlatform).noquote() << "no meeting place for later copies (" + Why(error) + "):" << Named(place_);
  return Claim::Failed;
}

void SingleCopy::Hold() {
  if (lock_ >= 0) {
    WriteProcessId(lock_);
    lockCheck_.setInterval(kLockCheckMs);
    QObject::connect(&lockCheck_, &QTimer::timeout, [this] { KeepLockFile(); });
    lockCheck_.start();
  }
  if (listener_ >= 0) {
    listening_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    QObject::connect(listening_.get(), &QSocketNotifier::activated, [this] { TakeAsks(); });
  }
  // From the moment the game quits, a later copy starts the next game
  // instead of asking this one, which will not come to the front again.
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, &lockCheck_, [this] { LetGo(); });
}

void SingleCopy::TakeAsks() {
  for (;;) {
    const int asker = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (asker < 0) {
      if (errno == ECONNABORTED || errno == EINTR) continue;
      return;  // all taken
    }
    // Only the player's own copies may move the player's windows. A later
    // copy that gave up waiting has told the player already: its ask has
    // lapsed, and the answer cannot be sent.
    ucred sender{};
    socklen_t size = sizeof sender;
    const bool ours = ::getsockopt(asker, SOL_SOCKET, SO_PEERCRED, &sender, &size) == 0 && sender.uid == ::geteuid();
    const bool answered = ours && ::send(asker, kAnswer.data(), kAnswer.size(), MSG_DONTWAIT | MSG_NOSIGNAL) ==
                                      static_cast<ssize_t>(kAnswer.size());
    ::close(asker);
    if (answered && onAskedToFront) onAskedToFront();
  }
}

void SingleCopy::KeepLockFile() {
  if (lock_ < 0 || SameFile(lock_, lockPath_)) return;
  int again = -1;
  QString why;
  if (TakeLock(lockPath_, again, why) != Lock::Taken) {
    // Tried again at the next look.
    if (!toldLockLost_)
      qCInfo(lcPlatform).noquote() << "the lock file was removed and cannot be locked again (" + why + "):"
                                   << Named(lockPath_);
    toldLockLost_ = true;
    return;
  }
  ::close(lock_);  // its file is gone: nothing to remove
  lock_ = again;
  toldLockLost_ = false;
  WriteProcessId(lock_);
}

void SingleCopy::LetGo() {
  lockCheck_.stop();
  listening_.reset();
  if (listener_ >= 0) {
    // Later copies waiting on it learn that it went, and take the folder.
    if (!claimPath_.empty()) ::unlink(place_.c_str());
    ::close(listener_);
    listener_ = -1;
  }
  LetGoOf(claim_, claimPath_);
  LetGoOf(lock_, lockPath_);
}

void SingleCopy::TellHolderDoesNotAnswer() const {
  const QString text =
      holder_ > 0
          ? QCoreApplication::translate(
                "SingleCopy",
                "Tollivar is already running with the same scores (process %1), but it does not answer. It may be "
                "stopped or busy, or run by another user.\n\nThis copy does not start, so that the two cannot save "
                "over each other's scores. Once that copy answers again, or has ended, start Tollivar again.\n\nThe "
                "scores are kept in %2.")
                .arg(QString::number(holder_), Named(folder_ + "/dat"))
          : QCoreApplication::translate(
                "SingleCopy",
                "Another copy of Tollivar holds the same scores, but it does not answer. It may be stopped or busy, "
                "or run by another user.\n\nThis copy does not start, so that the two cannot save over each other's "
                "scores. Once that copy answers again, or has ended, start Tollivar again.\n\nThe scores are kept "
                "in %1.")
                .arg(Named(folder_ + "/dat"));
  QMessageBox box(QMessageBox::Warning, "Tollivar", text, QMessageBox::Ok);
  // The folder's name is text, never markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
