// One copy per player's folder: the first copy holds the folder, a later one
// with the same folder is refused and its ask reaches the first; a holder
// that was killed, or a lock file left behind with anything in it, never
// keeps a copy from starting; other folders do not interfere; and a folder
// that cannot be written lets the game start as before. Brought to the
// front, the game shows its windows again and a paused game stays paused.
#include <QProcess>
#include <QPushButton>
#include <filesystem>

#include "LogLines.h"
#include "TestFiles.h"
#include "UiFixture.h"
#include "ui/SingleCopy.h"

namespace fs = std::filesystem;

namespace {

// A copy's guard, counting the asks to come to the front that reach it.
struct Copy {
  explicit Copy(const fs::path& folder) : guard(folder.string()) {
    guard.onAskedToFront = [this] { ++asked; };
  }
  SingleCopy guard;
  int asked = 0;
};

fs::path LockFileIn(const fs::path& folder) { return folder / std::string(SingleCopy::kLockFile); }

// Lets the event loop deliver what has been sent, until `done` or a bound.
bool Delivered(const std::function<bool()>& done) {
  for (int i = 0; i < 200 && !done(); ++i) QTest::qWait(10);
  return done();
}

// The process id of a program that has ended: a lock file naming it names
// no one.
qint64 EndedProcess() {
  QProcess p;
  p.start("/bin/true", {});
  p.waitForFinished();
  return p.processId() > 0 ? p.processId() : 999999;
}

TEST(SingleCopy, TheFirstHoldsTheFolderAndALaterCopyIsRefusedAndAsksItToTheFront) {
  TempFolder temp;
  const fs::path folder = temp.path() / "player";
  fs::create_directories(folder);
  {
    Copy first(folder);
    ASSERT_TRUE(first.guard.MayRun());
    ASSERT_TRUE(first.guard.HoldsFolder());
    EXPECT_EQ(ReadFile(LockFileIn(folder)), std::to_string(QCoreApplication::applicationPid()) + "\n");

    // Named through a link or with "..": the same folder, refused all the same.
    fs::create_directory_symlink(folder, temp.path() / "link");
    for (const fs::path& name : {folder, temp.path() / "link", temp.path() / "player/../player/"}) {
      SCOPED_TRACE(name.string());
      const int before = first.asked;
      Copy later(name);
      EXPECT_FALSE(later.guard.MayRun());
      EXPECT_FALSE(later.guard.HoldsFolder());
      EXPECT_TRUE(Delivered([&] { return first.asked == before + 1; })) << "the ask did not reach the first copy";
    }
  }
  EXPECT_FALSE(fs::exists(LockFileIn(folder))) << "the first copy leaves no lock file as it ends";
  Copy next(folder);
  EXPECT_TRUE(next.guard.HoldsFolder()) << "the folder is free once the first copy has ended";
}

// Another process that holds the lock on `lock` for `seconds` and answers
// no one; true once it holds it.
bool HoldLock(QProcess& holder, const fs::path& lock, const char* seconds) {
  holder.start("/bin/sh", {"-c", "exec 9>\"$0\" && flock -n 9 && echo locked && exec sleep \"$1\"",
                           QString::fromStdString(lock.string()), seconds});
  return holder.waitForReadyRead(10000) && holder.readAll() == "locked\n";
}

TEST(SingleCopy, AHolderThatEndsOrIsKilledNeverBlocks) {
  TempFolder temp;
  fs::create_directories(temp.path() / "dat");
  const fs::path lock = LockFileIn(temp.path());
  {
    QProcess holder;
    ASSERT_TRUE(HoldLock(holder, lock, "60")) << "the holder did not take the lock";
    {
      LogLines log("tollivar.platform=true");
      Copy later(temp.path());
      EXPECT_FALSE(later.guard.MayRun()) << "a live holder keeps the folder, answering or not";
      EXPECT_TRUE(log.Has("tollivar.platform", "does not answer")) << log.Joined();
    }
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    ASSERT_TRUE(fs::exists(lock)) << "the killed holder left its lock file";
    Copy next(temp.path());
    EXPECT_TRUE(next.guard.MayRun());
    EXPECT_TRUE(next.guard.HoldsFolder());
  }
  // A holder that ends while a new copy starts (the player quit and started
  // again at once): the new copy takes the folder once it is free.
  QProcess ending;
  ASSERT_TRUE(HoldLock(ending, lock, "0.2")) << "the holder did not take the lock";
  Copy next(temp.path());
  EXPECT_TRUE(next.guard.HoldsFolder()) << "the folder stayed refused after its holder ended";
  ending.waitForFinished(10000);
}

TEST(SingleCopy, ALockFileLeftBehindNeverBlocks) {
  const struct {
    const char* what;
    std::string bytes;
  } kLeftBehind[] = {
      {"a process that has ended", std::to_string(EndedProcess()) + "\ntollivar\nhost\n"},
      {"an empty file (a crash as it was made)", ""},
      {"bytes that are no process id", std::string("\xff\0garbage\n", 10)},
  };
  for (const auto& c : kLeftBehind) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    WriteFile(LockFileIn(temp.path()), c.bytes);
    Copy copy(temp.path());
    EXPECT_TRUE(copy.guard.MayRun());
    EXPECT_TRUE(copy.guard.HoldsFolder());
    EXPECT_EQ(ReadFile(LockFileIn(temp.path())), std::to_string(QCoreApplication::applicationPid()) + "\n");
  }
}

