#include "front/DataFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/DeveloperLog.h"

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

// The files whose saves go through a temporary file: the two data files
// and the copies of damaged ones kept beside them.
constexpr std::string_view kSavedFileNames[] = {"score.dat", "config.dat", "score.dat.bad", "config.dat.bad"};

// A save writes "<file>.tmp" and six letters or digits (mkostemp's
// pattern, below).
constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::string_view kUniqueEnding = "XXXXXX";

bool IsAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a file name is one that a save of this game (or of its earlier
// versions) gives its temporary file, and nothing else: a player's own
// "score.dat.tmp-notes" or "score.dat.tmpl" is not ours to remove.
bool IsOurTemporary(std::string_view filename) {
  for (std::string_view saved : kSavedFileNames) {
    if (filename.substr(0, saved.size()) != saved) continue;
    std::string_view rest = filename.substr(saved.size());
    if (rest.substr(0, kTemporaryMark.size()) != kTemporaryMark) continue;
    rest.remove_prefix(kTemporaryMark.size());
    // Today's saves.
    if (rest.size() == kUniqueEnding.size() && std::all_of(rest.begin(), rest.end(), IsAlnum)) return true;
    // Earlier versions: "<process id>-<count>", and the copy of a damaged
    // file under the bare mark.
    const std::size_t dash = rest.find('-');
    if (dash != std::string_view::npos && IsDigits(rest.substr(0, dash)) && IsDigits(rest.substr(dash + 1)))
      return true;
    if (rest.empty() && saved.ends_with(".bad")) return true;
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

namespace {
// Puts in place, under `target`, a file whose content `fill` writes to the
// descriptor it is given: written to a temporary file beside it, flushed to
// disk and renamed over it, so `target` holds either its old bytes or the
// new ones whole. Nothing is left behind when anything fails.
template <typename Fill>
bool ReplaceWhole(const fs::path& target, Fill fill) {
  // A name no other file has, whatever earlier runs left behind.
  std::string name = target.string() + std::string(kTemporaryMark) + std::string(kUniqueEnding);
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0644) == 0 && fill(fd) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  // rename() refuses to put a file over a folder.
  if (ok) ok = ::rename(name.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(name.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

// Copies every byte from one descriptor to another.
bool CopyAll(int from, int to) {
  char buffer[16 * 1024];
  while (true) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!WriteAll(to, std::string_view(buffer, static_cast<std::size_t>(n)))) return false;
  }
}
}  // namespace

bool WriteDataFileAtomically(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  const fs::path folder = target.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directory(folder, ec);
    if (ec) return false;
  }
  return ReplaceWhole(target, [bytes](int fd) { return WriteAll(fd, bytes); });
}

void SaveDataFile(Game& g, std::string_view relative, std::string_view bytes) {
  if (WriteDataFileAtomically(g.PlayerPath(relative), bytes)) return;
  Log(LogTopic::DataFiles, "cannot be written, not saved: " + g.PlayerPath(relative));
  if (g.toldCannotSave) return;  // once a run is enough
  g.toldCannotSave = true;
  if (g.screen)
    g.desktop().Notice(Fill(g.Tr("DataFile", "Tollivar cannot write to its data folder (%1), so your scores and "
                                             "your name will not be kept after you quit. You can still play as "
                                             "usual."),
                            g.PlayerPath("dat")));
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
  if (folder.empty()) return;  // unknown: not the working folder
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(folder) / "dat", ec)) {
    std::error_code entryError;
    // A link is never ours, whatever it is named: removing it could only
    // be a mistake.
    if (!fs::is_regular_file(e.symlink_status(entryError)) || !IsOurTemporary(e.path().filename().string()))
      continue;
    const auto written = e.last_write_time(entryError);
    if (entryError || now - written <= kStaleAfter) continue;
    if (fs::remove(e.path(), entryError))
      Log(LogTopic::DataFiles, "removed what a save cut short left behind: " + e.path().string());
  }
}

bool DataFileHoldsSomething(const Game& g, std::string_view relative) {
  std::error_code ec;
  const fs::path path(g.PlayerPath(relative));
  return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
}

bool KeepDamagedFile(Game& g, std::string_view relative) {
  const std::string path = g.PlayerPath(relative);
  const int from = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return false;
  // Through a temporary of its own, so an older copy is only replaced by a
  // complete one, and the copy counts as kept only once it is on disk.
  const bool kept = ReplaceWhole(fs::path(path + ".bad"), [from](int to) { return CopyAll(from, to); });
  ::close(from);
  return kept;
}
