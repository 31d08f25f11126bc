/*
 * Lies over the score table's rows and tracks one row in row_, starting at 1. While the widget has
 * focus, it draws a ring around that row. Keys change the row through MoveTo, which clamps it,
 * repaints and calls SayRow. SayRow builds the row's sentence from the column labels in controls_
 * and gives it to the widget's Speaker. Gaining focus raises the widget, repaints it and says the
 * row after the list's name.
 */
#include "ui/ScoreList.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "core/Colours.h"
#include "core/GameState.h"
#include "core/ScoreColumns.h"
#include "ui/Controls.h"
#include "ui/Speaker.h"

namespace {
// The widget's geometry reaches this far past the rows on every side, so the ring drawn outside a
// row still fits.
constexpr int kRingWidth = 2;
// The rows' common left and right edges: the table's columns.
int TableLeft() { return kScoreColumns[0].left; }
int TableRight() {
  const ScoreColumn& last = kScoreColumns[std::size(kScoreColumns) - 1];
  return last.left + last.width;
}
}  // namespace

ScoreList::ScoreList(QWidget* window, const ControlRegistry<FrontControl>& controls)
    : QWidget(window), controls_(controls) {
  setObjectName("scoreRows");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::TabFocus);
  // Row 1 starts one pitch below kScoreRowTop; the height covers kScoreRows rows (kScoreRows-1
  // pitches plus one row height) plus the ring above and below.
  setGeometry(TableLeft() - kRingWidth, kScoreRowTop + kScoreRowPitch - kRingWidth,
              TableRight() - TableLeft() + 2 * kRingWidth,
              kScoreRowPitch * (kScoreRows - 1) + kScoreRowHeight + 2 * kRingWidth);
  setAccessibleName(QCoreApplication::translate("Speech", "The best scores"));
  setAccessibleDescription(QCoreApplication::translate("Speech", "Up and Down read the rows"));
  new Speaker(this);
  hide();
}

QRect ScoreList::RowRect(int row) const {
  // For row 1 the top is kRingWidth - kRingWidth = 0; each later row is one pitch lower, and every
  // rect is the row height plus two ring widths tall.
  return QRect(kRingWidth, kRingWidth + kScoreRowPitch * (row - 1), TableRight() - TableLeft(), kScoreRowHeight)
      .adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth);
}

QString ScoreList::RowText(int row) const {
  QString cells[std::size(kScoreColumns)];
  for (std::size_t c = 0; c < std::size(kScoreColumns); ++c) {
    auto* label = dynamic_cast<ClickLabel*>(controls_.Control(kScoreColumns[c].control, row));
    // One missing or hidden cell makes the whole row empty, so SayRow stays silent for it.
    if (!label || label->isHidden()) return {};
    cells[c] = label->text().trimmed();
  }
  return QCoreApplication::translate("Speech", "Place %1: %2, %3, %4.").arg(cells[0], cells[1], cells[2], cells[3]);
}

void ScoreList::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter p(this);
  p.setPen(QPen(ToQColor(colours::kScoreRowRing), kRingWidth));
  p.setBrush(Qt::NoBrush);
  // The pen is centred on the path, so insetting by half the width keeps the whole stroke inside
  // RowRect.
  const qreal half = kRingWidth / 2.0;
  p.drawRect(QRectF(RowRect(row_)).adjusted(half, half, -half, -half));
}

void ScoreList::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up: MoveTo(row_ - 1); break;
    case Qt::Key_Down: MoveTo(row_ + 1); break;
    case Qt::Key_Home: MoveTo(1); break;
    case Qt::Key_End: MoveTo(kScoreRows); break;
    // Other keys, Tab among them, go to QWidget and are not accepted here.
    default: QWidget::keyPressEvent(e); return;
  }
  e->accept();
}

void ScoreList::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  // Above the labels, which are made after it, so the ring shows.
  raise();
  update();
  SayRow(true);
}

void ScoreList::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

void ScoreList::MoveTo(int row) {
  row = std::clamp(row, 1, kScoreRows);
  if (row != row_) {
    row_ = row;
    update();
  }
  // Said even when the clamp leaves the row unchanged, so Up on row 1 says row 1 again.
  SayRow(false);
}

void ScoreList::SayRow(bool withTitle) {
  if (!Speaker::Heard()) return;
  const QString row = RowText(row_);
  Speaker* voice = Speaker::Of(this);
  if (!voice || row.isEmpty()) return;
  // Said with the list's name on entering: the row's sentence takes the
  // screen reader's voice from the list's own announcement.
  voice->Say(withTitle ? accessibleName() + QStringLiteral(". ") + row : row);
}
