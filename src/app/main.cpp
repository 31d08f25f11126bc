// Starts the game: the main window opens first and prepares a game; the
// front screen stands above it until Play.
#include <QApplication>

#include "ui/GameApp.h"
#include "ui/ProgramPlaces.h"

int main(int argc, char** argv) {
  const WindowSystemChoice windowSystem = ChooseWindowSystem();
  QApplication app(argc, argv);
  windowSystem.Forget();
  const ProgramPlaces places = FindProgramPlaces(ExecutableFolder(), UserDataFolder());
  PrepareApplication(places.programFolder);
  GameApp game(places.programFolder, places.playerFolder);
  game.Start();
  return QApplication::exec();
}
