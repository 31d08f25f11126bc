// The practice game on real widgets: the first practice game's three hints
// (their order, where they point and how they follow it, how they go, Enter
// taken by a note before the board, what the board still takes beside
// them, what is remembered), and a first-time player's menu.
#include <QPushButton>

#include "Pixels.h"
#include "UiFixture.h"
#include "core/BoardGeometry.h"
#include "core/Money.h"
#include "towns/Departures.h"
#include "track/Building.h"
#include "track/Junctions.h"
#include "app/PlayerSettings.h"
#include "ui/ControlTable.h"
#include "ui/PracticeHints.h"

namespace {

class PracticeHintsTest : public UiFixture {
 protected:
  void ClickPractice(Qt::KeyboardModifiers modifiers = {}) {
    auto* practice = FrontChild<QPushButton>("cmdPractice");
    ASSERT_NE(practice, nullptr);
    ASSERT_TRUE(practice->isVisible());
    QTest::mouseClick(practice, Qt::LeftButton, modifiers);
    QApplication::processEvents();
  }
  // Ends the game by closing its main window, and goes back to the menu.
  void EndAndGoBack() {
    main()->close();
    QApplication::processEvents();
    QTest::mouseClick(FrontChild("cmdBack"), Qt::LeftButton);
  }
  PracticeHints* hints() { return app->practiceHints(); }
  int Showing() { return hints() ? hints()->Showing() : 0; }
  bool WaitForHint(int hint) {
    return QTest::qWaitFor([&] { return Showing() == hint; }, 5000);
  }
  // The shown note's place in the main window.
  QRect NoteArea() {
    QWidget* note = hints() ? hints()->Note() : nullptr;
    return note ? note->geometry() : QRect();
  }
  QRect InMain(const char* name) {
    QWidget* w = MainChild(name);
    return QRect(w->mapTo(main(), QPoint()), w->size());
  }
  // Chooses a piece and clicks the preview over junction (column, row), as
  // the player does.
  void Build(QPoint pieceAt, int column, int row) {
    QTest::mouseClick(MainChild("picAddRails"), Qt::LeftButton, {}, pieceAt);
    const BoardPoint o = JunctionOrigin(column, row);
    // Onto the junction, as a pointer comes: a move to where it already is
    // is no move.
    QTest::mouseMove(main()->board(), QPoint(o.x + 80, o.y + 95));
    QTest::mouseMove(main()->board(), QPoint(o.x + 90, o.y + 100));
    QWidget* hilite = MainChild("picHilite");
    ASSERT_TRUE(hilite->isVisible()) << state().SelectedPiece << " " << state().HoverCell.column << ","
                                     << state().HoverCell.row;
    QTest::mouseClick(hilite, Qt::LeftButton, {}, QPoint(90, 100));
  }
  // The shape the note takes on the main window: its box and pointer.
  QRegion NoteShape() {
    QWidget* note = hints() ? hints()->Note() : nullptr;
    return note ? note->mask().translated(note->pos()) : QRegion();
  }
  // Whether a pointer at `p` (main-window coordinates) reaches the note.
  bool NoteTakes(QPoint p) {
    QWidget* at = main()->childAt(p);
    return at && at == hints()->Note();
  }
};

// In order, on the first practice game only: the first beside the
// countdown, the second above the palette, the third once a switch exists,
// beside it; dismissed by a click on the note and by Enter; remembered, and
// shown again on Practice with Shift.
TEST_F(PracticeHintsTest, ShowInOrderOnTheFirstPracticeGameOnly) {
  ClickPractice();
  ASSERT_TRUE(state().Practice);
  ASSERT_EQ(Showing(), 1);
  const QRect countdown = InMain("lblDepart");
  QRect note = NoteArea();
  EXPECT_FALSE(note.intersects(countdown));
  EXPECT_LE(std::abs(note.center().y() - countdown.center().y()), note.height() / 2);
  EXPECT_TRUE(note.left() == countdown.right() + 1 || note.right() + 1 == countdown.left())
      << "the pointer touches the countdown";
  EXPECT_EQ(hints()->Note()->accessibleName(), PracticeHints::Text(1));

  QTest::mouseClick(hints()->Note(), Qt::LeftButton, {}, hints()->Note()->rect().center());
  ASSERT_EQ(Showing(), 2);
  EXPECT_EQ(app->settings().PracticeHintsRead(), 1);
  const QRect palette = InMain("picAddRails");
  note = NoteArea();
  EXPECT_EQ(note.bottom() + 1, palette.top()) << "the pointer's tip on the palette";
  // Over the bottom row, clear of the junction where the keyboard cursor
  // stands, wherever the cursor goes there.
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right}) {
    Activate(main());
    QTest::keyClick(main()->board(), key);
    const Cell cursor = main()->Cursor().cell();
    // The ring is painted 2 pixels inside its junction.
    const QRect ring = main()->Cursor().ring()->geometry().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !NoteShape().intersects(ring); }, 2000))
        << "the note covers the cursor at junction " << cursor.column << ", " << cursor.row;
    EXPECT_GE(hints()->NoteBody().top(), JunctionOrigin(0, 2).y);
    EXPECT_EQ(Showing(), 2);
  }

  Activate(main());
  QTest::keyClick(main(), Qt::Key_Return);
  EXPECT_EQ(Showing(), 0) << "the third waits for a switch";
  EXPECT_EQ(app->settings().PracticeHintsRead(), 2);

  // A straight and a curve from the top of junction (1, 1): a switch at U.
  Build({26, 10}, 1, 1);
  Build({10, 45}, 1, 1);
  ASSERT_EQ(state().Grid.Switches[1][1][SideU], kSwitchLeft);
  ASSERT_TRUE(WaitForHint(3));
  const QRect square = ToQRect(SwitchSquare({1, 1}, SideU));
  note = NoteArea();
  EXPECT_FALSE(note.intersects(square));
  EXPECT_TRUE(note.right() + 1 == square.left() || note.left() == square.right() + 1);
  Activate(main());
  QTest::keyClick(main(), Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's
  EXPECT_EQ(Showing(), 0);
  EXPECT_EQ(app->settings().PracticeHintsRead(), 3);

  // The next practice game, even after the program starts again: none.
  EndAndGoBack();
  ClickPractice();
  EXPECT_TRUE(state().Practice);
  EXPECT_EQ(Showing(), 0);
  StartGame();
  ClickPractice();
  EXPECT_EQ(Showing(), 0);

  // Shift with the click: from the first again.
  EndAndGoBack();
  ClickPractice(Qt::ShiftModifier);
  EXPECT_TRUE(WaitForHint(1));
}

