#include "front/DataFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// A score file of ten rows with names of any sensible length stays far
// below this; anything bigger is not one of our files.
constexpr std::size_t kMaxDataFileBytes = 64 * 1024;

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a folder that refuses fsync is no reason
// to call the save failed, since the file is already in place.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A save that was cut short (a crash, a power cut) leaves its temporary
// file; a save under way lasts milliseconds, so one a minute old is stale.
constexpr auto kStaleAfter = std::chrono::minutes(1);

// The data files whose temporary files ("<name>.tmp" and a unique ending)
// are ours to remove.
constexpr std::string_view kDataFileNames[] = {"score.dat", "config.dat"};

bool IsOurTemporary(const std::string& filename) {
  for (std::string_view name : kDataFileNames) {
    const std::string prefix = std::string(name) + ".tmp";
    if (filename.size() > prefix.size() && filename.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}
}  // namespace

std::optional<std::string> ReadDataFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(kMaxDataFileBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > kMaxDataFileBytes) return std::nullopt;
  return bytes;
}

bool WriteDataFileAtomically(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  const fs::path folder = target.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directory(folder, ec);
    if (ec) return false;
  }

  // A name no other file has, whatever earlier runs left behind.
  std::string name = target.string() + ".tmpXXXXXX";
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const fs::path temp(name);
  bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

void SaveDataFile(Game& g, std::string_view relative, std::string_view bytes) {
  if (WriteDataFileAtomically(g.PlayerPath(relative), bytes)) return;
  if (g.toldCannotSave) return;  // once a run is enough
  g.toldCannotSave = true;
  if (g.screen)
    g.screen->Notice(
        "Tollivar cannot write to its data folder (" + g.PlayerPath("dat") +
        "), so your scores and your name will not be kept after you quit. "
        "You can still play as usual.");
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
  if (folder.empty()) return;  // unknown: not the working folder
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(folder) / "dat", ec)) {
    std::error_code entryError;
    if (!e.is_regular_file(entryError) || !IsOurTemporary(e.path().filename().string())) continue;
    const auto written = e.last_write_time(entryError);
    if (!entryError && now - written > kStaleAfter) fs::remove(e.path(), entryError);
  }
}

bool DataFileHoldsSomething(const Game& g, std::string_view relative) {
  std::error_code ec;
  const fs::path path(g.PlayerPath(relative));
  return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
}

bool KeepDamagedFile(Game& g, std::string_view relative) {
  std::error_code ec;
  const std::string path = g.PlayerPath(relative);
  const std::string aside = path + ".bad";
  // Copied whole through a temporary of its own, so an older copy is only
  // replaced by a complete one.
  const std::string temp = aside + ".tmp";
  fs::copy_file(path, temp, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temp, aside, ec);
  if (ec) fs::remove(temp, ec);
  return !ec && fs::exists(aside, ec);
}
