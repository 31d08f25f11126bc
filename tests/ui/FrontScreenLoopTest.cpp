// The front screen on real windows and the whole game loop: menu, Play, the
// end of a game, the game-over view, Back, Play on a rebuilt main window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "TestFiles.h"
#include "UiFixture.h"
#include "core/Money.h"

namespace {

using FrontScreenLoopTest = UiFixture;

// Checks the menu view against fixed numbers: the frameless 454 by 401 screen, each named child's
// exact rectangle, and which of them are shown; the rows marked false (banner, Back, newcomer line
// and score-table headers) must be hidden here.
TEST_F(FrontScreenLoopTest, LayoutAndFocusOrder) {
  ASSERT_NE(front(), nullptr);
  EXPECT_EQ(front()->size(), QSize(454, 401));
  EXPECT_TRUE(front()->windowFlags() & Qt::FramelessWindowHint);
  struct Row {
    const char* name;
    QRect geometry;
    bool visible;
  };
  const Row rows[] = {
      {"cmdAbout", {336, 80, 81, 21}, true},     {"imgGameOver", {104, 267, 249, 50}, false},
      {"lblNameEnter", {32, 280, 81, 17}, true}, {"txtName", {32, 296, 81, 19}, true},
      {"cmdScore", {336, 296, 81, 21}, true},    {"cmdPlay", {32, 320, 81, 21}, true},
      {"cmdBack", {184, 320, 81, 21}, false},    {"cmdExit", {336, 320, 81, 21}, true},
      {"cmdPractice", {32, 344, 81, 21}, true},  {"lblNewcomer", {6, 378, 442, 15}, false},
      {"lblPlace", {104, 72, 29, 15}, false},    {"lblPlayer", {136, 72, 85, 15}, false},
      {"lblScore", {224, 72, 53, 15}, false},    {"lblDate", {280, 72, 73, 15}, false},
  };
  for (const Row& r : rows) {
    QWidget* w = FrontChild(r.name);
    ASSERT_NE(w, nullptr) << r.name;
    EXPECT_EQ(w->geometry(), r.geometry) << r.name;
    // isHidden reads the widget's own hide flag, so the check holds whether or not the window
    // itself is on screen.
    EXPECT_EQ(!w->isHidden(), r.visible) << r.name;
  }
  // Every label with text must fit its text on one line of its own width; empty labels are
  // skipped.
  for (QLabel* l : front()->findChildren<QLabel*>()) {
    if (l->text().isEmpty()) continue;
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
  }
  // Focus moves txtName, Play, Practice, Exit, Score, Back, About.
  std::vector<std::string> order;
  // Starting at the name box, each step moves along the focus chain and the inner loop skips
  // widgets whose names start with neither "txt" nor "cmd", so only the seven controls are
  // collected in the order Tab reaches them.
  QWidget* w = FrontChild("txtName");
  for (int n = 0; n < 7; ++n, w = w->nextInFocusChain()) {
    while (!w->objectName().startsWith("txt") && !w->objectName().startsWith("cmd")) w = w->nextInFocusChain();
    order.push_back(w->objectName().toStdString());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"txtName", "cmdPlay", "cmdPractice", "cmdExit", "cmdScore", "cmdBack",
                                              "cmdAbout"}));
}

