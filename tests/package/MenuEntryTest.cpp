// The installed menu entry starts the game by its full path, so it starts
// it for every user: root's search path on Debian lacks /usr/games, and the
// desktop refuses an entry whose program it cannot find ("Unable to load
// application information").
//
// The package is unpacked into a tree of its own, not installed, so the
// entry's program lies under that tree: the test launches a copy of the
// entry that differs only in that its program path is prefixed with the
// tree's folder, through the desktop's own launcher (gio launch), with
// root's search path, on a desktop of its own.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "GameOnDesktop.h"
#include "TestFiles.h"
#include "XDesktop.h"

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

namespace {

const fs::path kRoot(TOLLIVAR_PACKAGE_ROOT);
const std::string kEntry = "usr/share/applications/org.tollivar.Tollivar.desktop";
// Debian's search path for root (/etc/profile, login.defs), without /usr/games.
const std::string kRootsSearchPath = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";

// The entry's text with its Exec line replaced by `exec`; `old` gets the
// line's value as it was.
std::string WithExec(const std::string& entry, const std::string& exec, std::string& old) {
  std::istringstream in(entry);
  std::string out, line;
  while (std::getline(in, line)) {
    if (line.rfind("Exec=", 0) == 0) {
      old = line.substr(5);
      line = "Exec=" + exec;
    }
    out += line + "\n";
  }
  return out;
}

// A program path as an Exec value: where it holds a character the entry
// format reserves, it is quoted, and `"`, `$`, `` ` `` and `\` are escaped
// within the quotes, then each backslash once more as the value's own
// escape.
std::string ExecArgument(const std::string& path) {
  if (path.find_first_of(" \t\"'\\><~|&;$*?#()`") == std::string::npos) return path;
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\\\";
    quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
  }
  return quoted + "\"";
}

// The processes running `program`, found by their executable.
std::vector<pid_t> ProcessesRunning(const fs::path& program) {
  std::vector<pid_t> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code unreadable;
    if (fs::read_symlink(e.path() / "exe", unreadable) == program) found.push_back(std::stoi(name));
  }
  return found;
}

}  // namespace

class MenuEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    // gio launch leaves the game behind as it exits: as the nearest
    // subreaper this test inherits it, so that it can end it and reap it.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
  }
  void TearDown() override {
    if (HasFailure())
      for (const char* log : {"gio.log", "openbox.log", "xvfb.log"})
        if (const std::string text = ReadFile(folder_.path() / log); !text.empty())
          std::cout << "Output in " << log << ":\n" << text << "\n";
    for (pid_t pid : games_) End(pid);
    desktop_.Stop();
  }

  // Asks the game to end, waits a few seconds, then kills it.
  static void End(pid_t pid) {
    kill(pid, SIGTERM);
    const auto deadline = Steady::now() + std::chrono::seconds(5);
    while (Steady::now() < deadline) {
      if (waitpid(pid, nullptr, WNOHANG) == pid || kill(pid, 0) != 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }

  TempFolder folder_;
  XDesktop desktop_;
  std::vector<pid_t> games_;
};

TEST_F(MenuEntry, StartsTheInstalledGameByItsFullPathOnRootsSearchPath) {
  const fs::path installed = kRoot / kEntry;
  ASSERT_TRUE(fs::exists(installed)) << installed << " is missing";
  const fs::path game = kRoot / fs::path(TOLLIVAR_PACKAGED_GAME).relative_path();
  std::string exec;
  const std::string copy = WithExec(ReadFile(installed), ExecArgument(game.string()), exec);
  EXPECT_EQ(exec, TOLLIVAR_PACKAGED_GAME) << "the entry does not start the game by its installed path";
  ASSERT_TRUE(fs::exists(game));

  const fs::path entry = folder_.path() / "org.tollivar.Tollivar.desktop";
  WriteFile(entry, copy);
  for (const char* sub : {"home", "runtime"}) fs::create_directories(folder_.path() / sub);
  fs::permissions(folder_.path() / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  ASSERT_EQ(desktop_.Start(folder_.path()), "") << "the desktop did not start";

  // The environment a menu on that desktop gives what it launches; no
  // session bus, so that the launcher starts none.
  const fs::path home = folder_.path() / "home";
  const std::vector<std::string> env = {
      "DISPLAY=" + desktop_.DisplayName(), "PATH=" + kRootsSearchPath, "HOME=" + home.string(),
      "XDG_RUNTIME_DIR=" + (folder_.path() / "runtime").string(),
      "XDG_CONFIG_HOME=" + (home / "config").string(), "XDG_DATA_HOME=" + (home / "data").string(),
      "XDG_CACHE_HOME=" + (home / "cache").string(),
      "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (folder_.path() / "no-session-bus").string(),
      "QT_QPA_PLATFORM=xcb", "ALSOFT_DRIVERS=null", "LANG=C.UTF-8"};
  ChildProcess gio;
  ASSERT_TRUE(gio.Start({"gio", "launch", entry.string()}, env, folder_.path(), folder_.path() / "gio.log"));
  const auto deadline = Steady::now() + e2e::kStartWait;
  while (gio.Running() && Steady::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_FALSE(gio.Running()) << "gio launch did not return";
  if (gio.HowEnded().find("status 127") != std::string::npos)
    GTEST_SKIP() << "gio cannot run here (package libglib2.0-bin): " << gio.HowEnded();
  ASSERT_NE(gio.HowEnded().find("exited with status 0"), std::string::npos)
      << gio.HowEnded() << ": " << ReadFile(folder_.path() / "gio.log");

  // The game, started by the launcher, shows its front screen.
  bool shown = false;
  while (!shown && Steady::now() < deadline) {
    if (games_.empty()) games_ = ProcessesRunning(fs::canonical(game));
    for (const XDesktop::Client& c : desktop_.ClientsBottomToTop())
      shown = shown || (c.viewable && c.area.size() == e2e::kFrontSize);
    ASSERT_EQ(desktop_.Problem(), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(games_.size(), 1u) << "the launcher did not start the installed game once";
  EXPECT_TRUE(shown) << "the game's front screen did not appear";
}
