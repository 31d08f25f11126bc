#pragma once
// The keyboard's place on the board: a ring around one junction. It starts
// on the centre junction, unseen; a board key shows it where it stands (the
// first press of an arrow key moves it nowhere), and the pointer moving
// over the board hides it again, so a mouse player never sees it.
#include <QWidget>

#include "core/JunctionGrid.h"

class JunctionCursor {
 public:
  // The ring is a child of `board`, above everything on it, and lets every
  // click through.
  explicit JunctionCursor(QWidget* board);

  Cell cell() const { return cell_; }
  bool shown() const { return shown_; }
  QWidget* ring() const { return ring_; }

  void Show();
  void Hide();
  // One junction towards `side` (SideU..SideL), stopping at the grid's
  // edges, and shown there.
  void Step(int side);

 private:
  void Place();

  QWidget* ring_;
  Cell cell_{1, 1};
  bool shown_ = false;
};
