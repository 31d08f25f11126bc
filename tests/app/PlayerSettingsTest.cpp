// The player's settings file never makes the game wait and is never written
// where it does not belong: whatever stands at its path or at its lock, the
// settings are read and kept within a moment, the game plays on with what it
// has in memory, one developer-log line says why, and nothing at the path is
// replaced but a regular file (or a link to one of the user's own).
//
// Each case runs in a child process under a deadline, so a settings file
// that hangs the game fails the case instead of stalling the run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <chrono>
#include <functional>
#include <thread>

#include "LogLines.h"
#include "TestFiles.h"
#include "app/PlayerSettings.h"

namespace fs = std::filesystem;

namespace {

// What a start saw of its settings, and what it kept.
struct Outcome {
  bool finished = false;  // within the deadline
  bool firstStart = false;
  int hintsRead = -1;  // as read at the start
  int hintsKept = -1;  // in memory after the player read two hints
  int logLines = -1;
};

// A start of the game's settings on `file` in a child process: read them,
// then remember two hints read. Killed after `deadline`.
Outcome StartWith(const fs::path& file, std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
  int report[2];
  if (::pipe(report) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    LogLines log("tollivar.*=true");
    PlayerSettings settings(QString::fromStdString(file.string()));
    Outcome o{true, settings.FirstStart(), settings.PracticeHintsRead(), -1, -1};
    settings.SetPracticeHintsRead(2);
    o.hintsKept = settings.PracticeHintsRead();
    o.logLines = static_cast<int>(log.lines.size());
    [[maybe_unused]] const ssize_t n = ::write(report[1], &o, sizeof o);
    ::_exit(0);
  }
  ::close(report[1]);
  const auto until = std::chrono::steady_clock::now() + deadline;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      ::close(report[0]);
      return {};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Outcome o;
  if (::read(report[0], &o, sizeof o) != sizeof o) o = {};
  ::close(report[0]);
  return o;
}

std::string TypeOf(const fs::path& p) {
  std::error_code ec;
  const fs::file_status s = fs::symlink_status(p, ec);
  switch (s.type()) {
    case fs::file_type::not_found: return "absent";
    case fs::file_type::regular: return "file";
    case fs::file_type::directory: return "folder";
    case fs::file_type::fifo: return "fifo";
    case fs::file_type::symlink: return "link";
    default: return "other";
  }
}

constexpr char kTwoHintsAndMore[] = "[General]\nstarted=true\n[practice]\nhintsRead=1\n[later]\nkept=yes\n";

// Hostile or strange things at the file's path or at its lock. A start
// reads what it can within the deadline and keeps two hints read in memory
// in every case; where the file may not be written, what stands there stays.
TEST(PlayerSettings, NeverWaitsOnItsFileAndWritesOnlyWhereItBelongs) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& folder)> make;
    bool firstStart;
    int hintsRead;         // read at the start
    const char* fileType;  // what stands at the path afterwards
    bool written;          // the file holds the two hints afterwards
    bool logged;           // one developer-log line says why not
    // What else must stand as it was, beside the path (empty: nothing).
    std::function<void(const fs::path& folder)> unchanged = {};
  };
  auto fifo = [](const fs::path& p) {
    fs::create_directories(p.parent_path());
    ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
  };
  const Case cases[] = {
      {"nothing yet", [](auto&, auto&) {}, true, 0, "file", true, false},
      {"a regular file", [](auto& f, auto&) { WriteFile(f, kTwoHintsAndMore); }, false, 1, "file", true, false},
      {"garbage bytes", [](auto& f, auto&) { WriteFile(f, std::string("\0\xff[[=\n\x01=\x02\n", 10)); }, false, 0,
       "file", true, false},
      {"a FIFO at the file", [&](auto& f, auto&) { fifo(f); }, false, 0, "fifo", false, true},
      {"a folder at the file", [](auto& f, auto&) { fs::create_directories(f); }, false, 0, "folder", false, true},
      {"a FIFO at the lock", [&](auto& f, auto&) { fifo(f.string() + ".lock"); }, true, 0, "absent", false, true},
      {"a folder at the lock",
       [](auto& f, auto&) {
         WriteFile(f, kTwoHintsAndMore);
         fs::create_directories(f.string() + ".lock");
       },
       false, 1, "file", false, true},
      {"a link to a FIFO",
       [&](auto& f, auto& folder) {
         fifo(folder / "pipe");
         fs::create_symlink(folder / "pipe", f);
       },
       false, 0, "link", false, true, [](auto& folder) { EXPECT_EQ(TypeOf(folder / "pipe"), "fifo"); }},
      {"a link to another user's file",
       [](auto& f, auto& folder) {
         WriteFile(folder / "theirs", kTwoHintsAndMore);
         ASSERT_EQ(::chown((folder / "theirs").c_str(), 65534, 65534), 0);
         fs::create_symlink(folder / "theirs", f);
       },
       false, 0, "link", false, true,
       [](auto& folder) {
         struct stat theirs {};
         ASSERT_EQ(::stat((folder / "theirs").c_str(), &theirs), 0);
         EXPECT_EQ(theirs.st_uid, 65534u);
         EXPECT_EQ(ReadFile(folder / "theirs"), kTwoHintsAndMore);
       }},
      {"a link to a file of the user's",
       [](auto& f, auto& folder) {
         WriteFile(folder / "mine", kTwoHintsAndMore);
         fs::create_symlink(folder / "mine", f);
       },
       false, 1, "link", true, false},
      {"a file it may not read",
       [](auto& f, auto&) {
         WriteFile(f, kTwoHintsAndMore);
         fs::permissions(f, fs::perms::none);
       },
       false, -2, "file", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.path() / "config/Tollivar/Tollivar.conf";
    fs::create_directories(file.parent_path());
    c.make(file, folder.path());
    const Outcome o = StartWith(file);
    ASSERT_TRUE(o.finished) << "the settings kept the game waiting";
    EXPECT_EQ(o.firstStart, c.firstStart);
    EXPECT_EQ(o.hintsKept, 2);
    EXPECT_EQ(TypeOf(file), c.fileType);
    if (c.hintsRead == -2) {
      // Root reads any file, a user not this one: either the settings were
      // read, or the file was left as it is; never is what it holds lost.
      EXPECT_NE(ReadFile(file).find("kept=yes"), std::string::npos);
      continue;
    }
    EXPECT_EQ(o.hintsRead, c.hintsRead);
    std::error_code ec;
    const std::string now = fs::is_regular_file(file, ec) ? ReadFile(file) : "";
    EXPECT_EQ(now.find("hintsRead=2") != std::string::npos, c.written) << now;
    if (c.hintsRead == 1) {
      // What else the file held is kept, whether it was written or not.
      if (c.written) EXPECT_NE(now.find("kept=yes"), std::string::npos) << now;
      else EXPECT_EQ(now, kTwoHintsAndMore);
    }
    EXPECT_EQ(o.logLines, c.logged ? 1 : 0);
    if (c.unchanged) c.unchanged(folder.path());
  }
}

// A lock held by a live copy that does not let go is waited for only
// briefly: the setting is kept in memory and the file is left alone.
TEST(PlayerSettings, GivesUpOnALockThatIsHeld) {
  TempFolder folder;
  const fs::path file = folder.path() / "Tollivar.conf";
  WriteFile(file, kTwoHintsAndMore);
  QLockFile held(QString::fromStdString(file.string() + ".lock"));
  ASSERT_TRUE(held.tryLock(0));
  const Outcome o = StartWith(file);
  ASSERT_TRUE(o.finished) << "the settings kept the game waiting";
  EXPECT_EQ(o.hintsRead, 1);
  EXPECT_EQ(o.hintsKept, 2);
  EXPECT_EQ(ReadFile(file), kTwoHintsAndMore);
  EXPECT_EQ(o.logLines, 1);
}

}  // namespace
