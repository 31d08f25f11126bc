// The board by keyboard, through real key events to the active main
// window: the junction cursor, the keys of the board's actions (each doing
// what the mouse does there, and nothing where the mouse rules refuse), the
// same board laid by mouse and by keys, the cursor's look, and what screen
// readers find: names that follow the cursor and Press actions.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QPushButton>

#include "CursorLook.h"
#include "UiFixture.h"
#include "ColourVision.h"
#include "core/Money.h"
#include "flow/Ticks.h"
#include "flow/Clocks.h"
#include "track/Junctions.h"

namespace {

class KeyboardPlay : public UiFixture {
 protected:
  // Keys to the board, answering any message box; returns their texts.
  std::vector<std::string> Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
    return AnswerMessages([&] {
      for (const auto& [key, modifiers] : keys) QTest::keyClick(main(), key, modifiers);
      QApplication::processEvents();
    });
  }
  std::vector<std::string> Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { return Keys({{key, modifiers}}); }
  JunctionCursor& Cursor() { return main()->Cursor(); }
  QWidget* Preview() { return MainChild("picHilite"); }
  QString BoardName() { return main()->board()->accessibleName(); }
};

TEST_F(KeyboardPlay, ArrowsMoveTheCursorWithinTheGrid) {
  Play();
  EXPECT_FALSE(Cursor().shown());
  Key(Qt::Key_Right);  // the first press only shows it, on the centre
  EXPECT_TRUE(Cursor().shown());
  EXPECT_EQ(Cursor().cell(), (Cell{1, 1}));
  EXPECT_EQ(Cursor().ring()->pos(), QPoint(270, 180));
  Keys({{Qt::Key_Right, {}}, {Qt::Key_Right, {}}});  // stops at the edge
  EXPECT_EQ(Cursor().cell(), (Cell{2, 1}));
  Keys({{Qt::Key_Up, {}}, {Qt::Key_Up, {}}, {Qt::Key_Left, {}}});
  EXPECT_EQ(Cursor().cell(), (Cell{1, 0}));
  Keys({{Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Left, {}}, {Qt::Key_Left, {}}});
  EXPECT_EQ(Cursor().cell(), (Cell{0, 2}));
  EXPECT_TRUE(Cursor().ring()->isVisible());

  // The pointer over the board hides it; the next key shows it where it stood.
  QTest::mouseMove(main()->board(), QPoint(500, 100));
  QTest::mouseMove(main()->board(), QPoint(505, 100));
  EXPECT_FALSE(Cursor().ring()->isVisible());
  Key(Qt::Key_Up);
  EXPECT_EQ(Cursor().cell(), (Cell{0, 2}));
  EXPECT_TRUE(Cursor().ring()->isVisible());
}

