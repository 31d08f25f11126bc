#include "ui/AccessibleNames.h"

#include <QString>
#include <QWidget>
#include <algorithm>

#include "ui/ControlTable.h"
#include "ui/FrontWindow.h"
#include "ui/MainWindow.h"

namespace {

// A row's name, description and tooltip on a control (or an element made
// from it).
template <typename Id>
void Apply(QWidget* w, const ControlRow<Id>& row) {
  if (!w) return;
  if (row.accessibleName) w->setAccessibleName(QString::fromUtf8(row.accessibleName));
  if (row.description) w->setAccessibleDescription(DescriptionOf(row));
  if (row.tooltip) w->setToolTip(ToolTipOf(row));
}

}  // namespace

void NameMainWindowControls(MainWindow& window) {
  for (const MainRow& row : MainWindowTable()) Apply(window.Control(row.id, std::max(row.templateIndex, 0)), row);
  window.setAccessibleName("Tollivar");
  window.setAccessibleDescription("The board, the rail pieces and the status of the game");
}

void NameFrontScreenControls(FrontWindow& window) {
  for (const FrontRow& row : FrontScreenTable()) Apply(window.Control(row.id, std::max(row.templateIndex, 0)), row);
  if (QWidget* backdrop = window.findChild<QWidget*>("backdrop")) {
    backdrop->setAccessibleName("Tollivar");
    backdrop->setAccessibleDescription("The title picture, or the table of best scores");
  }
  window.setAccessibleName(FrontScreenName(false, Backdrop::TitlePicture));
  window.setAccessibleDescription("Your name, the best scores, and the way into the game");
}

void NameElement(QWidget* element, MainControl array, int index) {
  Apply(element, RowOf(array));
  if (element && array == MainControl::lblTown) element->setToolTip(TownToolTip(index));
}

void NameElement(QWidget* element, FrontControl array, int index) {
  const FrontRow& row = RowOf(array);
  if (!element || !row.description) return;
  Apply(element, row);
  element->setAccessibleDescription(
      QString("%1, row %2 of the best scores").arg(DescriptionOf(row)).arg(index));
}

QString FrontScreenName(bool gameOver, Backdrop backdrop) {
  const char* view = gameOver ? "game over" : backdrop == Backdrop::TablePicture ? "best scores" : "menu";
  return QString::fromUtf8("Tollivar \u2014 %1").arg(QString::fromUtf8(view));
}
