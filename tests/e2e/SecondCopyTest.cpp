// The game started a second time while it runs: the new copy brings the
// running one's windows to the front (its front screen above another
// program's window, its main window back from the task bar) and leaves
// with status 0 without writing a byte of the player's dat/. Where the
// running copy does not answer (it was stopped), the new copy says so in a
// message box and leaves with status 1. With the lock file removed under a
// game, a second start still leaves, so that only the game saves. A copy
// that was killed leaves nothing that keeps the next start from running.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "GameOnDesktop.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

// Where the other program's window stands: the bottom-right corner of the
// 1280 x 1024 screen, clear of the game's windows.
constexpr QRect kOtherWindow(1100, 850, 120, 100);

class SecondCopy : public GameOnDesktop {
 protected:
  // Every file of the player's dat/ (this portable copy's own) with its bytes.
  std::map<std::string, std::string> PlayerFiles() {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder() / "program/dat"))
      files[e.path().filename().string()] = ReadFile(e.path());
    return files;
  }
  // Starts another copy and waits for it to leave; returns how it ended.
  std::string AnotherCopyStartsAndLeaves(const std::string& log) {
    ChildProcess copy;
    if (!StartAnotherCopy(copy, log)) return "it did not start";
    if (!WaitFor([&] { return !copy.Running(); })) return "it still runs";
    return copy.HowEnded();
  }
  // The viewable windows besides the game's main window and front screen.
  std::vector<XDesktop::Client> OtherClients() {
    std::vector<XDesktop::Client> others;
    for (const XDesktop::Client& c : Clients())
      if (c.viewable && c.area.size() != kMainClientSize && c.area.size() != kFrontSize) others.push_back(c);
    return others;
  }
};

// Lets a stopped game go on as the test ends, whatever happened.
struct ResumedAtTheEnd {
  pid_t pid;
  ~ResumedAtTheEnd() { ::kill(pid, SIGCONT); }
};

}  // namespace

TEST_F(SecondCopy, BringsTheRunningCopyToTheFrontAndLeavesItsFilesAlone) {
  const std::optional<XDesktop::Client> front = SettledWindow(kFrontSize);
  ASSERT_TRUE(front) << "the front screen did not appear";
  const std::map<std::string, std::string> files = PlayerFiles();
  ASSERT_EQ(files.count("tollivar.lock"), 1U) << "the running copy holds no lock";

  // Another program's window has the activation; the second start gives it
  // back to the first copy's front screen.
  const XDesktop::WindowId other = ShowOtherProgramWindow(kOtherWindow);
  ASSERT_NE(other, 0UL) << "the window manager did not take the other program's window";
  ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == other; }));
  EXPECT_NE(AnotherCopyStartsAndLeaves("second.log").find("exited with status 0"), std::string::npos);
  EXPECT_TRUE(WaitFor([&] { return ActiveWindow() == front->id; }))
      << "the front screen did not come to the front";
  EXPECT_EQ(PlayerFiles(), files) << "the second copy changed the player's dat/";

  // During a game, with the main window minimised: it comes back, active.
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  MinimiseMainWindow();
  ASSERT_TRUE(WaitFor([&] { return !MainWindowViewable(); })) << "the window manager did not minimise the main window";
  EXPECT_NE(AnotherCopyStartsAndLeaves("third.log").find("exited with status 0"), std::string::npos);
  EXPECT_TRUE(WaitFor([&] { return MainWindowViewable() && MainWindowActive(); }))
      << "the main window did not come back to the front";
  EXPECT_EQ(OtherWindows(), 1) << "a window besides the other program's opened";
  CloseOtherProgramWindow(other);
}

TEST_F(SecondCopy, AKilledCopyNeverKeepsTheNextFromStarting) {
  ASSERT_TRUE(SettledWindow(kFrontSize)) << "the front screen did not appear";
  ASSERT_NO_FATAL_FAILURE(KillGame());
  ASSERT_TRUE(fs::exists(folder() / "program/dat/tollivar.lock")) << "the killed copy left no lock file";
  ASSERT_NO_FATAL_FAILURE(StartGame());
  EXPECT_TRUE(SettledWindow(kFrontSize)) << "the game started after a killed copy shows no front screen";
}

TEST_F(SecondCopy, AStartWhileTheGameDoesNotAnswerSaysSoAndLeavesItsFilesAlone) {
  ASSERT_TRUE(SettledWindow(kFrontSize)) << "the front screen did not appear";
  const std::map<std::string, std::string> files = PlayerFiles();
  ASSERT_EQ(::kill(gameProcess().Pid(), SIGSTOP), 0);
  ResumedAtTheEnd resumed{gameProcess().Pid()};

  ChildProcess copy;
  ASSERT_TRUE(StartAnotherCopy(copy, "second.log"));
  EXPECT_TRUE(WaitFor([&] { return OtherClients().size() == 1 || !copy.Running(); }));
  ASSERT_EQ(OtherClients().size(), 1U) << "the start told the player nothing; it " << copy.HowEnded();
  desktop().AskWindowManagerToClose(OtherClients().front().id);
  EXPECT_TRUE(WaitFor([&] { return !copy.Running(); })) << "closing the message box did not end the start";
  EXPECT_NE(copy.HowEnded().find("exited with status 1"), std::string::npos) << copy.HowEnded();
  EXPECT_EQ(PlayerFiles(), files) << "the start changed the player's dat/";

  // Going on, the game answers the next start.
  ::kill(gameProcess().Pid(), SIGCONT);
  EXPECT_NE(AnotherCopyStartsAndLeaves("third.log").find("exited with status 0"), std::string::npos);
  EXPECT_TRUE(OtherClients().empty()) << "a window besides the game's opened";
}

TEST_F(SecondCopy, WithTheLockFileRemovedMidGameASecondStartLeavesAndOnlyTheGameSaves) {
  ASSERT_TRUE(SettledWindow(kFrontSize)) << "the front screen did not appear";
  Type("Kit");
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  const fs::path lock = folder() / "program/dat/tollivar.lock";
  ASSERT_TRUE(fs::remove(lock));
  std::map<std::string, std::string> files = PlayerFiles();

  EXPECT_NE(AnotherCopyStartsAndLeaves("second.log").find("exited with status 0"), std::string::npos)
      << "a second game ran beside the first";
  EXPECT_TRUE(WaitFor([&] { return fs::exists(lock); })) << "the running game did not make its lock file again";
  files["tollivar.lock"] = ReadFile(lock);
  EXPECT_EQ(PlayerFiles(), files) << "the second start wrote into the player's dat/";

  // Ctrl+Q ends the game with its score entered and saved.
  ClickInMain(kVersion.center());  // the main window has the focus
  PressKey("q", true);
  EXPECT_NE(WaitForGameToEnd().find("exited with status 0"), std::string::npos) << "Ctrl+Q did not end the game";
  EXPECT_NE(ReadFile(folder() / "program/dat/config.dat").find("Kit"), std::string::npos);
  EXPECT_FALSE(ReadFile(folder() / "program/dat/score.dat").empty()) << "the game's end was not saved";
}
