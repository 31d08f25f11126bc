// One copy per player's folder. The first copy holds the folder; a later one
// with the same folder asks it to the front and leaves once it has answered.
// A holder that does not answer (stopped, not yet listening, another user's)
// keeps the folder, and the later copy tells the player which process it is.
// A start while the holder quits becomes the next game. A lock file that
// cannot be locked (a link, a folder, a FIFO, unreadable, removed under the
// holder) never lets a second copy of the player's run, never blocks, and
// nothing is written through it; another user cannot take the place where
// later copies meet the holder. A holder that was killed, or a lock file
// left behind, never keeps a copy from starting; other folders do not
// interfere. Brought to the front, the game shows its windows again and a
// paused game stays paused.
//
// Later copies run in processes of their own (the probe program), some as
// another user: a later copy waits for the holder's answer, which the
// holder gives from its event loop.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "LogLines.h"
#include "TestFiles.h"
#include "UiFixture.h"
#include "app/SingleCopy.h"

namespace fs = std::filesystem;

namespace {

// The user the tests run other users' copies as.
constexpr int kNobody = 65534;

// A copy's guard in this process, counting the asks to come to the front that reach it.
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
  for (int i = 0; i < 500 && !done(); ++i) QTest::qWait(10);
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

// Lets every user reach into `folder` and write there, as a folder shared
// by several players is.
void OpenToAll(const fs::path& folder) { fs::permissions(folder, fs::perms::all, fs::perm_options::replace); }

// Whether this process may run programs as another user.
bool CanBeNobody() { return ::geteuid() == 0; }
constexpr const char* kNeedsRoot = "rows that run a copy as another user were left out: only root can do that here";
// Whether a row that needs another user is left out here; `leftOut` notes it.
bool LeftOut(bool needsNobody, bool& leftOut) {
  const bool out = needsNobody && !CanBeNobody();
  leftOut = leftOut || out;
  return out;
}

// Where later copies meet the holder, for this process and the copies it
// starts while this lives: the player's own run-time folder; none; or one
// that others may write into, which the guard must not trust.
class RunTimeFolder {
 public:
  enum Kind { kPrivate, kNone, kOpenToAll };
  explicit RunTimeFolder(Kind kind)
      : saved_(qgetenv("XDG_RUNTIME_DIR")), wasSet_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    if (kind == kNone) {
      qunsetenv("XDG_RUNTIME_DIR");
      return;
    }
    if (kind == kOpenToAll) OpenToAll(folder_.path());
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder_.str()));
  }
  ~RunTimeFolder() {
    if (wasSet_)
      qputenv("XDG_RUNTIME_DIR", saved_);
    else
      qunsetenv("XDG_RUNTIME_DIR");
  }
  RunTimeFolder(const RunTimeFolder&) = delete;
  RunTimeFolder& operator=(const RunTimeFolder&) = delete;

 private:
  TempFolder folder_;
  QByteArray saved_;
  bool wasSet_;
};

const struct {
  const char* what;
  RunTimeFolder::Kind kind;
} kRunTimeFolders[] = {
    {"in the player's run-time folder", RunTimeFolder::kPrivate},
    {"with no run-time folder", RunTimeFolder::kNone},
    {"with a run-time folder others may write", RunTimeFolder::kOpenToAll},
};

// Another copy: the probe program (tests/support/SingleCopyProbe.cpp) in a
// process of its own, run by the player or by another user (nobody). Its
// developer log is on, so a test can tell when it has asked.
class OtherCopy {
 public:
  explicit OtherCopy(QStringList args, bool byNobody = false) {
    QStringList command = {TOLLIVAR_SINGLE_COPY_PROBE};
    command += args;
    if (byNobody)
      command = QStringList{"setpriv", "--reuid=" + QString::number(kNobody), "--regid=" + QString::number(kNobody),
                            "--clear-groups"} +
                command;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_LOGGING_RULES", "tollivar.platform=true");
    process_.setProcessEnvironment(env);
    process_.start(command.front(), command.mid(1));
  }
  explicit OtherCopy(const fs::path& folder, bool byNobody = false)
      : OtherCopy(QStringList{QString::fromStdString(folder.string())}, byNobody) {}
  ~OtherCopy() { Stop(); }
  OtherCopy(const OtherCopy&) = delete;
  OtherCopy& operator=(const OtherCopy&) = delete;