TEST_F(FrontScreenLoopTest, TheWholeLoop) {
  auto* name = FrontChild<QLineEdit>("txtName");
  // Typing a comma is refused while quotes pass, since the score file separates its fields with
  // commas and tabs.
  QTest::keyClicks(name, "Ann, \"Lee\"");
  EXPECT_EQ(name->text(), "Ann \"Lee\"") << "the box refuses commas";
  name->setText("Ann");
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(front(), nullptr);
  EXPECT_TRUE(state().ClocksRunning);
  // A new game starts the motion clock at a period of 8.
  EXPECT_EQ(main()->Clocks().Period(Clock::timerMotion), 8);
  EXPECT_EQ(MainChild<QLabel>("lblName")->text(), "Ann");
  // Starting play writes the name and sound setting to config.dat, tab-separated with CRLF line
  // ends.
  EXPECT_EQ(ReadFile(Folder() + "/dat/config.dat"), "[name]\t\tAnn\r\n[sound]\t\ton\r\n\r\n");

  // Money below zero ends the game: the game-over view with the banner.
  state().Score = 50;
  // Money starts at 100, so taking 200 leaves -100 and ends the game with the score of 50
  // recorded.
  AddMoney(game(), -200);
  QApplication::processEvents();
  EXPECT_EQ(state().GameMode, 2);
  EXPECT_FALSE(state().ClocksRunning);
  ASSERT_NE(front(), nullptr);
  EXPECT_TRUE(FrontChild("imgGameOver")->isVisible());
  EXPECT_TRUE(FrontChild("cmdBack")->isVisible());
  EXPECT_FALSE(FrontChild("cmdPlay")->isVisible());
  const std::string scores = ReadFile(Folder() + "/dat/score.dat");
  // The score file must hold a row whose name and score fields are Ann and 50.
  EXPECT_NE(scores.find(",\tAnn,\t\t50,\t"), std::string::npos) << scores;
  const int place = state().Place;
  ASSERT_GE(place, 1);
  // The table row for the player's place is found by name, place 3 giving "lblPlayer_3"; it shows
  // the name after two spaces on a black background.
  auto* row = FrontChild<QLabel>(("lblPlayer_" + std::to_string(place)).c_str());
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isVisible());
  EXPECT_EQ(row->text(), "  Ann");
  EXPECT_EQ(row->palette().color(QPalette::Window), QColor(0, 0, 0));

  QTest::mouseClick(FrontChild<QPushButton>("cmdBack"), Qt::LeftButton);
  EXPECT_EQ(state().GameMode, 1);
  EXPECT_FALSE(FrontChild("imgGameOver")->isVisible());
  EXPECT_TRUE(FrontChild("cmdPlay")->isVisible());

  // The old pointer is kept to prove that Play builds a new main window rather than reusing it.
  MainWindow* old = main();
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_NE(main(), old) << "a fresh main window";
  EXPECT_EQ(front(), nullptr);
  EXPECT_TRUE(state().ClocksRunning);
  // The fresh game starts again from 100 money, no score and February 1850.
  EXPECT_EQ(state().Money, 100);
  EXPECT_EQ(state().Score, 0);
  EXPECT_EQ(MainChild<QLabel>("lblYear")->text(), "Feb 1850    ");

  // Closing the main window ends the game; Play builds a new one.
  main()->close();
  // The close is handled through the event loop, so it must run before the game-over state is
  // checked.
  QApplication::processEvents();
  EXPECT_EQ(state().GameMode, 2);
  ASSERT_NE(front(), nullptr);
  EXPECT_FALSE(app->screen().MainWindowOpen());
  QTest::mouseClick(FrontChild<QPushButton>("cmdBack"), Qt::LeftButton);
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_NE(main(), nullptr);
  EXPECT_TRUE(main()->isVisible());
  EXPECT_TRUE(state().ClocksRunning);
}

// The player closes the main window, then takes the table of scores from
// the menu: taking the name builds the main window again, and the front
// screen becomes that window's dialog, shown and centred on it.
TEST_F(FrontScreenLoopTest, ScoreAfterTheMainWindowClosedKeepsTheFrontScreenWithTheNewWindow) {
  // Starts a game and closes its main window, which ends the game and leaves the front screen as
  // the only window.
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  main()->close();
  QApplication::processEvents();
  ASSERT_NE(front(), nullptr);
  ASSERT_FALSE(app->screen().MainWindowOpen());
  // Back returns to the menu, from which Score opens the table while no main window exists.
  QTest::mouseClick(FrontChild<QPushButton>("cmdBack"), Qt::LeftButton);
  QTest::mouseClick(FrontChild<QPushButton>("cmdScore"), Qt::LeftButton);
  QApplication::processEvents();

  ASSERT_NE(main(), nullptr) << "taking the name builds the main window again";
  ASSERT_NE(front(), nullptr);
  EXPECT_TRUE(front()->isVisible());
  EXPECT_TRUE(FrontChild("cmdBack")->isVisible()) << "the table view";
  ASSERT_NE(front()->windowHandle(), nullptr);
  // The front screen must belong to the rebuilt main window as its transient child and sit centred
  // on it.
  EXPECT_EQ(front()->windowHandle()->transientParent(), main()->windowHandle());
  EXPECT_EQ(front()->geometry().center(), main()->geometry().center());
}

}  // namespace
