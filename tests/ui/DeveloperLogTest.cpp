// The developer log: a line in the game's logging category at each
// fallback, naming the file, shown only when asked for; a start with every
// file in place says nothing.
#include <QLoggingCategory>
#include <filesystem>
#include <mutex>

#include "TestFiles.h"
#include "UiFixture.h"
#include "ui/ProgramPlaces.h"

namespace fs = std::filesystem;

namespace {

// The lines of the game's categories while it lives, with the rules it is
// given (as QT_LOGGING_RULES would give them).
class LogLines {
 public:
  explicit LogLines(const QString& rules) {
    QLoggingCategory::setFilterRules(rules);
    lines_ = &lines;
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
      if (context.category && QByteArray(context.category).startsWith("tollivar."))
        lines_->push_back(std::string(context.category) + ": " + text.toStdString());
    });
  }
  ~LogLines() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules({});
    lines_ = nullptr;
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  // Whether a line of `category` holds `text`.
  bool Has(const std::string& category, const std::string& text) const {
    for (const std::string& line : lines)
      if (line.starts_with(category + ": ") && line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  static inline std::vector<std::string>* lines_ = nullptr;
  QtMessageHandler previous_ = nullptr;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

struct DeveloperLog : UiFixture {
  // The program folder as shipped: pictures, sounds, guide and data files.
  void PutShippedDataFiles() {
    for (const char* file : {"dat/score.dat", "dat/config.dat"})
      WriteFile(fs::path(Folder()) / file, ReadFile(fs::path(TOLLIVAR_BIN_DIR) / file));
  }
  // Replaces the program's folder `sub` (a link to the build's) by an empty one.
  void Empty(const char* sub) {
    fs::remove(fs::path(Folder()) / sub);
    fs::create_directory(fs::path(Folder()) / sub);
  }
};

TEST_F(DeveloperLog, AStartWithEveryFileInPlaceSaysNothing) {
  PutShippedDataFiles();
  LogLines log("tollivar.*=true");
  StartGame();
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  game().Play("horn");
  QTest::qWait(50);
  EXPECT_TRUE(log.lines.empty()) << Joined(log.lines);
}

TEST_F(DeveloperLog, EachFallbackSaysWhichFileAndWhy) {
  PutShippedDataFiles();
  Empty("pic");
  Empty("wav");
  WriteFile(fs::path(Folder()) / "dat/score.dat", "not a table of scores");
  {
    LogLines quiet("");  // the categories' own level: quiet
    StartGame();
    game().Play("horn");
    EXPECT_TRUE(quiet.lines.empty()) << Joined(quiet.lines);
  }
  WriteFile(fs::path(Folder()) / "dat/score.dat", "not a table of scores");
  LogLines log("tollivar.*=true");
  StartGame();
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  game().Play("horn");
  EXPECT_TRUE(log.Has("tollivar.pictures", Folder() + "/pic/pause0.gif")) << Joined(log.lines);
  EXPECT_TRUE(log.Has("tollivar.pictures", Folder() + "/pic/town/")) << Joined(log.lines);
  EXPECT_TRUE(log.Has("tollivar.sound", Folder() + "/wav/horn.wav")) << Joined(log.lines);
  EXPECT_TRUE(log.Has("tollivar.files", Folder() + "/dat/score.dat")) << Joined(log.lines);

  // A copy whose dat/ cannot be written keeps the player's files elsewhere.
  WriteFile(fs::path(Folder()) / "copy/dat", "a file where a folder should be");
  FindProgramPlaces(Folder() + "/copy", Folder() + "/data");
  EXPECT_TRUE(log.Has("tollivar.platform", Folder() + "/copy")) << Joined(log.lines);
}

}  // namespace
