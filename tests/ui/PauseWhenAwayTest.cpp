// A game waits for its player: minimised, hidden or left for another
// program, it pauses as the pause button pauses it, and only the player
// resumes it (the pause button, P or Space).
#include <qpa/qwindowsysteminterface.h>

#include <QPushButton>

#include "UiFixture.h"
#include "core/Money.h"
#include "flow/Clocks.h"

namespace {

struct PauseWhenAway : UiFixture {
  // Paused exactly as by the pause button: state, clocks and its picture.
  void ExpectPausedByButton() {
    EXPECT_TRUE(state().Paused);
    EXPECT_FALSE(state().ClocksRunning);
    for (Clock c : {Clock::timerYears, Clock::timerDepart, Clock::timerMotion})
      EXPECT_FALSE(main()->Clocks().Enabled(c));
    EXPECT_TRUE(MainChild<ClickLabel>("imgPause")->pixmap().toImage() == pausedPicture);
  }
  // Whether the game still stands, with the calendar where it was.
  void ExpectStillPausedAfterAWhile() {
    const std::string month = MainChild<QLabel>("lblYear")->text().toStdString();
    QTest::qWait(300);
    EXPECT_TRUE(state().Paused);
    EXPECT_EQ(MainChild<QLabel>("lblYear")->text().toStdString(), month);
  }
  void SetUp() override {
    UiFixture::SetUp();
    // The pause button's picture while paused, as a click gives it.
    state().Paused = true;
    PaintPause(game());
    pausedPicture = MainChild<ClickLabel>("imgPause")->pixmap().toImage();
    state().Paused = false;
    PaintPause(game());
  }
  QImage pausedPicture;
};

TEST_F(PauseWhenAway, MinimisedOrHiddenTheGamePausesUntilThePlayerResumes) {
  for (const bool minimise : {true, false}) {
    SCOPED_TRACE(minimise ? "minimised" : "hidden");
    StartGame();
    Play();
    if (minimise)
      main()->showMinimized();
    else
      main()->hide();
    QApplication::processEvents();
    ExpectPausedByButton();
    main()->showNormal();
    main()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
    ExpectStillPausedAfterAWhile();
    QTest::keyClick(main(), Qt::Key_Space);
    EXPECT_TRUE(state().ClocksRunning) << "Space resumes";
    EXPECT_FALSE(state().Paused);
  }
}

TEST_F(PauseWhenAway, AnotherProgramInFrontPausesTheGameButTheGamesOwnWindowsDoNot) {
  Play();
  // A message box of the game's own takes the activation and gives it back.
  AnswerMessages([&] { app->screen().MessageBox("not enough money"); });
  main()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
  QTest::qWait(400);
  EXPECT_TRUE(state().ClocksRunning) << "the game's own message box paused it";

  // The desktop gives the activation to a window of another program.
  QWindowSystemInterface::handleWindowActivated(nullptr);
  QTRY_VERIFY(state().Paused);
  ExpectPausedByButton();
  main()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
  ExpectStillPausedAfterAWhile();
  QTest::keyClick(main(), Qt::Key_P);
  EXPECT_TRUE(state().ClocksRunning);
}

TEST_F(PauseWhenAway, APausedEndedOrWaitingGameIsLeftAlone) {
  // Before Play: the front screen stands, nothing runs.
  main()->showMinimized();
  QApplication::processEvents();
  EXPECT_FALSE(state().Paused);
  EXPECT_NE(front(), nullptr);
  main()->showNormal();

  // Paused by the player: minimising keeps it paused, not resumed.
  Play();
  QTest::keyClick(main(), Qt::Key_Space);
  ASSERT_TRUE(state().Paused);
  main()->showMinimized();
  QApplication::processEvents();
  EXPECT_TRUE(state().Paused);
  EXPECT_FALSE(state().ClocksRunning);

  // Ended: the board stays as it was left, the game-over view in front.
  main()->showNormal();
  QTest::keyClick(main(), Qt::Key_Space);
  ASSERT_TRUE(state().ClocksRunning);
  AnswerMessages([&] { AddMoney(game(), -500); });
  ASSERT_TRUE(state().GameEnded);
  const bool paused = state().Paused;
  main()->showMinimized();
  QApplication::processEvents();
  EXPECT_EQ(state().Paused, paused);
  EXPECT_NE(front(), nullptr);
}

}  // namespace