// Digits choose, Enter lays at the cursor, Shift+arrow flips, with the
// mouse's costs, sounds and refusals.
TEST_F(KeyboardPlay, PiecesSwitchesAndDeparturesByKeys) {
  Play();
  GameState& s = state();
  Key(Qt::Key_1);
  EXPECT_EQ(s.SelectedPiece, 1);
  EXPECT_TRUE(Cursor().shown());
  ASSERT_TRUE(Preview()->isVisible()) << "the preview shows at the cursor";
  EXPECT_EQ(Preview()->pos(), QPoint(270, 180));
  Key(Qt::Key_Return);
  EXPECT_TRUE(s.Grid.Rails[1][1][1]);
  EXPECT_EQ(s.Money, 90);
  EXPECT_EQ(s.SelectedPiece, 0);
  EXPECT_EQ(BoardName(), "Junction 2, 2: straight up-down");

  Key(Qt::Key_Return);  // no piece chosen: nothing to lay
  EXPECT_EQ(s.Money, 90);

  Keys({{Qt::Key_3, {}}, {Qt::Key_Enter, Qt::KeypadModifier}});  // curve up-right: a switch at the top
  ASSERT_EQ(s.Grid.Switches[1][1][SideU], kSwitchLeft);
  EXPECT_EQ(BoardName(), "Junction 2, 2: straight up-down, curve up-right; switch on the top set left");
  Key(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(s.Grid.Switches[1][1][SideU], kSwitchRight);
  EXPECT_EQ(BoardName(), "Junction 2, 2: straight up-down, curve up-right; switch on the top set right");
  Key(Qt::Key_Left, Qt::ShiftModifier);  // no switch on that side
  EXPECT_EQ(s.Grid.Switches[1][1][SideL], kNoSwitch);
  EXPECT_EQ(s.Grid.Switches[1][1][SideU], kSwitchRight);

  // The same piece again is refused as the mouse's preview refuses it:
  // the junction has it, so no preview there and Enter lays nothing.
  Keys({{Qt::Key_1, {}}, {Qt::Key_Return, {}}});
  EXPECT_EQ(s.Money, 80);

  // Taking the choice back, as a second click on the piece.
  Keys({{Qt::Key_2, {}}, {Qt::Key_2, {}}});
  EXPECT_EQ(s.SelectedPiece, 0);
  EXPECT_FALSE(Preview()->isVisible());

  // D holds the train back for 10; Ctrl+k sends from town k where it is
  // open. Paused, so that no departure comes between.
  Key(Qt::Key_P);
  ASSERT_TRUE(s.Paused);
  // The countdown shows from 10 down; above, it is hidden and D does nothing.
  s.DepartCountdown = 20;
  DepartTick(game());
  ASSERT_FALSE(MainChild("lblDepart")->isVisible());
  Key(Qt::Key_D);
  EXPECT_EQ(s.Money, 80);
  s.DepartCountdown = 6;
  DepartTick(game());
  ASSERT_TRUE(MainChild("lblDepart")->isVisible());
  Key(Qt::Key_D);
  EXPECT_EQ(s.Money, 70);
  EXPECT_EQ(s.DepartCountdown, 15);
  for (int k = 1; k <= kTownSlots; ++k) {
    const int16_t before = s.DepartTown;
    QTest::keyClick(main(), static_cast<Qt::Key>(Qt::Key_0 + k), Qt::ControlModifier);
    EXPECT_EQ(s.DepartTown, s.Towns[k].Open ? k : before) << "town " << k;
  }
}

// Where the mouse could do nothing, neither can a key.
TEST_F(KeyboardPlay, KeysDoNothingWhereTheMouseCannot) {
  // The name box has the keys as text while the front screen is active.
  Activate(front());
  auto* name = FrontChild<QLineEdit>("txtName");
  name->setFocus();
  QTest::keyClicks(name, "1d+");
  EXPECT_EQ(name->text().right(3), "1d+");
  EXPECT_EQ(state().SelectedPiece, 0);

  Play();
  GameState& s = state();
  // The quick buttons wait for 400 money.
  ASSERT_FALSE(MainChild("cmdCheatAddTown")->isEnabled());
  const int period = main()->Clocks().Period(Clock::timerMotion);
  Keys({{Qt::Key_A, {}}, {Qt::Key_Plus, {}}, {Qt::Key_Minus, {}}});
  EXPECT_EQ(s.Money, 100);
  EXPECT_EQ(main()->Clocks().Period(Clock::timerMotion), period);

  // Not enough money: the same message as the mouse gets.
  s.Money = 5;
  EXPECT_EQ(Keys({{Qt::Key_2, {}}, {Qt::Key_Return, {}}}), std::vector<std::string>{"not enough money"});
  EXPECT_FALSE(s.Grid.Rails[1][1][2]);
  Activate(main());  // back from the message box

  // A standard game paused: the palette takes no choice.
  s.Money = 100;
  Key(Qt::Key_P);
  ASSERT_TRUE(s.Paused);
  Keys({{Qt::Key_2, {}}, {Qt::Key_Return, {}}});
  EXPECT_EQ(s.SelectedPiece, 0);
  EXPECT_FALSE(s.Grid.Rails[1][1][2]);
  Key(Qt::Key_P);

  // With the money they act as their clicks.
  AddMoney(game(), 2000 - s.Money);
  ASSERT_TRUE(MainChild("cmdCheatAddTown")->isEnabled());
  Key(Qt::Key_Plus);
  EXPECT_EQ(main()->Clocks().Period(Clock::timerMotion), period / 2);
  Key(Qt::Key_Minus);
  EXPECT_EQ(main()->Clocks().Period(Clock::timerMotion), period);
  EXPECT_EQ(s.Money, 1200);
}

// A finished game's board stays as the game left it: a click on a switch
// square flips it no more than Shift+arrow does, and no other key or click
// of the board changes it.
TEST_F(KeyboardPlay, AFinishedBoardTakesNeitherKeysNorClicks) {
  Play();
  GameState& s = state();
  Keys({{Qt::Key_1, {}}, {Qt::Key_Return, {}}, {Qt::Key_3, {}}, {Qt::Key_Return, {}}});
  ASSERT_EQ(s.Grid.Switches[1][1][SideU], kSwitchLeft);
  const QPoint topSwitch(270 + 90, 180 + 20);
  Key(Qt::Key_Up, Qt::ShiftModifier);
  ASSERT_EQ(s.Grid.Switches[1][1][SideU], kSwitchRight) << "by key while the game runs";
  QTest::mouseClick(main()->board(), Qt::LeftButton, {}, topSwitch);
  ASSERT_EQ(s.Grid.Switches[1][1][SideU], kSwitchLeft) << "by mouse while the game runs";

  AddMoney(game(), -1000);
  QApplication::processEvents();
  ASSERT_TRUE(s.GameEnded);
  Activate(main());
  const JunctionGrid grid = s.Grid;
  const int16_t money = s.Money;
  Key(Qt::Key_Up, Qt::ShiftModifier);
  QTest::mouseClick(main()->board(), Qt::LeftButton, {}, topSwitch);
  EXPECT_EQ(s.Grid.Switches, grid.Switches);
  Keys({{Qt::Key_2, {}}, {Qt::Key_Right, {}}, {Qt::Key_Return, {}}, {Qt::Key_D, {}}});
  QTest::mouseClick(MainChild("picAddRails"), Qt::LeftButton, {}, QPoint(26, 26));
  EXPECT_EQ(s.Grid.Rails, grid.Rails);
  EXPECT_EQ(s.Grid.Switches, grid.Switches);
  EXPECT_EQ(s.Money, money);
  EXPECT_EQ(s.SelectedPiece, 0);
  EXPECT_FALSE(Preview()->isVisible());
}

// The same board by mouse and by keys: the same game.
TEST_F(KeyboardPlay, SameBoardByMouseAndByKeys) {
  struct Step {
    int piece, column, row;
  };
  const Step steps[] = {{2, 0, 1}, {1, 1, 1}, {3, 1, 1}, {6, 2, 1}};
  const QPoint spots[] = {{0, 0}, {26, 10}, {26, 26}, {10, 45}, {45, 45}, {10, 10}, {45, 10}};

  Play();
  for (const Step& st : steps) {
    QTest::mouseClick(MainChild("picAddRails"), Qt::LeftButton, {}, spots[st.piece]);
    const BoardPoint o = JunctionOrigin(st.column, st.row);
    QTest::mouseMove(main()->board(), QPoint(o.x + 60, o.y + 60));
    QTest::mouseMove(main()->board(), QPoint(o.x + 70, o.y + 70));
    ASSERT_TRUE(Preview()->isVisible());
    QTest::mouseClick(Preview(), Qt::LeftButton, {}, QPoint(70, 70));
  }
  QTest::mouseClick(main()->board(), Qt::LeftButton, {}, QPoint(270 + 90, 180 + 20));  // the top switch of (1, 1)
  const JunctionGrid byMouse = state().Grid;
  const int16_t moneyByMouse = state().Money;

  StartGame();  // the same seed: the same towns
  Play();
  Key(Qt::Key_Left);  // shows the cursor on (1, 1)
  Cell at{1, 1};
  for (const Step& st : steps) {
    for (; at.column > st.column; --at.column) Key(Qt::Key_Left);
    for (; at.column < st.column; ++at.column) Key(Qt::Key_Right);
    for (; at.row > st.row; --at.row) Key(Qt::Key_Up);
    for (; at.row < st.row; ++at.row) Key(Qt::Key_Down);
    Keys({{static_cast<Qt::Key>(Qt::Key_0 + st.piece), {}}, {Qt::Key_Return, {}}});
  }
  Keys({{Qt::Key_Left, {}}, {Qt::Key_Up, Qt::ShiftModifier}});
  EXPECT_EQ(state().Grid.Rails, byMouse.Rails);
  EXPECT_EQ(state().Grid.Switches, byMouse.Switches);
  EXPECT_EQ(state().Money, moneyByMouse);
}

TEST_F(KeyboardPlay, CursorRingStandsOutAndOnlyAfterAKey) {
  const auto contrast = [](Rgb a, Rgb b) {
    return vision::ContrastRatio({double(a.r), double(a.g), double(a.b)}, {double(b.r), double(b.g), double(b.b)});
  };
  EXPECT_GE(contrast(colours::kCursorRing, colours::kBoard), 3.0);
  EXPECT_GE(contrast(colours::kCursorRing, colours::kLabelText), 3.0) << "against the rails";

  Play();
  EXPECT_FALSE(Cursor().ring()->isVisible()) << "a mouse player never sees it";
  Keys({{Qt::Key_Down, {}}, {Qt::Key_Right, {}}});
  const QImage shot = main()->grab().toImage();
  ExpectCursorRing(shot, QRect(450, 180, kJunctionSize, kJunctionSize));
}

// Screen readers: the board has the focus and says where the cursor is;
// every control the mouse clicks has a Press action that does the click.
TEST_F(KeyboardPlay, ScreenReadersFindTheBoardAndPressItsControls) {
  Play();
  EXPECT_TRUE(main()->board()->hasFocus()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
  EXPECT_EQ(BoardName(), "Junction 2, 2: no rails");
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  EXPECT_EQ(BoardName(), "Junction 3, 2: no rails");

  auto press = [](QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button) << w->objectName().toStdString();
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << w->objectName().toStdString();
    QAccessibleActionInterface* act = a->actionInterface();
    ASSERT_NE(act, nullptr) << w->objectName().toStdString();
    ASSERT_TRUE(act->actionNames().contains(QAccessibleActionInterface::pressAction()));
    act->doAction(QAccessibleActionInterface::pressAction());
  };
  GameState& s = state();
  // Paused while the rest is pressed, so no departure moves the countdown.
  press(MainChild("imgPause"));
  EXPECT_TRUE(s.Paused);
  const bool sound = s.SoundOn;
  press(MainChild("imgSound"));
  EXPECT_NE(s.SoundOn, sound);
  press(MainChild("lblDepart"));
  EXPECT_EQ(s.Money, 90);
  for (int k = 1; k <= kTownSlots; ++k) {
    if (!s.Towns[k].Open || k == s.DepartTown) continue;
    press(main()->Control(MainControl::lblTown, k));
    EXPECT_EQ(s.DepartTown, k);
    break;
  }
  AddMoney(game(), 2000 - s.Money);
  press(MainChild("cmdCheatTimeFaster"));  // a button's press is a click a moment later
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.Money == 1600; }, 5000));
  press(MainChild("imgPause"));
  EXPECT_FALSE(s.Paused);

  // The palette: six pieces, each named, described and pressed.
  QAccessibleInterface* palette = QAccessible::queryAccessibleInterface(MainChild("picAddRails"));
  ASSERT_NE(palette, nullptr);
  ASSERT_EQ(palette->childCount(), 6);
  for (int piece = 1; piece <= 6; ++piece) {
    QAccessibleInterface* p = palette->child(piece - 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->role(), QAccessible::Button);
    EXPECT_EQ(p->text(QAccessible::Name), PieceName(piece));
    EXPECT_TRUE(p->text(QAccessible::Description).endsWith(QString("(%1)").arg(piece)));
    EXPECT_EQ(palette->indexOfChild(p), piece - 1);
    const QRect r = p->rect();
    EXPECT_EQ(palette->childAt(r.center().x(), r.center().y()), p) << piece;
    p->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(s.SelectedPiece, piece);
    p->actionInterface()->doAction(QAccessibleActionInterface::pressAction());  // taken back
    EXPECT_EQ(s.SelectedPiece, 0);
  }
}