  // The next line it prints, while this process answers asks. A copy that
  // says nothing within the bound hangs, which fails the test.
  std::string NextLine() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!process_.canReadLine()) {
      if (process_.state() == QProcess::NotRunning && !process_.waitForReadyRead(0))
        return "(ended without a word: " + process_.readAllStandardError().toStdString() + ")";
      if (std::chrono::steady_clock::now() > deadline) return "(no word within 30 s: it hangs)";
      QTest::qWait(10);
    }
    return process_.readLine().trimmed().toStdString();
  }
  // Waits, without answering asks, until its log holds `text`.
  bool Logged(const std::string& text) {
    for (int i = 0; i < 300 && log_.find(text) == std::string::npos; ++i) {
      process_.waitForReadyRead(100);
      log_ += process_.readAllStandardError().toStdString();
    }
    return log_.find(text) != std::string::npos;
  }
  qint64 Pid() const { return process_.processId(); }
  // What it prints until it has ended, once its input has ended.
  std::string RestUntilEnd() {
    Stop();
    return process_.readAllStandardOutput().toStdString();
  }
  // Ends its input: a holder lets go of the folder and ends.
  void Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    ::kill(static_cast<pid_t>(Pid()), SIGCONT);
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000)) process_.kill();
    process_.waitForFinished();
  }

 private:
  QProcess process_;
  std::string log_;
};

std::string NoAnswerFrom(qint64 pid) { return "no answer " + std::to_string(pid); }

// Another process that holds the lock on `lock` for `seconds`, writing its
// process id into it, and answers no one; true once it holds it.
bool HoldLock(QProcess& holder, const fs::path& lock, const char* seconds) {
  holder.start("/bin/sh", {"-c", "exec 9>\"$0\" && flock -n 9 && echo $$ >&9 && echo locked && exec sleep \"$1\"",
                           QString::fromStdString(lock.string()), seconds});
  return holder.waitForReadyRead(10000) && holder.readAll() == "locked\n";
}

// Whether another process can take the lock on `lock` now.
bool Lockable(const fs::path& lock) {
  return QProcess::execute("flock", {"-n", "-E", "9", QString::fromStdString(lock.string()), "true"}) == 0;
}

TEST(SingleCopy, TheFirstHoldsTheFolderAndALaterCopyIsAnsweredAndBringsItToTheFront) {
  for (const auto& place : kRunTimeFolders) {
    SCOPED_TRACE(place.what);
    RunTimeFolder runTime(place.kind);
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
        OtherCopy later(name);
        EXPECT_EQ(later.NextLine(), "answered");
        EXPECT_EQ(first.asked, before + 1) << "the ask did not reach the first copy";
      }
    }
    EXPECT_FALSE(fs::exists(LockFileIn(folder))) << "the first copy leaves no lock file as it ends";
    Copy next(folder);
    EXPECT_TRUE(next.guard.HoldsFolder()) << "the folder is free once the first copy has ended";
  }
}

// A holder that does not answer keeps the folder, and the later copy says
// which process it is, in a message box with nothing to press but OK.
TEST(SingleCopy, ALaterCopyThatGetsNoAnswerTellsThePlayerWhichProcessHoldsTheFolder) {
  const struct {
    const char* what;
    bool byNobody;
    // Starts the holder in `folder`; returns its process id, 0 if it failed.
    std::function<qint64(const fs::path& folder, std::unique_ptr<OtherCopy>&, QProcess&)> start;
  } kHolders[] = {
      {"a holder that was stopped", false,
       [](const fs::path& folder, std::unique_ptr<OtherCopy>& probe, QProcess&) -> qint64 {
         probe = std::make_unique<OtherCopy>(folder);
         if (probe->NextLine() != "holds") return 0;
         ::kill(static_cast<pid_t>(probe->Pid()), SIGSTOP);
         return probe->Pid();
       }},
      {"a holder that locked and does not listen yet", false,
       [](const fs::path& folder, std::unique_ptr<OtherCopy>&, QProcess& shell) -> qint64 {
         fs::create_directories(folder / "dat");
         return HoldLock(shell, LockFileIn(folder), "60") ? shell.processId() : 0;
       }},
      {"another user's copy in a shared folder", true,
       [](const fs::path& folder, std::unique_ptr<OtherCopy>& probe, QProcess&) -> qint64 {
         OpenToAll(folder);
         probe = std::make_unique<OtherCopy>(folder, true);
         return probe->NextLine() == "holds" ? probe->Pid() : 0;
       }},
  };
  bool leftOut = false;
  for (const auto& c : kHolders) {
    SCOPED_TRACE(c.what);
    if (LeftOut(c.byNobody, leftOut)) continue;
    TempFolder temp;
    std::unique_ptr<OtherCopy> probe;
    QProcess shell;
    const qint64 holder = c.start(temp.path(), probe, shell);
    ASSERT_NE(holder, 0) << "the holder did not take the folder";

    Copy later(temp.path());
    EXPECT_FALSE(later.guard.MayRun()) << "a live holder keeps the folder, answering or not";
    EXPECT_FALSE(later.guard.HolderAnswered());
    EXPECT_EQ(later.guard.HolderProcess(), holder);

    const std::vector<SeenMessage> seen = AnswerMessageBoxes([&] { later.guard.TellHolderDoesNotAnswer(); });
    EXPECT_EQ(seen.size(), 1U) << "the player was not told, once";
    for (const SeenMessage& m : seen) {
      EXPECT_NE(m.text.find(std::to_string(holder)), std::string::npos) << m.text;
      EXPECT_NE(m.text.find("does not answer"), std::string::npos) << m.text;
      EXPECT_EQ(m.buttons, QMessageBox::Ok) << "the box offers more than OK";
    }

    if (probe && !c.byNobody) {
      // Going on, the holder drops the ask that lapsed and answers the next.
      ::kill(static_cast<pid_t>(holder), SIGCONT);
      OtherCopy next(temp.path());
      EXPECT_EQ(next.NextLine(), "answered");
      EXPECT_EQ(probe->RestUntilEnd(), "asked\n") << "the holder did not answer once, for the start that waited";
    }
    shell.kill();
    shell.waitForFinished();
  }
  if (leftOut) GTEST_SKIP() << kNeedsRoot;
}