TEST(SingleCopy, CopiesWithOtherFoldersDoNotInterfere) {
  TempFolder one, two;
  Copy first(one.path()), second(two.path());
  EXPECT_TRUE(first.guard.HoldsFolder());
  EXPECT_TRUE(second.guard.HoldsFolder());
  Copy later(one.path());
  EXPECT_FALSE(later.guard.MayRun());
  EXPECT_TRUE(Delivered([&] { return first.asked == 1; }));
  EXPECT_EQ(second.asked, 0) << "an ask about one folder reached the copy of another";
}

// Where no lock can be had, no copy could save into dat/ either: the game
// starts as before, and says why in the developer log.
TEST(SingleCopy, AFolderThatCannotBeLockedStartsAsBefore) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } kCases[] = {
      {"dat/ is a file", [](const fs::path& f) { WriteFile(f / "dat", "not a folder"); }},
      {"the lock file is a folder", [](const fs::path& f) { fs::create_directories(LockFileIn(f)); }},
      {"the lock file is a link", [](const fs::path& f) {
         fs::create_directories(f / "dat");
         fs::create_symlink(f / "elsewhere", LockFileIn(f));
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    c.make(temp.path());
    LogLines log("tollivar.platform=true");
    Copy first(temp.path()), second(temp.path());
    EXPECT_TRUE(first.guard.MayRun());
    EXPECT_TRUE(second.guard.MayRun());
    EXPECT_FALSE(first.guard.HoldsFolder());
    EXPECT_TRUE(log.Has("tollivar.platform", "cannot be locked")) << log.Joined();
    EXPECT_FALSE(fs::exists(temp.path() / "elsewhere")) << "a file was made where a link points";
  }
  // No player's folder at all: nothing to guard, and nothing to say.
  LogLines log("tollivar.platform=true");
  SingleCopy none("");
  EXPECT_TRUE(none.MayRun());
  EXPECT_FALSE(none.HoldsFolder());
  EXPECT_TRUE(log.lines.empty()) << log.Joined();
}

struct BringToFront : UiFixture {};

TEST_F(BringToFront, TheFrontScreenThenTheMainWindowComeBackAndAPausedGameStaysPaused) {
  // At the start the front screen stands above the main window.
  main()->showMinimized();
  QApplication::processEvents();
  app->BringToFront();
  EXPECT_FALSE(main()->isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(front())) << "the front screen is not the active window";

  // During a game the main window comes back, and a game that paused as
  // its window was minimised stays paused.
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(state().ClocksRunning);
  main()->showMinimized();
  QApplication::processEvents();
  ASSERT_TRUE(state().Paused);
  app->BringToFront();
  EXPECT_FALSE(main()->isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(main())) << "the main window is not the active window";
  QTest::qWait(100);
  EXPECT_TRUE(state().Paused) << "coming to the front resumed the game";
  EXPECT_FALSE(state().ClocksRunning);
}

}  // namespace
