// The main window on real widgets: layout, start state, palette, building
// and switches through real mouse events, and the board's pixels.
#include <QLabel>
#include <QPushButton>

#include "Pixels.h"
#include "UiFixture.h"
#include "flow/Clocks.h"
#include "track/Building.h"

namespace {

using MainWindowTest = UiFixture;

// Each named child of the main window is checked against a fixed table of logical-pixel
// rectangles, and every label's text against its width.
TEST_F(MainWindowTest, LayoutMatchesTheTable) {
  ASSERT_NE(main(), nullptr);
  EXPECT_EQ(main()->windowTitle(), "Tollivar");
  // The window is fixed at 720 by 609, and its title bar offers a close button but neither
  // minimise nor maximise.
  EXPECT_EQ(main()->size(), QSize(720, 609));
  EXPECT_FALSE(main()->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(main()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(main()->windowFlags() & Qt::WindowCloseButtonHint);

  struct Row {
    const char* name;
    QRect geometry;
  };
  // The board fills the top 545 pixels; every other control in the table except the six on the
  // board sits in the strip from y 552 down.
  const Row rows[] = {
      {"picGround", {0, 0, 720, 545}},         {"lblDepart", {0, 0, 90, 17}},
      {"lblPlaceHigher", {8, 552, 17, 15}},    {"lblNameHigher", {26, 552, 73, 15}},
      {"lblScoreHigher", {100, 552, 41, 15}},  {"lblPlace", {8, 568, 17, 15}},
      {"lblName", {26, 568, 73, 15}},          {"lblScore", {100, 568, 41, 15}},
      {"lblMoney", {144, 568, 49, 15}},        {"picAddRails", {333, 552, 53, 53}},
      {"imgAuthor", {416, 554, 124, 27}},      {"imgVersion", {446, 581, 94, 12}},
      {"imgPause", {544, 552, 32, 42}},        {"imgSound", {576, 552, 32, 42}},
      {"lblYear", {616, 552, 65, 15}},         {"cmdCheatAddTown", {616, 570, 65, 15}},
      {"cmdCheatTimeFaster", {688, 552, 25, 15}}, {"cmdCheatTimeSlower", {688, 570, 25, 15}},
      {"imgTrain", {8, 8, 31, 31}},            {"imgCrash", {8, 32, 17, 17}},
      {"lblTown", {200, 456, 90, 17}},         {"picHilite", {48, 24, 180, 180}},
  };
  for (const Row& r : rows) {
    QWidget* w = MainChild(r.name);
    ASSERT_NE(w, nullptr) << r.name;
    // Only the size is compared for lblDepart because its position follows the departure town,
    // which StartStateBeforePlay checks.
    if (std::string(r.name) == "lblDepart") {
      EXPECT_EQ(w->size(), r.geometry.size());  // moved to the departure town
      continue;
    }
    EXPECT_EQ(w->geometry(), r.geometry) << r.name;
  }
  // Every text of the layout fits its label.
  for (QLabel* l : main()->findChildren<QLabel*>()) {
    if (l->text().isEmpty()) continue;
    // A single-line check: a label's full advance must fit its width, with no allowance for
    // wrapping.
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
        << l->objectName().toStdString() << " '" << l->text().toStdString() << "'";
  }
  // Trains and crash sites never catch the mouse; the preview lies on top.
  EXPECT_TRUE(MainChild("imgTrain")->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_TRUE(MainChild("imgCrash")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(MainWindowTest, StartStateBeforePlay) {
  const GameState& s = state();
  int towns = 0;
  // A town label exists exactly for each open town among 1 to 6, and a new game opens three.
  for (int k = 1; k <= 6; ++k) {
    QLabel* name = MainChild<QLabel>(("lblTown_" + std::to_string(k)).c_str());
    EXPECT_EQ(name != nullptr, s.Towns[k].Open) << k;
    towns += s.Towns[k].Open;
  }
  EXPECT_EQ(towns, 3);
  auto* depart = MainChild<QLabel>("lblDepart");
  EXPECT_EQ(depart->text(), "--");
  // Towns 1 to 3 are on the left (x 0) and 4 to 6 on the right (x 630), with y = (town − 1) % 3 ×
  // 180 + 40, so town 5 gives (630, 220).
  EXPECT_EQ(depart->pos(), QPoint(s.DepartTown < 4 ? 0 : 630, (s.DepartTown - 1) % 3 * 180 + 40));
  auto* year = MainChild<QLabel>("lblYear");
  // The trailing spaces are part of the expected text, as is the leading space of the money label
  // below.
  EXPECT_EQ(year->text(), "Jan 1850    ");
  EXPECT_EQ(year->palette().color(QPalette::WindowText), QColor(200, 200, 255));
  EXPECT_EQ(MainChild<QLabel>("lblMoney")->text(), " 100");
  EXPECT_EQ(MainChild<QLabel>("lblScore")->text(), "0");
  // Before play the cheat buttons are shown but cannot be pressed.
  for (const char* b : {"cmdCheatAddTown", "cmdCheatTimeFaster", "cmdCheatTimeSlower"}) {
    EXPECT_FALSE(MainChild<QPushButton>(b)->isEnabled()) << b;
    EXPECT_TRUE(MainChild<QPushButton>(b)->isVisible()) << b;
  }
  EXPECT_FALSE(s.ClocksRunning);
  // A motion period of 0 means no motion ticks until the game starts.
  EXPECT_EQ(main()->Clocks().Period(Clock::timerMotion), 0);
  // The board is the board colour, with the town pictures in the strips.
  const QImage& board = main()->board()->image;
  EXPECT_EQ(board.pixelColor(300, 300), QColor(PixelOf(colours::kBoard)));
  for (int k = 1; k <= 6; ++k) {
    if (s.Towns[k].Open) {
      // Each open town's picture is sampled at x 45 or 675 and y = (k − 1) % 3 × 180 + 89, so town
      // 2 is read at (45, 269).
      EXPECT_EQ(board.pixelColor(k < 4 ? 45 : 675, (k - 1) % 3 * 180 + 89), QColor(PixelOf(colours::kLabelText)))
          << k;
    }
  }
  ASSERT_NE(front(), nullptr);
  EXPECT_TRUE(front()->isVisible());
}

TEST_F(MainWindowTest, BuildAndFlipWithRealMouseEvents) {
  StartClocks(game());
  ImageSurface* board = main()->board();
  QWidget* palette = MainChild("picAddRails");
  QWidget* hilite = MainChild("picHilite");

  QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(26, 10));  // piece 1
  EXPECT_EQ(state().SelectedPiece, 1);
  // Pointing at the board shows the hilite at (270, 0) over the junction; a click at its centre,
  // (90, 90), lays the chosen piece.
  QTest::mouseMove(board, QPoint(300, 100));  // junction (1, 0)
  EXPECT_TRUE(hilite->isVisible());
  EXPECT_EQ(hilite->pos(), QPoint(270, 0));
  QTest::mouseClick(hilite, Qt::LeftButton, {}, QPoint(90, 90));
  EXPECT_TRUE(state().Grid.Rails[1][0][1]);
  // Money falls from 100 to 90 for the straight, and the hilite hides once the piece is laid.
  EXPECT_EQ(MainChild<QLabel>("lblMoney")->text(), " 90");
  EXPECT_FALSE(hilite->isVisible());
  // The vertical straight now runs through the junction's middle.
  EXPECT_EQ(board->image.pixelColor(270 + 89, 10), QColor(PixelOf(colours::kLabelText)));
  EXPECT_EQ(board->image.pixelColor(270 + 60, 10), QColor(PixelOf(colours::kBoard)));

  // A curve at the same top side makes a switch, which a click flips.
  QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(10, 45));  // piece 3
  // Moving away and back brings the hilite, hidden after the last piece, back over junction (1,
  // 0).
  QTest::mouseMove(board, QPoint(500, 100));
  QTest::mouseMove(board, QPoint(300, 100));
  QTest::mouseClick(hilite, Qt::LeftButton, {}, QPoint(90, 90));
  // The new switch starts at 'L'; a board click near the top of the junction flips it to 'R', and
  // the 45-pixel square around it must repaint.
  EXPECT_EQ(state().Grid.Switches[1][0][1], 'L');
  const QImage before = board->image.copy(270 + 68, 0, 45, 45);
  QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(270 + 90, 20));
  EXPECT_EQ(state().Grid.Switches[1][0][1], 'R');
  EXPECT_NE(board->image.copy(270 + 68, 0, 45, 45), before);
}

TEST_F(MainWindowTest, MessageBoxesHoldTheClocksAndSayTheirText) {
  StartClocks(game());
  state().Money = 5;
  state().Grid.Rails[0][0][1] = state().Grid.Rails[0][0][3] = true;
  // With rails 1 and 3 already at junction (0, 0) and only 5 to spend, building piece 4 raises
  // both messages, in this order.
  const auto texts = AnswerMessages([&] { BuildPiece(game(), 0, 0, 4); });
  EXPECT_EQ(texts, (std::vector<std::string>{"cannot construct three-way switch", "not enough money"}));
}

}  // namespace

namespace {

using MotionClockTest = UiFixture;

TEST_F(MotionClockTest, RunsTheTicksElapsedTimeCallsForWithoutBursts) {
  StartClocks(game());
  MainWindow* w = main();
  // Late deliveries are made up for, a few ticks at a time.
  QTest::qSleep(60);  // several 8 ms periods
  // After a 60 ms sleep, about seven 8 ms periods have passed, yet one firing runs only 2 to 4
  // ticks.
  qint64 before = w->Clocks().MotionTicksRun();
  w->Clocks().MotionTimerFired();
  const qint64 caughtUp = w->Clocks().MotionTicksRun() - before;
  EXPECT_GE(caughtUp, 2);
  EXPECT_LE(caughtUp, 4);

  // A message box holds the clocks; afterwards the schedule starts afresh.
  w->Clocks().Hold(true);
  QTest::qSleep(60);
  before = w->Clocks().MotionTicksRun();
  w->Clocks().MotionTimerFired();
  EXPECT_EQ(w->Clocks().MotionTicksRun(), before) << "no tick while held";
  w->Clocks().Hold(false);
  w->Clocks().MotionTimerFired();
  EXPECT_LE(w->Clocks().MotionTicksRun() - before, 1) << "no burst after the box";

  // So does a change of period.
  QTest::qSleep(60);
  // Setting a new period also restarts the schedule, so the 60 ms just slept brings no burst.
  w->Clocks().SetPeriod(Clock::timerMotion, 4);
  before = w->Clocks().MotionTicksRun();
  w->Clocks().MotionTimerFired();
  EXPECT_LE(w->Clocks().MotionTicksRun() - before, 1);
}

}  // namespace
