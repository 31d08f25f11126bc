// The keys of the standard game actions, sent as real key events to the
// active window: each does what a click on its control does, and nothing
// where that control is hidden or disabled or the window is not active.
// And what a screen reader says for every control.
#include <QAccessible>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "UiFixture.h"
#include "core/Money.h"
#include "flow/Clocks.h"
#include "front/DataFile.h"
#include "front/ScoreTable.h"
#include "flow/Flow.h"
#include "ui/PracticeHints.h"

namespace {

using Keys = UiFixture;

class FakeBrowser : public QObject {
  Q_OBJECT
 public:
  int opened = 0;
 public slots:
  void open(const QUrl&) { ++opened; }
};

TEST_F(Keys, EnterOnTheFrontScreenPlaysWithTheTypedName) {
  Activate(front());
  auto* name = FrontChild<QLineEdit>("txtName");
  ASSERT_TRUE(name->hasFocus());
  QTest::keyClicks(name, "Pam");  // P and M typed into the name box are text
  EXPECT_FALSE(state().Paused);
  EXPECT_TRUE(state().SoundOn);
  QTest::keyClick(name, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(state().PlayerName, "Pam");
  EXPECT_EQ(front(), nullptr) << "the front screen closed";
  EXPECT_TRUE(state().ClocksRunning);
}

TEST_F(Keys, PAndMInTheMainWindowPressPauseAndSound) {
  StartClocks(game());
  app->screen().CloseFrontScreen();
  Activate(main());
  QTest::keyClick(main(), Qt::Key_P);
  EXPECT_FALSE(state().ClocksRunning);
  EXPECT_TRUE(state().Paused);
  QTest::keyClick(main(), Qt::Key_P);
  EXPECT_TRUE(state().ClocksRunning);
  const bool soundWas = state().SoundOn;
  QTest::keyClick(main(), Qt::Key_M);
  EXPECT_NE(state().SoundOn, soundWas);
  QTest::keyClick(main(), Qt::Key_M);
  EXPECT_EQ(state().SoundOn, soundWas);

  // Where the pause button does nothing (the game has ended), neither does P.
  AddMoney(game(), -500);
  ASSERT_TRUE(state().GameEnded);
  Activate(main());
  const bool paused = state().Paused;
  QTest::keyClick(main(), Qt::Key_P);
  EXPECT_EQ(state().Paused, paused);
  EXPECT_FALSE(state().ClocksRunning);
}

TEST_F(Keys, KeysOfHiddenControlsDoNothing) {
  FakeBrowser browser;
  QDesktopServices::setUrlHandler("file", &browser, "open");
  Activate(front());
  QTest::keyClick(front(), Qt::Key_F1);
  EXPECT_EQ(browser.opened, 1) << "F1 presses About on the menu";

  QTest::mouseClick(FrontChild<QPushButton>("cmdScore"), Qt::LeftButton);  // the table view: no Play, no About
  Activate(front());
  QTest::keyClick(front(), Qt::Key_F1);
  QTest::keyClick(front(), Qt::Key_Return);
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_EQ(browser.opened, 1);
  EXPECT_NE(front(), nullptr);
  EXPECT_FALSE(state().ClocksRunning);
}

// Ctrl+Enter is Practice's, from the name box too; plain Enter presses the
// button that has the focus, and Play from the name box.
TEST_F(Keys, CtrlEnterPracticesAndEnterPressesTheFocusedButton) {
  struct Case {
    const char* focus;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    bool practice;
  };
  const Case cases[] = {{"txtName", Qt::ControlModifier, Qt::Key_Return, true},
                        {"txtName", Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter, true},
                        {"cmdPractice", {}, Qt::Key_Return, true},
                        {"cmdPlay", {}, Qt::Key_Return, false},
                        {"txtName", {}, Qt::Key_Return, false}};
  for (const Case& c : cases) {
    StartGame();
    Activate(front());
    FrontChild(c.focus)->setFocus();
    QTest::keyClick(front()->focusWidget(), c.key, c.modifiers);
    QApplication::processEvents();
    EXPECT_EQ(front(), nullptr) << c.focus;
    EXPECT_EQ(state().Practice, c.practice) << c.focus << " " << c.modifiers;
    EXPECT_EQ(state().ClocksRunning, !c.practice) << c.focus;
  }
}

// Shift with the Practice key, as with its click, shows the first notes of
// a practice game again, read before or not.
TEST_F(Keys, CtrlShiftEnterPracticesWithTheFirstNotesAgain) {
  QSettings(SettingsFile(), QSettings::IniFormat).setValue("practice/hintsRead", PracticeHints::kCount);
  StartGame();
  Activate(front());
  QTest::keyClick(FrontChild("txtName"), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(front(), nullptr);
  EXPECT_TRUE(state().Practice);
  EXPECT_TRUE(QTest::qWaitFor([&] { return app->practiceHints() && app->practiceHints()->Showing() == 1; }, 5000));
}

// The keys go on from where a view change leaves the focus: at a game's
// end Tab reaches Back, Enter there goes back to the menu, where the focus
// stands on the name box and Enter plays; Score leaves it on Back.
TEST_F(Keys, BackAndScoreLeaveTheFocusWhereTheKeysGoOn) {
  Activate(front());
  QTest::mouseClick(FrontChild<QPushButton>("cmdScore"), Qt::LeftButton);
  EXPECT_EQ(front()->focusWidget(), FrontChild("cmdBack"));
  QTest::keyClick(front()->focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(FrontChild("cmdPlay")->isVisible()) << "the menu view";
  EXPECT_EQ(front()->focusWidget(), FrontChild("txtName"));

  Play();
  EndGame(game());
  QApplication::processEvents();
  ASSERT_NE(front(), nullptr);
  Activate(front());
  EXPECT_EQ(front()->focusWidget(), FrontChild("imgGameOver"));
  QTest::keyClick(front()->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(front()->focusWidget(), FrontChild("cmdBack"));
  QTest::keyClick(front()->focusWidget(), Qt::Key_Return);
  EXPECT_EQ(front()->focusWidget(), FrontChild("txtName"));
  QTest::keyClick(front()->focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(front(), nullptr) << "Enter after Back plays";
  EXPECT_TRUE(state().ClocksRunning);
}

TEST_F(Keys, CtrlQEndsTheRunningGameWithItsScoreSavedThenLeaves) {
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(state().ClocksRunning);
  state().Score = 5000;  // above every score of the first table
  Activate(main());
  AnswerMessages([&] { QTest::keyClick(main(), Qt::Key_Q, Qt::ControlModifier); });
  QApplication::processEvents();
  EXPECT_TRUE(state().GameEnded);
  EXPECT_EQ(state().Place, 1);
  const auto saved = ReadDataFile(game().PlayerPath(kScoreFile));
  ASSERT_TRUE(saved.has_value());
  ScoreRows rows;
  ASSERT_TRUE(ParseScoreFile(*saved, rows));
  EXPECT_EQ(rows[1].score, 5000);
  EXPECT_TRUE(main() == nullptr || main()->IsClosed()) << "the program left";
}

TEST_F(Keys, TooltipsNameTheKeys) {
  const std::pair<QWidget*, const char*> cases[] = {{MainChild("imgPause"), "(P or Space)"},
                                                    {MainChild("imgSound"), "(M)"},
                                                    {FrontChild("cmdPlay"), "(Enter)"},
                                                    {FrontChild("cmdPractice"), "(Ctrl+Enter or Ctrl+Shift+Enter)"},
                                                    {FrontChild("cmdAbout"), "(F1)"},
                                                    {FrontChild("cmdExit"), "(Ctrl+Q)"}};
  for (const auto& [control, key] : cases) {
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->toolTip().contains(key)) << control->objectName().toStdString();
  }
}

// Every control a player can use, and every picture, has a name for screen
// readers; every label (named by its text) and control a description. A
// row of the score table says which row.
TEST_F(Keys, ScreenReadersNameEveryControl) {
  QTest::mouseClick(FrontChild<QPushButton>("cmdScore"), Qt::LeftButton);
  QApplication::processEvents();
  for (QWidget* window : {static_cast<QWidget*>(main()), static_cast<QWidget*>(front())}) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->objectName().isEmpty()) continue;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(a, nullptr);
      const std::string what = w->objectName().toStdString();
      auto* label = dynamic_cast<ClickLabel*>(w);
      const bool usable = !label || label->onClick || !label->pixmap().isNull();
      if (usable) {
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << what;
      }
      EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << what;
    }
  }
  QAccessibleInterface* row3 = QAccessible::queryAccessibleInterface(FrontChild("lblPlayer_3"));
  ASSERT_NE(row3, nullptr);
  EXPECT_TRUE(row3->text(QAccessible::Description).contains("row 3"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(FrontChild("txtName"))->text(QAccessible::Name), "Your name");
}

}  // namespace

#include "KeysTest.moc"
