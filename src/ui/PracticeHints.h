#pragma once
// The first practice game's three hints, one after another, each a note on
// the main window beside what it explains, with a pointer to it:
//   1. the town with the countdown, and what a train's colour and mark say;
//   2. the palette (the note stands over the bottom row, clear of the
//      keyboard cursor's junction);
//   3. a switch on the board (it waits until the board has one).
// A click on the note, or Enter, dismisses it; the rest of the window
// takes clicks as ever. Each dismissal is remembered at once, so a player
// reads no hint twice; the notes go when the game ends.
//
// The hints hear of what they wait for as it happens, and poll nothing:
// the window standing on the screen (the first note shows then), the board
// redrawn (a junction painted anew, where a switch may have appeared, or
// the countdown or the keyboard cursor moved on it), and the window losing
// the activation or going (the front screen over it, or its close, as the
// game ends).
#include <QObject>
#include <QPointer>
#include <QRect>

#include "core/Game.h"

class MainWindow;
class HintNote;
class HintsRead;

class PracticeHints : public QObject {
 public:
  static constexpr int kCount = 3;

  // Shows the first hint the player has not dismissed yet (none when all
  // are). Lives as long as `window`.
  PracticeHints(MainWindow& window, Game& game, HintsRead& settings);

  // The hint shown (1..3), or 0 while none shows.
  int Showing() const;
  // The note shown, or null.
  QWidget* Note() const;
  // The shown note's box, without its pointer, in the window; empty while
  // none shows.
  QRect NoteBody() const;
  // The player is done with the note shown.
  void Dismiss();

  static QString Text(int hint);

 protected:
  // The events above, and Enter, which closes the note shown before it
  // lays a piece.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Shows the hint that is due where its target now is, moves the shown
  // note after its target, and takes the notes away once the game ends.
  void Follow();
  // Follow() once the events in hand are handled, not inside the window's
  // expose or the board's painting: a note shown or moved there would
  // change what is being drawn while it is drawn. Many calls before then
  // follow once.
  void FollowSoon();
  void Show(int hint, QRect target);
  // The keyboard cursor's column, which the palette's note stays clear of.
  int CursorColumn() const;
  // Where hint `hint` points, in the window; empty while it has no target.
  QRect Target(int hint) const;

  MainWindow& window_;
  Game& game_;
  HintsRead& settings_;
  int read_ = 0;
  int showing_ = 0;
  QRect shownTarget_;
  int shownCursorColumn_ = -1;
  QPointer<HintNote> note_;
  bool followDue_ = false;
};
