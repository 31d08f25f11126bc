// Starts the game: the main window opens first and prepares a game; the
// front screen stands above it until Play.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>

#include "art/Art.h"
#include "ui/GameApp.h"
#include "ui/ProgramPlaces.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Tollivar");
  QApplication::setApplicationName("Tollivar");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The desktop matches the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName("org.tollivar.Tollivar");
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(DrawIcon(size)));
  QApplication::setWindowIcon(icon);
  // The program ends through Exit; closing the main window leaves the front screen.
  QApplication::setQuitOnLastWindowClosed(false);

  const ProgramPlaces places = FindProgramPlaces(ExecutableFolder(), UserDataFolder());
  GameApp game(places.programFolder, places.playerFolder);
  game.Start();
  return QApplication::exec();
}
