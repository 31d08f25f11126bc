// Starts the game: the main window opens first and prepares a game; the
// front screen stands above it until Play. A copy started while another
// runs with the same player's folder brings that one to the front and
// leaves with status 0, so that two copies never save into the same dat/;
// where that copy does not answer, it says so and leaves with status 1.
#include <QApplication>

#include "app/GameApp.h"
#include "app/Languages.h"
#include "app/PrepareApplication.h"
#include "app/ProgramPlaces.h"
#include "app/SingleCopy.h"
#include "app/WindowSystem.h"

int main(int argc, char** argv) {
  const WindowSystemChoice windowSystem = ChooseWindowSystem();
  QApplication app(argc, argv);
  windowSystem.Forget();
  const ProgramPlaces places = FindProgramPlaces(ExecutableFolder(), UserDataFolder());
  const QString language = InstallTranslations(places.programFolder);
  SingleCopy copy(places.playerFolder);
  if (!copy.MayRun()) {
    // The running copy comes to the front: this start did what it was for.
    if (copy.HolderAnswered()) return 0;
    PrepareApplication(places.programFolder);  // the game's icon on the message box
    copy.TellHolderDoesNotAnswer();
    return 1;
  }
  PrepareApplication(places.programFolder);
  GameApp game(places.programFolder, places.playerFolder);
  game.SpeakLanguage(language);
  copy.onAskedToFront = [&game] { game.BringToFront(); };
  game.Start();
  return QApplication::exec();
}
