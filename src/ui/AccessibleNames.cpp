/*
 * Puts the tables' names, descriptions and tooltips on controls as the windows make them. Array
 * elements get extra handling: a town label's tooltip names the key for its own slot, and a score
 * cell's description adds its row number. FrontScreenName builds the front screen's window title
 * from its view.
 */
#include "ui/AccessibleNames.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "ui/ControlTable.h"

namespace {

// A row's name, description and tooltip on a control (or an element made
// from it).
template <typename Id>
void Apply(QWidget* w, const ControlRow<Id>& row) {
  if (!w) return;
  // A field the row leaves unset is not touched, so whatever the widget already has stays.
  if (row.accessibleName) w->setAccessibleName(RowText(row.accessibleName));
  if (row.description) w->setAccessibleDescription(DescriptionOf(row));
  if (row.tooltip) w->setToolTip(ToolTipOf(row));
}

}  // namespace

void NameControl(QWidget* control, const MainRow& row) { Apply(control, row); }

void NameControl(QWidget* control, const FrontRow& row) { Apply(control, row); }

void NameElement(QWidget* element, MainControl array, int index) {
  Apply(element, RowOf(array));
  // The row's tooltip is replaced by one that carries the departure key for town slot `index`.
  if (element && array == MainControl::lblTown) element->setToolTip(TownToolTip(index));
}

void NameElement(QWidget* element, FrontControl array, int index) {
  const FrontRow& row = RowOf(array);
  // A front element whose row has no description gets nothing, not even the row's tooltip.
  if (!element || !row.description) return;
  Apply(element, row);
  element->setAccessibleDescription(
      QCoreApplication::translate("Controls", "%1, row %2 of the best scores").arg(DescriptionOf(row)).arg(index));
}

QString FrontScreenName(bool gameOver, Backdrop backdrop) {
  const char* view = gameOver                                ? QT_TRANSLATE_NOOP("Windows", "game over")
                     : backdrop == Backdrop::TablePicture ? QT_TRANSLATE_NOOP("Windows", "best scores")
                                                          : QT_TRANSLATE_NOOP("Windows", "menu");
  return QString::fromUtf8("Tollivar \u2014 %1").arg(QCoreApplication::translate("Windows", view));
}
