// Text that comes from the player or the file system (names, score rows,
// paths) is shown as the characters it holds: a name that looks like markup
// is a name like any other, never a picture to load or a style to apply.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <atomic>
#include <thread>

#include "TestFiles.h"
#include "UiFixture.h"
#include "core/Money.h"
#include "front/ScoreTable.h"

namespace {

// A named pipe that notices being opened: a reader that opens it is let go
// at once (its open returns, its read finds the pipe empty and closed), so
// a program that would read it does not hang, and the open is counted.
class WatchedPipe {
 public:
  explicit WatchedPipe(std::string path) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    watcher_ = std::thread([this] {
      while (!stop_) {
        // Opening the writing end without blocking succeeds only while a
        // reader waits in its open.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
          ++opened_;
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  ~WatchedPipe() {
    stop_ = true;
    watcher_.join();
  }
  WatchedPipe(const WatchedPipe&) = delete;
  WatchedPipe& operator=(const WatchedPipe&) = delete;
  bool made() const { return made_; }
  int opened() const { return opened_; }

 private:
  std::string path_;
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> opened_{0};
  std::thread watcher_;
};

// The label as painted, against a label that can only show plain text,
// with the same text, font, colours, alignment and size.
void ExpectPaintedAsPlainText(QLabel* label, const QString& expected) {
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), expected);
  QLabel plain;
  plain.setTextFormat(Qt::PlainText);
  plain.setFont(label->font());
  plain.setPalette(label->palette());
  plain.setAutoFillBackground(label->autoFillBackground());
  plain.setAlignment(label->alignment());
  plain.resize(label->size());
  plain.setText(expected);
  EXPECT_TRUE(label->grab().toImage() == plain.grab().toImage())
      << label->objectName().toStdString() << " does not show \"" << expected.toStdString() << "\" as typed";
}

// Every label of a window that shows text or may be given some (a label
// holding only a picture, as a message box's icon, takes none).
void ExpectAllLabelsPlain(QWidget* window) {
  ASSERT_NE(window, nullptr);
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (l->text().isEmpty() && !l->pixmap().isNull()) continue;
    EXPECT_EQ(l->textFormat(), Qt::PlainText) << window->objectName().toStdString() << " / "
                                              << l->objectName().toStdString();
  }
}

struct PlayerText : UiFixture {
  // Runs from the test's folder, so that a relative picture name in a
  // name ("<img src=FIFO>") would point into it.
  void SetUp() override {
    UiFixture::SetUp();
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
  }
  void TearDown() override {
    QDir::setCurrent(previous);
    UiFixture::TearDown();
  }
  QString previous;
};

TEST_F(PlayerText, NamesThatLookLikeMarkupShowAsTypedEverywhere) {
  WatchedPipe pipe(Folder() + "/FIFO");
  ASSERT_TRUE(pipe.made());
  for (const char* typed : {"<b>Ann</b>", "<img src=/dev/zero>", "<img src=FIFO>", "&amp;"}) {
    SCOPED_TRACE(typed);
    const QString name = QString::fromUtf8(typed);
    // The name in the settings file, and in row 3 of the score file.
    ScoreRows rows = DefaultScoreTable();
    rows[3].name = typed;
    WriteFile(Folder() + "/dat/score.dat", FormatScoreFile(rows));
    WriteFile(Folder() + "/dat/config.dat", std::string("[name]\t\t") + typed + "\r\n[sound]\t\ton\r\n\r\n");
    StartGame();

    auto* box = FrontChild<QLineEdit>("txtName");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), name) << "from the settings file";
    box->clear();
    QTest::keyClicks(box, name);
    EXPECT_EQ(box->text(), name) << "the box takes every character of it";

    QTest::mouseClick(FrontChild<QPushButton>("cmdScore"), Qt::LeftButton);
    ExpectPaintedAsPlainText(FrontChild<QLabel>("lblPlayer_3"), "  " + name);
    ExpectPaintedAsPlainText(MainChild<QLabel>("lblName"), name);
    ExpectAllLabelsPlain(front());

    QTest::mouseClick(FrontChild<QPushButton>("cmdBack"), Qt::LeftButton);
    QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
    QTest::qWait(100);  // the clocks run
    ASSERT_NE(main(), nullptr);
    EXPECT_TRUE(state().ClocksRunning) << "the game plays on";
    ExpectPaintedAsPlainText(MainChild<QLabel>("lblName"), name);
    ExpectAllLabelsPlain(main());

    // A game over enters the name on top of the table.
    state().Score = 1000;
    AddMoney(game(), -200);
    QApplication::processEvents();
    ASSERT_NE(front(), nullptr);
    EXPECT_EQ(state().Place, 1);
    ExpectPaintedAsPlainText(FrontChild<QLabel>("lblPlayer_1"), "  " + name);
    ExpectPaintedAsPlainText(FrontChild<QLabel>("lblPlayer_4"), "  " + name);
    ExpectAllLabelsPlain(front());
    EXPECT_NE(ReadFile(Folder() + "/dat/score.dat").find(std::string(",\t") + typed + ",\t\t1000,"),
              std::string::npos);
  }
  EXPECT_EQ(pipe.opened(), 0) << "a name made the game open a file";
}

// Messages name paths, and a path may hold anything a folder name can.
TEST_F(PlayerText, MessagesShowPathsAsText) {
  const std::string folder = Folder() + "/<b>x";
  std::filesystem::create_directories(folder);
  WriteFile(folder + "/dat", "a file where the data folder should be");
  game().playerFolder = folder;

  std::vector<std::pair<Qt::TextFormat, QString>> shown;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown.emplace_back(box->textFormat(), box->text());
      ExpectAllLabelsPlain(box);
      box->accept();
    }
  });
  timer.start(5);
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 1u) << "the data folder cannot be written";
  EXPECT_EQ(shown[0].first, Qt::PlainText);
  EXPECT_TRUE(shown[0].second.contains(QString::fromStdString(folder + "/dat"))) << shown[0].second.toStdString();
}

}  // namespace
