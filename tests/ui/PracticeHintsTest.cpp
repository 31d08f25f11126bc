// The practice game on real widgets: the first practice game's three hints
// (their order, where they point, how they go, what the board still takes
// beside them, what is remembered), and a first-time player's menu.
#include <QPushButton>

#include "Pixels.h"
#include "UiFixture.h"
#include "core/BoardGeometry.h"
#include "track/Junctions.h"
#include "ui/PlayerSettings.h"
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
  EXPECT_EQ(note.bottom() + 1, palette.top());
  EXPECT_TRUE(note.left() < palette.center().x() && palette.center().x() < note.right());

  Activate(main());
  QTest::keyClick(main(), Qt::Key_Return);
  EXPECT_EQ(Showing(), 0) << "the third waits for a switch";
  EXPECT_EQ(app->settings().PracticeHintsRead(), 2);

  // A straight and a curve from the top of junction (1, 1): a switch at U.
  Build({26, 10}, 1, 1);
  Build({10, 45}, 1, 1);
  ASSERT_EQ(state().Grid.Switches[1][1][SideU], kSwitchLeft);
  ASSERT_TRUE(WaitForHint(3));
  const BoardPoint o = JunctionOrigin(1, 1);
  const QRect square(o.x + kSwitchSquares[SideU].left, o.y, kSwitchSquareSize, kSwitchSquareSize);
  note = NoteArea();
  EXPECT_FALSE(note.intersects(square));
  EXPECT_TRUE(note.right() + 1 == square.left() || note.left() == square.right() + 1);
  Activate(main());
  QTest::keyClick(main(), Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's
  EXPECT_EQ(Showing(), 0);
  EXPECT_EQ(app->settings().PracticeHintsRead(), 3);

  // The next practice game, even after the program starts again: none.
  main()->close();
  QApplication::processEvents();
  QTest::mouseClick(FrontChild("cmdBack"), Qt::LeftButton);
  ClickPractice();
  EXPECT_TRUE(state().Practice);
  EXPECT_EQ(Showing(), 0);
  StartGame();
  ClickPractice();
  EXPECT_EQ(Showing(), 0);

  // Shift with the click: from the first again.
  main()->close();
  QApplication::processEvents();
  QTest::mouseClick(FrontChild("cmdBack"), Qt::LeftButton);
  ClickPractice(Qt::ShiftModifier);
  EXPECT_EQ(Showing(), 1);
}

// A standard game shows no hints, and a hint goes when its game ends.
TEST_F(PracticeHintsTest, OnlyDuringAPracticeGame) {
  QTest::mouseClick(FrontChild("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(hints(), nullptr);
  main()->close();
  QApplication::processEvents();
  QTest::mouseClick(FrontChild("cmdBack"), Qt::LeftButton);
  ClickPractice();
  ASSERT_EQ(Showing(), 1);
  main()->close();  // the game ends; its board stays to be looked at
  EXPECT_TRUE(QTest::qWaitFor([&] { return Showing() == 0; }, 5000));
  EXPECT_EQ(app->settings().PracticeHintsRead(), 0);
}

// A note takes the clicks on its own shape only: beside it, and in the
// corners its pointer leaves free, the board takes them as ever (a piece
// is laid while the note stays).
TEST_F(PracticeHintsTest, BoardBesideANoteStillBuilds) {
  ClickPractice();
  QTest::mouseClick(hints()->Note(), Qt::LeftButton, {}, hints()->Note()->rect().center());
  ASSERT_EQ(Showing(), 2);
  const QRect note = NoteArea();
  // The pointer is narrower than the note: the note's box beside its tip
  // is the board's.
  const QPoint besideTip(note.left() + 2, note.bottom());
  EXPECT_FALSE(NoteTakes(besideTip));
  EXPECT_TRUE(NoteTakes(QPoint(note.center().x(), note.bottom() - 3)));
  EXPECT_TRUE(NoteTakes(note.topLeft() + QPoint(3, 3)));

  // Junction (1, 2) lies partly under the note; its part beside the note
  // still shows the preview and builds.
  QTest::mouseClick(MainChild("picAddRails"), Qt::LeftButton, {}, QPoint(26, 26));  // piece 2
  const BoardPoint o = JunctionOrigin(1, 2);
  const QPoint beside(o.x + 30, note.top() - 20);
  ASSERT_FALSE(note.contains(beside));
  ASSERT_TRUE(QRect(o.x, o.y, kJunctionSize, kJunctionSize).contains(beside));
  ASSERT_TRUE(note.intersects(QRect(o.x, o.y, kJunctionSize, kJunctionSize)));
  QTest::mouseMove(main()->board(), beside);
  QWidget* hilite = MainChild("picHilite");
  ASSERT_TRUE(hilite->isVisible());
  QTest::mouseClick(hilite, Qt::LeftButton, {}, beside - hilite->pos());
  EXPECT_TRUE(state().Grid.Rails[1][2][2]);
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
  const QImage shot = main()->grab().toImage();
  const QRgb paper = PixelOf(colours::kLabelText);
  const QRgb board = PixelOf(colours::kBoard);
  EXPECT_EQ(shot.pixel(note.left() + 3, note.top() + 3), paper);
  EXPECT_EQ(shot.pixel(note.right() - 3, note.top() + 40), paper);
  EXPECT_EQ(qGray(shot.pixel(note.left(), note.top() + 20)), qGray(qRgb(20, 24, 20)));
  // Below the box, beside the pointer: the board.
  EXPECT_EQ(shot.pixel(note.left() + 2, note.bottom()), board);
  // The pointer's tip, just above the palette, is drawn.
  EXPECT_NE(shot.pixel(note.center().x(), note.bottom() - 2), board);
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