// The holder stops listening and lets go of the folder as it starts to
// quit: copies started meanwhile do not count it as answered, and one of
// them becomes the next game.
TEST(SingleCopy, AStartWhileTheHolderQuitsBecomesTheNextGame) {
  TempFolder temp;
  {
    auto holder = std::make_unique<Copy>(temp.path());
    ASSERT_TRUE(holder->guard.HoldsFolder());
    std::vector<std::unique_ptr<OtherCopy>> starts;
    for (int i = 0; i < 4; ++i) {
      starts.push_back(std::make_unique<OtherCopy>(temp.path()));
      ASSERT_TRUE(starts.back()->Logged("come to the front")) << "start " << i << " did not ask";
    }
    holder.reset();  // quits before its event loop took the asks
    std::map<std::string, int> decided;
    for (auto& s : starts) ++decided[s->NextLine()];
    EXPECT_EQ(decided["holds"], 1) << "no start became the next game";
    EXPECT_EQ(decided["answered"], 3);
  }
  // The game quits through its event loop's end: from then on, a start runs.
  Copy holder(temp.path());
  ASSERT_TRUE(holder.guard.HoldsFolder());
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  QCoreApplication::exec();
  OtherCopy next(temp.path());
  EXPECT_EQ(next.NextLine(), "holds") << "a copy that quits kept the folder";
}

// Whatever the lock file is, a later copy of the player's is kept out by
// the meeting place: an answer there, or the place in use, means that
// another copy runs. Nothing is made where a link points, and nothing blocks.
TEST(SingleCopy, ALockFileThatCannotBeLockedStillKeepsALaterCopyOut) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool byNobody;  // both copies run as another user, whom the file keeps out
  } kCases[] = {
      {"dat/ is a file", [](const fs::path& f) { WriteFile(f / "dat", "not a folder"); }, false},
      {"the lock file is a folder", [](const fs::path& f) { fs::create_directories(LockFileIn(f)); }, false},
      {"the lock file is a link",
       [](const fs::path& f) {
         fs::create_directories(f / "dat");
         fs::create_symlink(f / "elsewhere", LockFileIn(f));
       },
       false},
      {"the lock file is a FIFO",
       [](const fs::path& f) {
         fs::create_directories(f / "dat");
         ::mkfifo(LockFileIn(f).c_str(), 0666);
       },
       false},
      {"the lock file is a FIFO the player cannot write",
       [](const fs::path& f) {
         fs::create_directories(f / "dat");
         OpenToAll(f / "dat");
         ::mkfifo(LockFileIn(f).c_str(), 0444);
       },
       true},
      {"the lock file cannot be read",
       [](const fs::path& f) {
         WriteFile(LockFileIn(f), "");
         OpenToAll(f / "dat");
         fs::permissions(LockFileIn(f), fs::perms::none, fs::perm_options::replace);
       },
       true},
  };
  bool leftOut = false;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    if (LeftOut(c.byNobody, leftOut)) continue;
    TempFolder temp;
    OpenToAll(temp.path());
    c.make(temp.path());
    OtherCopy first(temp.path(), c.byNobody);
    if (const std::string decided = first.NextLine(); decided != "holds") {
      ADD_FAILURE() << "the first copy: " << decided;
      continue;
    }
    for (int start = 0; start < 2; ++start) {
      OtherCopy later(temp.path(), c.byNobody);
      EXPECT_EQ(later.NextLine(), "answered") << "start " << start;
      EXPECT_EQ(first.NextLine(), "asked") << "start " << start;
    }
    EXPECT_FALSE(fs::exists(temp.path() / "elsewhere")) << "a file was made where a link points";
  }
  // No player's folder at all: nothing to guard, and nothing to say.
  LogLines log("tollivar.platform=true");
  SingleCopy none("");
  EXPECT_TRUE(none.MayRun());
  EXPECT_FALSE(none.HoldsFolder());
  EXPECT_TRUE(log.lines.empty()) << log.Joined();
  if (leftOut) GTEST_SKIP() << kNeedsRoot;
}

// A lock file removed under the holder (by hand, or by a cleaner) is made
// again and locked, and a later copy is kept out all the while.
TEST(SingleCopy, ALockFileRemovedUnderTheHolderIsMadeAgainAndLocked) {
  TempFolder temp;
  Copy holder(temp.path());
  ASSERT_TRUE(holder.guard.HoldsFolder());
  fs::remove(LockFileIn(temp.path()));
  OtherCopy later(temp.path());
  EXPECT_EQ(later.NextLine(), "answered");
  EXPECT_EQ(holder.asked, 1);
  EXPECT_TRUE(Delivered([&] { return fs::exists(LockFileIn(temp.path())) && !Lockable(LockFileIn(temp.path())); }))
      << "the holder did not make its lock file again and lock it";
}

// The lock file is written only where it is the holder's own: a regular
// file with one link, owned by the player. Another file is locked as it is.
TEST(SingleCopy, TheLockFileIsNeverWrittenThroughAHardLinkOrIntoAnotherUsersFile) {
  const struct {
    const char* what;
    bool hardLink;
  } kCases[] = {{"a hard link to a file elsewhere", true}, {"a file of another user", false}};
  bool leftOut = false;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    if (LeftOut(!c.hardLink, leftOut)) continue;
    TempFolder temp;
    const fs::path precious = temp.path() / "precious";
    WriteFile(precious, "kept\n");
    fs::create_directories(temp.path() / "dat");
    if (c.hardLink) {
      fs::create_hard_link(precious, LockFileIn(temp.path()));
    } else {
      fs::copy_file(precious, LockFileIn(temp.path()));
      ASSERT_EQ(::chown(LockFileIn(temp.path()).c_str(), kNobody, kNobody), 0);
    }
    Copy holder(temp.path());
    EXPECT_TRUE(holder.guard.HoldsFolder());
    EXPECT_FALSE(Lockable(LockFileIn(temp.path()))) << "the file was not locked";
    EXPECT_EQ(ReadFile(c.hardLink ? precious : LockFileIn(temp.path())), "kept\n");
  }
  if (leftOut) GTEST_SKIP() << kNeedsRoot;
}

// Another user who takes the place where later copies meet the holder
// first: in the player's run-time folder it cannot; without one, a later
// copy does not trust a listener that is not the player's.
TEST(SingleCopy, AnotherUserCannotStandInForTheHolder) {
  if (!CanBeNobody()) GTEST_SKIP() << kNeedsRoot;
  for (const auto& place : {kRunTimeFolders[0], kRunTimeFolders[1]}) {
    SCOPED_TRACE(place.what);
    RunTimeFolder runTime(place.kind);
    TempFolder temp;
    const bool mayTakeIt = place.kind == RunTimeFolder::kNone;
    OtherCopy squatter({"--squat", QString::fromStdString(SingleCopy::MeetingPlace(temp.str()))}, true);
    ASSERT_EQ(squatter.NextLine(), mayTakeIt ? "squats" : "cannot");
    Copy first(temp.path());
    ASSERT_TRUE(first.guard.HoldsFolder());
    OtherCopy later(temp.path());
    if (mayTakeIt) {
      EXPECT_EQ(later.NextLine(), NoAnswerFrom(QCoreApplication::applicationPid()));
    } else {
      EXPECT_EQ(later.NextLine(), "answered");
      EXPECT_EQ(first.asked, 1);
    }
  }
}

TEST(SingleCopy, AHolderThatEndsOrIsKilledNeverBlocks) {
  TempFolder temp;
  fs::create_directories(temp.path() / "dat");
  const fs::path lock = LockFileIn(temp.path());
  {
    OtherCopy holder(temp.path());
    ASSERT_EQ(holder.NextLine(), "holds");
    ::kill(static_cast<pid_t>(holder.Pid()), SIGKILL);
    holder.Stop();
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
  OtherCopy later(one.path());
  EXPECT_EQ(later.NextLine(), "answered");
  EXPECT_EQ(first.asked, 1);
  EXPECT_EQ(second.asked, 0) << "an ask about one folder reached the copy of another";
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
