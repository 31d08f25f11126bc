// Tick-rate probe: runs the real main window's clocks for a few seconds at
// each motion period and reports how many motion ticks ran against how many
// the period promises, and the calendar and departure ticks likewise.
// Usage: tick_rate_probe [seconds per period]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/GameApp.h"
#include "flow/Clocks.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("ALSOFT_DRIVERS")) setenv("ALSOFT_DRIVERS", "null", 1);
  QApplication qapp(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;

  QTemporaryDir folder;
  GameApp app(folder.path().toStdString());
  app.Start();
  Game& g = app.game();
  g.state.SoundOn = false;
  g.state.Money = 30000;  // never run out while departures and trains go on

  std::printf("%8s %10s %10s %8s %12s\n", "period", "expected", "ran", "ratio", "months");
  for (int period : {8, 4, 2, 1}) {
    StartClocks(g);
    MainWindow* w = app.screen().mainWindow();
    w->Clocks().SetPeriod(Clock::timerMotion, period);
    const qint64 start = w->Clocks().MotionTicksRun();
    const int month0 = g.state.CalendarMonth + 12 * g.state.CalendarYear;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    const double elapsed = clock.nsecsElapsed() / 1e9;
    const qint64 ran = w->Clocks().MotionTicksRun() - start;
    const double expected = elapsed * 1000.0 / period;
    std::printf("%6d ms %10.0f %10lld %7.1f%% %12d\n", period, expected, static_cast<long long>(ran),
                100.0 * ran / expected, g.state.CalendarMonth + 12 * g.state.CalendarYear - month0);
    StopClocks(g);
  }
  return 0;
}
