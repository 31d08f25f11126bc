#include "app/ProgramPlaces.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "front/DataFile.h"
#include "ui/LogCategories.h"

namespace fs = std::filesystem;

namespace {

// A folder's path without "." or ".." steps or a closing separator, as
// written (symbolic links are not followed).
std::string Clean(const fs::path& folder) {
  fs::path clean = folder.lexically_normal();
  if (!clean.has_filename() && clean.has_relative_path()) clean = clean.parent_path();
  return clean.string();
}

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// Whether a file can be created in `folder` (made first when missing). The
// only sure test: permissions do not tell what root, a read-only mount or a
// full quota allows.
bool CanWriteIn(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!IsFolder(folder)) return false;
  std::string probe = (folder / ".tollivar-probe-XXXXXX").string();
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// Makes the player's dat/ folder and gives it each shipped data file it
// does not have yet, whole or not at all; with an unknown program folder
// there is nothing to give.
void SeedPlayerFiles(const std::string& programFolder, const fs::path& playerFolder) {
  std::error_code ec;
  fs::create_directories(playerFolder / "dat", ec);
  if (ec || programFolder.empty()) return;
  for (std::string_view relative : {kScoreFile, kSettingsFile}) {
    const fs::path mine = playerFolder / relative;
    if (fs::exists(mine, ec)) continue;
    if (const auto shipped = ReadDataFile((fs::path(programFolder) / relative).string()))
      WriteDataFileAtomically(mine.string(), *shipped);
  }
}

}  // namespace

ProgramPlaces FindProgramPlaces(const std::string& executableFolder, const std::string& userDataFolder) {
  std::string program;
  bool installed = false;
  if (!executableFolder.empty()) {
    const fs::path here(executableFolder);
    const fs::path shared = here / "../share/tollivar";
    installed = !IsFolder(here / "pic") && IsFolder(shared / "pic");
    program = Clean(installed ? shared : here);
    if (!installed && CanWriteIn(fs::path(program) / "dat")) return {program, program};
    if (!installed)
      qCInfo(lcPlatform).noquote() << "the program's dat/ cannot be written, the player's files go to the data folder:"
                                   << QFile::decodeName(QByteArray::fromStdString(program));
  } else {
    qCInfo(lcPlatform) << "the program's own folder cannot be found";
  }
  if (!fs::path(userDataFolder).is_absolute()) {
    qCInfo(lcPlatform) << "no data folder ($XDG_DATA_HOME, $HOME): the player's files cannot be kept";
    return {program, {}};
  }
  const std::string player = Clean(fs::path(userDataFolder) / "tollivar");
  SeedPlayerFiles(program, player);
  return {program, player};
}

std::string ExecutableFolder() {
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && executable.is_absolute()) return executable.parent_path().string();
  // Without /proc, Qt looks for the executable along argv[0] and $PATH. Its
  // answer is a QString, which names only a file whose path is UTF-8, so it
  // counts only where it names a file that is there.
  const std::string file = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
  if (fs::path(file).is_absolute() && fs::is_regular_file(file, ec)) return fs::path(file).parent_path().string();
  return {};
}

namespace {
bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The user's home: $HOME where it is an absolute path, else the user's entry
// in the password database; empty without one.
std::string HomeFolder() {
  if (const char* h = std::getenv("HOME"); Absolute(h)) return h;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && Absolute(user->pw_dir)) return user->pw_dir;
  return {};
}

// $`variable` where it is an absolute path, as the XDG rules take it; else
// `inHome` in the user's home; empty without a home.
std::string XdgFolder(const char* variable, const char* inHome) {
  if (const char* set = std::getenv(variable); Absolute(set)) return set;
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + inHome;
}
}  // namespace

std::string UserDataFolder() { return XdgFolder("XDG_DATA_HOME", "/.local/share"); }

std::string UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }
