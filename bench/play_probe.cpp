// Play probe: the game on the desktop, played with a fixed number of trains
// running round a ring of track, for bench/lightness.sh to measure its CPU
// time and memory in play. Everything after the set-up is the game's own
// code: its main window and motion clock, MotionTick, its pictures and
// its sound output. Only the number of trains is held as asked: the
// departures are held (a departure's steam effect plays every few seconds in
// their place, as it does in a game), and the trains are kept young, so that
// none breaks down in January and leaves a wreck on the ring.
// Usage: play_probe <trains 1..12> [program folder]
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameApp.h"
#include "app/PrepareApplication.h"
#include "flow/FrontButtons.h"
#include "track/BoardDrawing.h"
#include "trains/Trains.h"

#include "TrainRing.h"

namespace {

// How often an effect sounds, about as often as departures come early on;
// well within the 1000 motion ticks after which a train may break down.
constexpr int kEffectEveryMs = 4000;

// The ring, drawn on the board.
void LayDrawnRing(Game& g) {
  LayRing(g.state.Grid);
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) PaintJunction(g, column, row);
}

// `count` trains spread round the ring, bound for the six towns in turn,
// with their pictures. The lap's train is kept young as it runs, so that it
// never breaks down.
void PlaceTrains(Game& g, int count) {
  SpreadTrainsRound(g, count, [&g] {
    MoveTrain(g, 1);
    g.state.Trains[1].Age = 0;
  });
  for (int slot = 1; slot <= count; ++slot) {
    Train& t = g.state.Trains[slot];
    t.Destination = static_cast<int16_t>(1 + (slot - 1) % kTownSlots);
    BoardView& ui = g.board();
    ui.CreateElement(MainControl::imgTrain, slot);
    ui.SetPictureFile(MainControl::imgTrain, slot, g.Path(LocoPicturePath(t.Destination, t.Heading)));
    ui.Move(MainControl::imgTrain, slot, t.X, t.Y);
    ui.SetVisible(MainControl::imgTrain, slot, true);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  const int trains = argc > 1 ? std::atoi(argv[1]) : 0;
  if (trains < 1 || trains > kTrainSlots) {
    std::fprintf(stderr, "usage: play_probe <trains 1..%d> [program folder]\n", kTrainSlots);
    return 2;
  }
  const std::string folder = argc > 2 ? argv[2] : TOLLIVAR_BIN_DIR;
  PrepareApplication(folder);
  // The player's files and settings in a folder of the probe's own.
  QTemporaryDir player;
  GameApp app(folder, player.path().toStdString(), player.filePath("Tollivar.conf"));
  app.Start();
  Game& g = app.game();
  g.state.SoundOn = true;
  PlayClick(g);
  g.clocks().SetClockEnabled(Clock::timerDepart, false);
  LayDrawnRing(g);
  PlaceTrains(g, trains);

  QTimer effect;
  QObject::connect(&effect, &QTimer::timeout, [&g, trains] {
    g.Play("steam");
    for (int slot = 1; slot <= trains; ++slot) g.state.Trains[slot].Age = 0;
  });
  effect.start(kEffectEveryMs);
  return QApplication::exec();
}