// The money, score and calendar labels are named by what they show, so a
// screen reader hears each change (Qt tells of a label's new text while it
// has no name of its own); at the game's end the first focus is on the
// banner, whose name gives score and place.
TEST_F(KeyboardPlay, StatusChangesAreToldAndTheEndStartsWithTheScore) {
  Play();
  AddMoney(game(), 5);
  AddScore(game(), 10);
  CalendarTick(game());
  for (const char* label : {"lblMoney", "lblScore", "lblYear"}) {
    QWidget* w = MainChild(label);
    EXPECT_TRUE(w->accessibleName().isEmpty()) << label;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), static_cast<QLabel*>(w)->text())
        << label;
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(MainChild("lblMoney"))->text(QAccessible::Name).trimmed(), "105");
  state().Score = 5000;
  main()->close();
  QApplication::processEvents();
  ASSERT_NE(front(), nullptr);
  QWidget* banner = FrontChild("imgGameOver");
  EXPECT_EQ(front()->focusWidget(), banner);
  // The result first, then why the game ended and its figures, as the
  // labels show them.
  EXPECT_EQ(banner->accessibleName(), "Game over. Your score: 5000, place 1 of the best ten. " +
                                          FrontChild("lblEndCause")->property("text").toString() + " " +
                                          FrontChild("lblEndFigures")->property("text").toString());
  EXPECT_TRUE(banner->accessibleName().contains("You closed the main window")) << banner->accessibleName().toStdString();
}

}  // namespace
