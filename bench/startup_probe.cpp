// Start-up probe: the time from entering main() to the front screen being
// shown over a prepared main window (sprite sheets drawn at first use).
// Usage: startup_probe
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/GameApp.h"

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("ALSOFT_DRIVERS")) setenv("ALSOFT_DRIVERS", "null", 1);
  QApplication qapp(argc, argv);
  QTemporaryDir folder;
  GameApp app(folder.path().toStdString());
  app.Start();
  QApplication::processEvents();
  const bool shown = app.screen().frontWindow() && app.screen().frontWindow()->isVisible();
  std::printf("front screen %s after %.1f ms\n", shown ? "shown" : "NOT shown", clock.nsecsElapsed() / 1e6);
  return shown ? 0 : 1;
}