// A standard game shows no hints, and a hint goes when its game ends.
TEST_F(PracticeHintsTest, OnlyDuringAPracticeGame) {
  QTest::mouseClick(FrontChild("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(hints(), nullptr);
  EndAndGoBack();
  ClickPractice();
  ASSERT_TRUE(WaitForHint(1));
  main()->close();  // the game ends; its board stays to be looked at
  EXPECT_TRUE(QTest::qWaitFor([&] { return Showing() == 0; }, 5000));
  EXPECT_EQ(app->settings().PracticeHintsRead(), 0);
}

// Enter closes the note shown and lays nothing, on the main keys and on
// the keypad alike; with no note it lays the chosen piece, as ever.
TEST_F(PracticeHintsTest, EnterClosesTheNoteBeforeItLaysAPiece) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } enters[] = {{"Return", Qt::Key_Return, Qt::NoModifier}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& enter : enters) {
    SCOPED_TRACE(enter.name);
    if (&enter != enters) EndAndGoBack();
    ClickPractice(Qt::ShiftModifier);
    ASSERT_TRUE(WaitForHint(1));
    Activate(main());
    // Piece 2, previewed at the keyboard cursor's junction.
    QTest::keyClick(main()->board(), Qt::Key_2);
    ASSERT_EQ(state().SelectedPiece, 2);
    const Cell at = main()->Cursor().cell();
    const auto laid = [&] { return state().Grid.Rails[at.column][at.row][2]; };

    QTest::keyClick(main()->board(), enter.key, enter.modifiers);
    EXPECT_EQ(Showing(), 2) << "the first note closed, the second shows";
    QTest::keyClick(main()->board(), enter.key, enter.modifiers);
    EXPECT_EQ(Showing(), 0);
    EXPECT_EQ(app->settings().PracticeHintsRead(), 2);
    EXPECT_FALSE(laid());
    EXPECT_EQ(state().Money, 100);

    // The third note waits for a switch: Enter lays the piece.
    QTest::keyClick(main()->board(), enter.key, enter.modifiers);
    EXPECT_TRUE(laid());
    EXPECT_EQ(state().Money, 100 - kPieceCost);
  }
}

// The first note stays beside the countdown when another town is drawn to
// send the next train, as the departure clock draws it.
TEST_F(PracticeHintsTest, FirstNoteFollowsTheCountdown) {
  ClickPractice();
  ASSERT_EQ(Showing(), 1);
  int other = 0;
  for (int k = 1; k <= kTownSlots && !other; ++k)
    if (state().Towns[k].Open && k != state().DepartTown) other = k;
  ASSERT_NE(other, 0);
  const QRect before = InMain("lblDepart");
  SetDeparture(game(), other, 5);
  const QRect countdown = InMain("lblDepart");
  ASSERT_NE(countdown.topLeft(), before.topLeft());
  const auto beside = [&] {
    const QRect note = NoteArea();
    return (note.left() == countdown.right() + 1 || note.right() + 1 == countdown.left()) &&
           std::abs(note.center().y() - countdown.center().y()) <= note.height() / 2;
  };
  EXPECT_TRUE(QTest::qWaitFor(beside, 2000)) << "the note stayed where the countdown was";
  EXPECT_EQ(Showing(), 1);
}

