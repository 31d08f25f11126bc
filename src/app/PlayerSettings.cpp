#include "app/PlayerSettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include "ui/LogCategories.h"
#include "app/ProgramPlaces.h"

namespace {
constexpr char kStarted[] = "started";
constexpr char kHintsRead[] = "practice/hintsRead";
constexpr char kAnnouncements[] = "speech/announcements";

enum class PathKind { Absent, Regular, Other };

// What stands at `path`, links followed only to a regular file of the
// user's own: QSettings reads and replaces a link's target, which must not
// turn a device, a pipe or another user's file into the game's settings.
PathKind KindAt(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat at {};
  if (::lstat(name.constData(), &at) != 0) return errno == ENOENT ? PathKind::Absent : PathKind::Other;
  if (S_ISREG(at.st_mode)) return PathKind::Regular;
  if (!S_ISLNK(at.st_mode)) return PathKind::Other;
  struct stat target {};
  if (::stat(name.constData(), &target) != 0) return PathKind::Other;
  return S_ISREG(target.st_mode) && target.st_uid == ::getuid() ? PathKind::Regular : PathKind::Other;
}

// The lock QSettings takes around a write lies beside the file. Anything
// there but a lock file would make it wait for ever, and a live copy's
// lock is waited for only briefly: where it is not free, false.
bool LockIsFree(const QString& file) {
  const QString lockPath = file + ".lock";
  const PathKind lock = KindAt(lockPath);
  if (lock == PathKind::Other) return false;
  QLockFile probe(lockPath);
  if (!probe.tryLock(PlayerSettings::kLockWaitMs)) return false;
  probe.unlock();
  return true;
}
}  // namespace

QString PlayerSettings::ConfigFile() {
  const std::string folder = UserConfigFolder();
  if (folder.empty()) return {};
  return QFile::decodeName(QByteArray::fromStdString(folder)) + "/Tollivar/Tollivar.conf";
}

PlayerSettings::PlayerSettings(const QString& file) : file_(file.isEmpty() ? ConfigFile() : file) {
  if (file_.isEmpty()) {
    firstStart_ = true;
    TellOnce("no home folder, so no settings file");
    return;
  }
  switch (KindAt(file_)) {
    case PathKind::Absent:
      firstStart_ = true;
      // The file now exists: the next start is not a first one.
      Save(kStarted, true);
      return;
    case PathKind::Other:
      unreadable_ = true;
      TellOnce("the settings file is not a regular file");
      return;
    case PathKind::Regular: break;
  }
  const QSettings settings(file_, QSettings::IniFormat);
  if (settings.status() == QSettings::AccessError) {
    unreadable_ = true;
    TellOnce("the settings file cannot be read");
    return;
  }
  // A damaged file gives what it still holds, and the defaults for the rest.
  hintsRead_ = settings.value(kHintsRead, 0).toInt();
  announcements_ = settings.value(kAnnouncements, true).toBool();
}

void PlayerSettings::SetAnnouncementsOn(bool on) {
  announcements_ = on;
  Save(kAnnouncements, on);
}

void PlayerSettings::SetPracticeHintsRead(int count) {
  hintsRead_ = count;
  Save(kHintsRead, count);
}

bool PlayerSettings::Save(const char* key, const QVariant& value) {
  if (file_.isEmpty()) return false;
  if (unreadable_) {
    TellOnce("the settings file could not be read, so it is not written");
    return false;
  }
  if (KindAt(file_) == PathKind::Other) {
    TellOnce("the settings file is not a regular file, so it is not written");
    return false;
  }
  if (!LockIsFree(file_)) {
    TellOnce("the settings file's lock is not free");
    return false;
  }
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(key, value);
  settings.sync();
  if (settings.status() == QSettings::AccessError) {
    TellOnce("the settings file cannot be written");
    return false;
  }
  return true;
}

void PlayerSettings::TellOnce(const char* why) {
  if (told_) return;
  told_ = true;
  qCInfo(lcFiles).noquote() << QString(why) + "; the game plays on with the settings it has:" << file_;
}
