/*
 * Gives the controls of a window, and the window itself, accessible names and descriptions. Each
 * row of the window's table names the control found by its id and template index, a negative index
 * being taken as 0.
 */
#include "ui/WindowNames.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "ui/AccessibleNames.h"
#include "ui/ControlTable.h"
#include "ui/FrontWindow.h"
#include "ui/MainWindow.h"

void NameMainWindowControls(MainWindow& window) {
  for (const MainRow& row : MainWindowTable()) NameControl(window.Control(row.id, std::max(row.templateIndex, 0)), row);
  window.setAccessibleName("Tollivar");
  window.setAccessibleDescription(
      QCoreApplication::translate("Windows", "The board, the rail pieces and the status of the game"));
}

void NameFrontScreenControls(FrontWindow& window) {
  for (const FrontRow& row : FrontScreenTable())
    NameControl(window.Control(row.id, std::max(row.templateIndex, 0)), row);
  // The backdrop is found by object name; where no child has that name, it is left unnamed.
  if (QWidget* backdrop = window.findChild<QWidget*>("backdrop")) {
    backdrop->setAccessibleName("Tollivar");
    backdrop->setAccessibleDescription(
        QCoreApplication::translate("Windows", "The title picture, or the table of best scores"));
  }
  window.setAccessibleName(FrontScreenName(false, Backdrop::TitlePicture));
  window.setAccessibleDescription(
      QCoreApplication::translate("Windows", "Your name, the best scores, and the way into the game"));
}
