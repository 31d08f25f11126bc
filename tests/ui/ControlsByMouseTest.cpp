// The game's controls through real mouse events on real widgets: pointer
// tracking and the build preview, the countdown and town names, the quick
// buttons, the pause button, the front screen's place and About.
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "UiFixture.h"
#include "core/Money.h"
#include "flow/Clocks.h"

namespace {

using ControlsByMouse = UiFixture;

// A receiver that takes the place of the desktop's browser.
class FakeBrowser : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(ControlsByMouse, PreviewAndBuildingFollowTheJunctionUnderThePointer) {
  StartClocks(game());
  GameState& s = state();
  QWidget* palette = MainChild("picAddRails");
  QWidget* board = main()->board();
  QWidget* hilite = MainChild("picHilite");
  auto chooseAndClick = [&](QPoint pieceAt, QPoint onBoard) {
    QTest::mouseClick(palette, Qt::LeftButton, {}, pieceAt);
    QTest::mouseMove(board, onBoard);
    return AnswerMessages([&] { QTest::mouseClick(hilite, Qt::LeftButton, {}, QPoint(90, 90)); });
  };

  // Between the board and the palette the pointer crosses the window: the
  // junction under the pointer is forgotten.
  QTest::mouseMove(board, QPoint(300, 100));
  EXPECT_EQ(s.HoverCell, (Cell{1, 0}));
  QTest::mouseMove(main(), QPoint(300, 548));
  EXPECT_EQ(s.HoverCell, (Cell{-1, -1}));

  // Piece 1 into (1, 0); then piece 3 into the same junction, the pointer
  // never leaving it: the preview comes back there and the click builds.
  EXPECT_TRUE(chooseAndClick({26, 10}, {300, 100}).empty());
  EXPECT_TRUE(s.Grid.Rails[1][0][1]);
  QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(10, 45));
  QTest::mouseMove(board, QPoint(302, 101));
  ASSERT_TRUE(hilite->isVisible());
  EXPECT_EQ(hilite->pos(), QPoint(270, 0));
  EXPECT_TRUE(AnswerMessages([&] { QTest::mouseClick(hilite, Qt::LeftButton, {}, QPoint(90, 90)); }).empty());
  EXPECT_TRUE(s.Grid.Rails[1][0][3]);

  // Piece 4 over (0, 0), then over (1, 0), which cannot take it (the
  // preview stays on (0, 0)), then back onto the preview: the click builds
  // into (0, 0), the junction under the pointer.
  QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(45, 45));
  QTest::mouseMove(board, QPoint(150, 60));
  EXPECT_EQ(hilite->pos(), QPoint(90, 0));
  QTest::mouseMove(board, QPoint(330, 60));
  EXPECT_EQ(s.HoverCell, (Cell{1, 0}));
  EXPECT_EQ(hilite->pos(), QPoint(90, 0));
  QTest::mouseMove(hilite, QPoint(100, 60));
  EXPECT_EQ(s.HoverCell, (Cell{0, 0}));
  EXPECT_TRUE(AnswerMessages([&] { QTest::mouseClick(hilite, Qt::LeftButton, {}, QPoint(100, 60)); }).empty());
  EXPECT_TRUE(s.Grid.Rails[0][0][4]);
  EXPECT_FALSE(s.Grid.Rails[1][0][4]);
  EXPECT_EQ(s.Money, 70);
}

TEST_F(ControlsByMouse, CountdownAndTownNamesTakeClicks) {
  StartClocks(game());
  GameState& s = state();
  const int countdown = s.DepartCountdown;
  QTest::mouseClick(MainChild("lblDepart"), Qt::LeftButton);
  EXPECT_EQ(s.DepartCountdown, countdown + 10);
  EXPECT_EQ(s.Money, 90);

  int other = 0;
  for (int k = 1; k <= 6; ++k)
    if (s.Towns[k].Open && k != s.DepartTown) other = k;
  ASSERT_NE(other, 0);
  QTest::mouseClick(MainChild(("lblTown_" + std::to_string(other)).c_str()), Qt::LeftButton);
  EXPECT_EQ(s.DepartTown, other);
  EXPECT_EQ(s.DepartCountdown, 3);
  EXPECT_EQ(MainChild("lblDepart")->pos(), QPoint(other <= 3 ? 0 : 630, 180 * ((other - 1) % 3) + 40));
}

