// Memory probe: plays game after game headless, as fast as the clocks go,
// with a scripted player who buys pieces, lays them, flips switches and puts
// departures off until the money runs out, then goes Back and plays again.
// Prints the resident memory and the live widgets every few seconds, so a
// long session can be checked for growth.
// Usage: memory_probe [seconds] [seconds between lines]
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/GameApp.h"
#include "flow/FrontButtons.h"
#include "front/FrontScreen.h"
#include "towns/Departures.h"
#include "track/Building.h"
#include "track/Switches.h"

namespace {
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform's notes on what it cannot do would drown the table.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtWarningMsg || !text.startsWith("This plugin does not support"))
      std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("ALSOFT_DRIVERS")) setenv("ALSOFT_DRIVERS", "null", 1);
  QApplication qapp(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
  const double every = argc > 2 ? std::atof(argv[2]) : 5.0;

  // A program folder of its own, with the build's pictures and sounds.
  QTemporaryDir folder;
  namespace fs = std::filesystem;
  for (const char* sub : {"pic", "wav", "doc"})
    fs::create_directory_symlink(fs::path(TOLLIVAR_BIN_DIR) / sub, fs::path(folder.path().toStdString()) / sub);
  GameApp app(folder.path().toStdString());
  app.Start();
  Game& g = app.game();
  std::mt19937 player(2026);
  int games = 0;

  // Message boxes ("not enough money", a refused piece, a notice) are
  // answered at once.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  answer.start(1);

  QTimer act;
  QObject::connect(&act, &QTimer::timeout, [&] {
    GameState& s = g.state;
    if (app.screen().FrontScreenOpen()) {
      if (s.GameMode == 2) BackClick(g);
      PlayClick(g);
      ++games;
      if (MainWindow* w = app.screen().mainWindow()) {
        w->Clocks().SetPeriod(Clock::timerMotion, 1);
        w->Clocks().SetPeriod(Clock::timerDepart, 20);
        w->Clocks().SetPeriod(Clock::timerYears, 70);
      }
      return;
    }
    const int x = 90 + static_cast<int>(player() % 540), y = static_cast<int>(player() % 540);
    switch (player() % 8) {
      case 0: PaletteClick(g, static_cast<int>(player() % 53), static_cast<int>(player() % 53)); break;
      case 1:
      case 2: BoardPointerMoved(g, x, y); break;
      case 3: PreviewClick(g); break;
      case 4: BoardClick(g, x, y); break;
      case 5: DepartLabelClick(g); break;
      default: break;
    }
  });
  act.start(5);

  QElapsedTimer clock;
  clock.start();
  std::printf("%8s %10s %10s %8s %8s\n", "seconds", "rss_kb", "heap_kb", "widgets", "games");
  QTimer report;
  QObject::connect(&report, &QTimer::timeout, [&] {
    // heap_kb: what the program holds from malloc (all arenas), apart from
    // what the allocator keeps for reuse.
    std::printf("%8.0f %10ld %10zu %8lld %8d\n", clock.elapsed() / 1000.0, ResidentKilobytes(),
                mallinfo2().uordblks / 1024, static_cast<long long>(QApplication::allWidgets().size()), games);
    std::fflush(stdout);
    if (clock.elapsed() >= seconds * 1000) QApplication::quit();
  });
  report.start(static_cast<int>(every * 1000));
  return QApplication::exec();
}
