// Starts the game: the main window opens first and prepares a game; the
// front screen stands above it until Play. A copy started while another
// runs with the same player's folder brings that one to the front and
// leaves, so that two copies never save into the same dat/.
#include <QApplication>

#include "ui/GameApp.h"
#include "ui/ProgramPlaces.h"
#include "ui/SingleCopy.h"

int main(int argc, char** argv) {
  const WindowSystemChoice windowSystem = ChooseWindowSystem();
  QApplication app(argc, argv);
  windowSystem.Forget();
  const ProgramPlaces places = FindProgramPlaces(ExecutableFolder(), UserDataFolder());
  SingleCopy copy(places.playerFolder);
  if (!copy.MayRun()) return 0;
  PrepareApplication(places.programFolder);
  GameApp game(places.programFolder, places.playerFolder);
  copy.onAskedToFront = [&game] { game.BringToFront(); };
  game.Start();
  return QApplication::exec();
}
