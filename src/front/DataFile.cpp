#include "front/DataFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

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

fs::path TemporaryName(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  return fs::path(path.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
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

  const fs::path temp = TemporaryName(target);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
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
  if (WriteDataFileAtomically(g.Path(relative), bytes)) return;
  // Once per run: the run has one program folder; keying on it keeps games
  // of different folders (as in tests) apart.
  static std::set<std::string> told;
  if (!told.insert(g.programFolder).second) return;
  if (g.screen)
    g.screen->Notice(
        "Tollivar cannot write to its data folder (" + g.Path("dat") +
        "), so your scores and your name will not be kept after you quit. "
        "You can still play as usual.");
}