// A game that ends with its board left to be looked at (the money ran
// out, the front screen stands over the board) takes its note away.
TEST_F(PracticeHintsTest, NoteGoesWhenTheGameEndsOnTheBoard) {
  ClickPractice();
  ASSERT_EQ(Showing(), 1);
  Activate(main());
  AddMoney(game(), -(state().Money + 1));
  ASSERT_TRUE(state().GameEnded);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Showing() == 0; }, 5000));
  ASSERT_NE(main(), nullptr) << "the board stays";
  EXPECT_TRUE(main()->isVisible());
}

// A note takes the clicks on its own shape only: beside it, and in the
// corners its pointer leaves free, the board takes them as ever (a piece
// is laid while the note stays).
TEST_F(PracticeHintsTest, BoardBesideANoteStillBuilds) {
  ClickPractice();
  QTest::mouseClick(hints()->Note(), Qt::LeftButton, {}, hints()->Note()->rect().center());
  ASSERT_EQ(Showing(), 2);
  const QRect note = NoteArea();
  const QRect body = hints()->NoteBody();
  // The pointer is narrower than the note's whole area: beside the box and
  // below it, beside the pointer, is the board's.
  EXPECT_FALSE(NoteTakes(QPoint(body.left() + 2, note.bottom())));
  EXPECT_FALSE(NoteTakes(QPoint(note.right() - 2, body.top() + 2)));
  EXPECT_TRUE(NoteTakes(body.topLeft() + QPoint(3, 3)));
  EXPECT_TRUE(NoteTakes(QPoint(body.center().x(), body.bottom() - 1)));

  // The junction the note stands on lies partly under it; its part beside
  // the note still shows the preview and builds.
  const Cell under = CellFromPoint(body.center().x(), body.center().y());
  ASSERT_EQ(under.row, 2);
  QTest::mouseClick(MainChild("picAddRails"), Qt::LeftButton, {}, QPoint(26, 26));  // piece 2
  const BoardPoint o = JunctionOrigin(under);
  const QPoint beside(o.x + kJunctionSize / 2, note.top() - 20);
  ASSERT_FALSE(note.contains(beside));
  ASSERT_TRUE(QRect(o.x, o.y, kJunctionSize, kJunctionSize).contains(beside));
  QTest::mouseMove(main()->board(), beside);
  QWidget* hilite = MainChild("picHilite");
  ASSERT_TRUE(hilite->isVisible());
  QTest::mouseClick(hilite, Qt::LeftButton, {}, beside - hilite->pos());
  EXPECT_TRUE(state().Grid.Rails[under.column][under.row][2]);
  EXPECT_EQ(state().Money, 90);
  EXPECT_EQ(Showing(), 2);
}

// What the player sees: a pale note with a dark edge and its pointer, the
// board showing around the pointer.
TEST_F(PracticeHintsTest, NoteIsPaintedPaleWithADarkEdgeOnTheBoard) {
  ClickPractice();
  QTest::mouseClick(hints()->Note(), Qt::LeftButton, {}, hints()->Note()->rect().center());
  ASSERT_EQ(Showing(), 2);
  const QRect note = NoteArea();
  const QRect body = hints()->NoteBody();
  const QImage shot = main()->grab().toImage();
  const QRgb paper = PixelOf(colours::kLabelText);
  const QRgb board = PixelOf(colours::kBoard);
  EXPECT_EQ(shot.pixel(body.left() + 3, body.top() + 3), paper);
  EXPECT_EQ(shot.pixel(body.right() - 3, body.top() + 40), paper);
  EXPECT_EQ(qGray(shot.pixel(body.left(), body.top() + 20)), qGray(qRgb(20, 24, 20)));
  // Below the box, beside the pointer: the board.
  EXPECT_EQ(shot.pixel(body.left() + 2, note.bottom()), board);
  // The pointer, from the box down to just above the palette, is drawn.
  const QRegion pointer = NoteShape() - QRegion(body);
  ASSERT_FALSE(pointer.isEmpty());
  int pixels = 0, drawn = 0;
  for (const QRect& r : pointer)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        ++pixels;
        drawn += shot.pixel(x, y) != board;
      }
  EXPECT_EQ(drawn, pixels);
  EXPECT_GE(pointer.boundingRect().bottom(), note.bottom() - 1);
}

class NewPlayerTest : public UiFixture {
 protected:
  bool NewPlayer() const override { return true; }
};

// The first start points to Practice, whose button has the focus, so Enter
// starts a practice game; the next start is an ordinary one.
TEST_F(NewPlayerTest, FirstStartPointsToPractice) {
  EXPECT_TRUE(app->settings().FirstStart());
  QWidget* line = FrontChild("lblNewcomer");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  auto* practice = FrontChild<QPushButton>("cmdPractice");
  EXPECT_EQ(front()->focusWidget(), practice);
  Activate(front());
  QTest::keyClick(practice, Qt::Key_Return);
  EXPECT_TRUE(state().Practice);
  EXPECT_FALSE(state().ClocksRunning);

  StartGame();
  EXPECT_FALSE(app->settings().FirstStart());
  EXPECT_FALSE(FrontChild("lblNewcomer")->isVisible());
  EXPECT_EQ(front()->focusWidget(), FrontChild("txtName"));
}

}  // namespace
