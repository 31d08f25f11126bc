#include "ui/ProgramPlaces.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "front/DataFile.h"

namespace {

// Whether a file can be created in `folder` (made first when missing). The
// only sure test: permissions do not tell what root, a read-only mount or a
// full quota allows.
bool CanWriteIn(const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  QTemporaryFile probe(folder + "/.tollivar-probe-XXXXXX");
  return probe.open();
}

// Gives the player's folder each shipped data file it does not have yet,
// whole or not at all.
void SeedPlayerFiles(const QString& programFolder, const QString& playerFolder) {
  if (!QDir().mkpath(playerFolder + "/dat")) return;
  for (std::string_view relative : {kScoreFile, kSettingsFile}) {
    const QString name = QString::fromUtf8(relative.data(), static_cast<qsizetype>(relative.size()));
    if (QFileInfo::exists(playerFolder + "/" + name)) continue;
    if (const auto shipped = ReadDataFile((programFolder + "/" + name).toStdString()))
      WriteDataFileAtomically((playerFolder + "/" + name).toStdString(), *shipped);
  }
}

}  // namespace

ProgramPlaces FindProgramPlaces(const QString& executableFolder, const QString& userDataFolder) {
  const QString shared = QDir::cleanPath(executableFolder + "/../share/tollivar");
  const bool installed = !QFileInfo(executableFolder + "/pic").isDir() && QFileInfo(shared + "/pic").isDir();
  const QString program = installed ? shared : QDir::cleanPath(executableFolder);
  if (!installed && CanWriteIn(program + "/dat")) return {program.toStdString(), program.toStdString()};
  const QString player = QDir::cleanPath(userDataFolder + "/tollivar");
  SeedPlayerFiles(program, player);
  return {program.toStdString(), player.toStdString()};
}

QString UserDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