TEST_F(ControlsByMouse, QuickButtonsCostTheirPriceAndAct) {
  StartClocks(game());
  GameState& s = state();
  AddMoney(game(), 1200);
  auto* faster = MainChild<QPushButton>("cmdCheatTimeFaster");
  auto* slower = MainChild<QPushButton>("cmdCheatTimeSlower");
  auto* addTown = MainChild<QPushButton>("cmdCheatAddTown");
  ASSERT_TRUE(faster->isEnabled());
  QTest::mouseClick(faster, Qt::LeftButton);
  EXPECT_EQ(main()->Clocks().Period(Clock::timerMotion), 4);
  QTest::mouseClick(slower, Qt::LeftButton);
  QTest::mouseClick(slower, Qt::LeftButton);
  EXPECT_EQ(main()->Clocks().Period(Clock::timerMotion), 16);
  EXPECT_EQ(s.Money, 100);
  EXPECT_FALSE(addTown->isEnabled());
  QTest::mouseClick(addTown, Qt::LeftButton);  // disabled: nothing
  EXPECT_EQ(s.Money, 100);

  AddMoney(game(), 300);
  int open = 0;
  for (int k = 1; k <= 6; ++k) open += s.Towns[k].Open;
  QTest::mouseClick(addTown, Qt::LeftButton);
  int nowOpen = 0;
  for (int k = 1; k <= 6; ++k) nowOpen += s.Towns[k].Open;
  EXPECT_EQ(nowOpen, open + 1);
  EXPECT_EQ(s.Money, 0);
}

// A finished game stays finished: the pause button does not start its clocks
// again; the next Play does.
TEST_F(ControlsByMouse, PauseButtonDoesNothingAfterTheGameEnded) {
  QWidget* pause = MainChild("imgPause");
  StartClocks(game());
  QTest::mouseClick(pause, Qt::LeftButton);
  EXPECT_FALSE(state().ClocksRunning);
  QTest::mouseClick(pause, Qt::LeftButton);
  EXPECT_TRUE(state().ClocksRunning);

  AddMoney(game(), -200);
  ASSERT_EQ(state().GameMode, 2);
  const std::pair<int, int> before{state().CalendarMonth, state().CalendarYear};
  QTest::mouseClick(pause, Qt::LeftButton);
  EXPECT_FALSE(state().ClocksRunning);
  EXPECT_FALSE(main()->Clocks().Enabled(Clock::timerYears));
  EXPECT_FALSE(main()->Clocks().Enabled(Clock::timerMotion));
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ((std::pair<int, int>{state().CalendarMonth, state().CalendarYear}), before) << "the calendar stands";

  QTest::mouseClick(FrontChild<QPushButton>("cmdBack"), Qt::LeftButton);
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(state().ClocksRunning);
  QTest::mouseClick(MainChild("imgPause"), Qt::LeftButton);
  EXPECT_FALSE(state().ClocksRunning) << "the new game pauses again";
}

// The front screen belongs to the main window: a dialog transient for it,
// centred on its client area, and following it when it moves.
TEST_F(ControlsByMouse, FrontScreenIsTransientForTheMainWindowAndCentredOnIt) {
  ASSERT_NE(front(), nullptr);
  EXPECT_EQ(front()->windowType(), Qt::Dialog);
  ASSERT_NE(front()->windowHandle(), nullptr);
  EXPECT_EQ(front()->windowHandle()->transientParent(), main()->windowHandle());
  const QPoint centreOffset((720 - 454) / 2, (609 - 401) / 2);
  EXPECT_EQ(front()->pos(), main()->geometry().topLeft() + centreOffset);
  main()->move(main()->pos() + QPoint(37, 21));
  QApplication::processEvents();
  EXPECT_EQ(front()->pos(), main()->geometry().topLeft() + centreOffset);
}

// About hands the guide to the desktop; where the desktop cannot open it,
// the player is told where the page lies.
TEST_F(ControlsByMouse, AboutOpensTheGuideOrSaysWhereItIs) {
  auto* about = FrontChild<QPushButton>("cmdAbout");
  const std::string page = Folder() + "/doc/index.html";
  FakeBrowser browser;
  QDesktopServices::setUrlHandler("file", &browser, "open");
  EXPECT_TRUE(AnswerMessages([&] { QTest::mouseClick(about, Qt::LeftButton); }).empty());
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(browser.opened[0].toLocalFile().toStdString(), page);

  // The offscreen platform has no desktop to open documents with.
  const auto texts = AnswerMessages([&] { QTest::mouseClick(about, Qt::LeftButton); });
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find(page), std::string::npos) << texts[0];
}

}  // namespace

#include "ControlsByMouseTest.moc"
