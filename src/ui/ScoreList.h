#pragma once
// The score table as a list the keyboard focus can enter, so that a screen
// reader reads it row by row: place, name, score and date together. It
// lies over the table's rows in the best-scores and game-over views, takes
// the focus by Tab, and Up, Down, Home and End move through the rows; the
// row it stands on is ringed for a sighted keyboard player and said
// (ui/Speaker) for one who listens. The labels stay as they are drawn.
#include <QWidget>

#include "ui/ControlRegistry.h"

class ScoreList : public QWidget {
 public:
  // Over the table of `window`, whose labels are in `controls`.
  ScoreList(QWidget* window, const ControlRegistry<FrontControl>& controls);

  // The row the list stands on, 1..10.
  int Row() const { return row_; }
  // A row's place, name, score and date in one sentence; empty where the
  // row shows nothing.
  QString RowText(int row) const;
  // Where row 1..10 lies in this widget.
  QRect RowRect(int row) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void MoveTo(int row);
  void SayRow(bool withTitle);

  const ControlRegistry<FrontControl>& controls_;
  int row_ = 1;
};
