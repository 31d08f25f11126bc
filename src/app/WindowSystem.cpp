/*
 * Asks Qt for the header's window systems only where QT_QPA_PLATFORM is unset or empty, and
 * remembers which of the two it was so that Forget() puts it back.
 */
#include "app/WindowSystem.h"

#include <QByteArray>
#include <QtGlobal>

WindowSystemChoice ChooseWindowSystem() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return WindowSystemChoice(false, false);
  // This is read before qputenv overwrites the variable: a variable the player set to nothing
  // comes back empty, not unset.
  const bool setEmpty = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  qputenv("QT_QPA_PLATFORM", WindowSystemChoice::kChoice);
  return WindowSystemChoice(true, setEmpty);
}

void WindowSystemChoice::Forget() const {
  if (!chosen_) return;
  if (wasSetEmpty_) qputenv("QT_QPA_PLATFORM", QByteArray());
  else qunsetenv("QT_QPA_PLATFORM");
}
