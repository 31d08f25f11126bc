#include "ui/SingleCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include "ui/LogCategories.h"

namespace fs = std::filesystem;

namespace {

// What a later copy sends the holder: one datagram.
constexpr std::string_view kAskToFront = "raise";
// How often a later copy tries again while the holder neither answers nor
// lets go of the lock.
constexpr int kRetryMs = 50;

QString Named(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// The socket's address for a player's folder and the user: the same for
// every path that names the folder (links, "..", a closing slash), short,
// and safe whatever bytes the folder's name holds. Abstract addresses are
// shared by every user of the machine; with the user in it, one user's
// copy never reaches another's.
std::string AddressOf(const std::string& playerFolder) {
  std::error_code ec;
  fs::path folder = fs::canonical(playerFolder, ec);
  if (ec) folder = fs::path(playerFolder).lexically_normal();
  const std::string key = folder.string() + '\0' + std::to_string(::getuid());
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256);
  return "tollivar-" + hash.toHex().left(32).toStdString();
}

// An address in the abstract namespace (a leading zero byte): no file to
// make or to leave behind.
socklen_t Abstract(const std::string& address, sockaddr_un& to) {
  to = {};
  to.sun_family = AF_UNIX;
  std::memcpy(to.sun_path + 1, address.data(), address.size());
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + address.size());
}

bool SameFile(int fd, const std::string& path) {
  struct stat opened {}, named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

enum class Lock { Taken, HeldByAnother, Unavailable };

// Takes the lock on `path` into `fd`; on Unavailable, errno says why.
Lock TakeLock(const std::string& path, int& fd) {
  // A copy that ends removes the file while it still holds the lock; one
  // that opened the file just before would then lock a file no one else
  // can open any more, so it locks again the file the name now names.
  for (int attempt = 0; attempt < 8; ++attempt) {
    // Close-on-exec: a browser the game starts must not keep the lock.
    int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (f < 0 && errno == EACCES) f = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (f < 0) return Lock::Unavailable;
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(f);
      errno = error;
      return error == EWOULDBLOCK ? Lock::HeldByAnother : Lock::Unavailable;
    }
    if (SameFile(f, path)) {
      fd = f;
      return Lock::Taken;
    }
    ::close(f);
  }
  errno = EAGAIN;
  return Lock::Unavailable;
}

// Who holds the lock, for the log: the process id the holder wrote into
// the lock file, where it did.
QString HeldBy(const std::string& lockPath) {
  QByteArray pid(16, '\0');
  const int f = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  const ssize_t n = f < 0 ? 0 : ::read(f, pid.data(), pid.size());
  if (f >= 0) ::close(f);
  pid.truncate(n > 0 ? static_cast<qsizetype>(n) : 0);
  bool number = false;
  const qint64 id = pid.trimmed().toLongLong(&number);
  return number ? QString("another copy (process %1) holds the player's folder").arg(id)
                : QString("another copy holds the player's folder");
}

// Sends the holder at `address` the ask to come to the front, once.
// Never waits on a holder whose queue is full: it has been asked already.
bool AskHolderToFront(const std::string& address) {
  const int s = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  sockaddr_un to;
  const socklen_t length = Abstract(address, to);
  const ssize_t n =
      ::sendto(s, kAskToFront.data(), kAskToFront.size(), MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&to), length);
  const bool sent = n >= 0 || errno == EAGAIN;
  ::close(s);
  return sent;
}

}  // namespace

SingleCopy::SingleCopy(const std::string& playerFolder) {
  if (playerFolder.empty()) return;
  ::mkdir((playerFolder + "/dat").c_str(), 0755);
  lockPath_ = playerFolder + "/" + std::string(kLockFile);
  const std::string address = AddressOf(playerFolder);
  // A holder that does not answer may be starting (it locks before it
  // listens) or ending (it stops listening before it unlocks): both the
  // lock and the ask are tried again for a while.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReachHolderMs);
  for (;;) {
    const Lock lock = TakeLock(lockPath_, lock_);
    const int error = errno;
    if (lock == Lock::Taken) {
      // Only a later copy's log line reads it: a lock file left unwritten
      // (a read-only file, a full disk) still locks.
      const std::string pid = std::to_string(::getpid()) + "\n";
      [[maybe_unused]] const bool written =
          ::ftruncate(lock_, 0) == 0 && ::write(lock_, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
      Listen(address);
      return;
    }
    if (lock == Lock::Unavailable) {
      qCInfo(lcPlatform).noquote() << "the player's folder cannot be locked, so a second copy would not be kept out:"
                                   << Named(lockPath_) << QString::fromLocal8Bit(std::strerror(error));
      return;
    }
    if (AskHolderToFront(address)) {
      mayRun_ = false;
      qCInfo(lcPlatform).noquote() << HeldBy(lockPath_) + " and was asked to come to the front:" << Named(playerFolder);
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      mayRun_ = false;
      qCInfo(lcPlatform).noquote() << HeldBy(lockPath_) + " and does not answer; this copy leaves:"
                                   << Named(playerFolder);
      return;
    }
    QThread::msleep(kRetryMs);
  }
}

SingleCopy::~SingleCopy() {
  listening_.reset();
  if (listener_ >= 0) ::close(listener_);
  if (lock_ >= 0) {
    // Removed while still held (see TakeLock); a file that has been
    // replaced since is not this copy's to remove.
    if (SameFile(lock_, lockPath_)) ::unlink(lockPath_.c_str());
    ::close(lock_);
  }
}

void SingleCopy::Listen(const std::string& address) {
  listener_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_un at;
  const socklen_t length = Abstract(address, at);
  // The sender's user comes with each datagram: only the player's own
  // copies may move the player's windows.
  const int on = 1;
  if (listener_ < 0 || ::setsockopt(listener_, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0 ||
      ::bind(listener_, reinterpret_cast<const sockaddr*>(&at), length) != 0) {
    const int error = errno;
    qCInfo(lcPlatform).noquote() << "no socket for a later copy to reach this one:"
                                 << QString::fromLocal8Bit(std::strerror(error));
    if (listener_ >= 0) ::close(listener_);
    listener_ = -1;
    return;
  }
  listening_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
  QObject::connect(listening_.get(), &QSocketNotifier::activated, [this] { ReadAsks(); });
}

void SingleCopy::ReadAsks() {
  for (;;) {
    char text[64];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    iovec part{text, sizeof text};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(listener_, &message, MSG_DONTWAIT);
    if (n < 0) return;  // all taken (or nothing there)
    bool ours = false;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c))
      if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS) {
        ucred sender;
        std::memcpy(&sender, CMSG_DATA(c), sizeof sender);
        ours = sender.uid == ::getuid();
      }
    if (ours && std::string_view(text, static_cast<size_t>(n)) == kAskToFront && onAskedToFront) onAskedToFront();
  }
}
