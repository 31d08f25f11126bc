#include "ui/AccessibleNames.h"

#include <QString>
#include <QWidget>

#include "ui/FrontWindow.h"
#include "ui/MainWindow.h"

namespace {

struct Naming {
  const char* name;         // null: the control's own text is its name
  const char* description;  // null: its tooltip, which names its key, describes it
};

void Apply(QWidget* w, const Naming& n) {
  if (!w) return;
  if (n.name) w->setAccessibleName(QString::fromUtf8(n.name));
  if (n.description) w->setAccessibleDescription(QString::fromUtf8(n.description));
}

Naming MainNaming(MainControl c) {
  switch (c) {
    case MainControl::picGround:
      return {"Board", "The junctions between the towns. Click a junction to lay the chosen rail piece there, "
                       "or a switch square to flip its switch."};
    case MainControl::picHilite: return {"Preview", "Where the chosen piece would be laid. Click to lay it for 10 money."};
    case MainControl::picAddRails: return {"Rail pieces", "Click a piece to choose it for laying."};
    case MainControl::lblDepart:
      return {nullptr, "Countdown to the next departure. Click to hold the train back for 10 money."};
    case MainControl::lblTown: return {nullptr, "A town. Click to make it the next departure."};
    case MainControl::lblPlaceHigher: return {nullptr, "The place to beat"};
    case MainControl::lblNameHigher: return {nullptr, "The player to beat"};
    case MainControl::lblScoreHigher: return {nullptr, "The score to beat"};
    case MainControl::lblPlace: return {nullptr, "Your place in the best scores"};
    case MainControl::lblName: return {nullptr, "Your name"};
    case MainControl::lblScore: return {nullptr, "Your score"};
    case MainControl::lblMoney: return {nullptr, "Your money"};
    case MainControl::lblYear: return {nullptr, "The month and year of the game"};
    case MainControl::imgAuthor: return {"Credits", "Who made Tollivar"};
    case MainControl::imgVersion: return {"Version", "The version of Tollivar"};
    case MainControl::imgPause: return {"Pause", nullptr};
    case MainControl::imgSound: return {"Sound", nullptr};
    case MainControl::cmdCheatAddTown: return {"Add Town", "Opens a new town, for 400 money"};
    case MainControl::cmdCheatTimeFaster: return {"Faster", "Trains run twice as fast, for 400 money"};
    case MainControl::cmdCheatTimeSlower: return {"Slower", "Trains run half as fast, for 400 money"};
    case MainControl::imgTrain: return {"Train", "A train on the board"};
    case MainControl::imgCrash: return {"Crash site", "Wreckage that destroys every train running onto it"};
  }
  return {nullptr, ""};
}

Naming FrontNaming(FrontControl c) {
  switch (c) {
    case FrontControl::txtName: return {"Your name", "The name your scores are kept under"};
    case FrontControl::lblNameEnter: return {nullptr, "Asks for your name"};
    case FrontControl::cmdPlay: return {"Play", nullptr};
    case FrontControl::cmdScore: return {"Score", "Show the best scores"};
    case FrontControl::cmdBack: return {"Back", "Back to the menu"};
    case FrontControl::cmdExit: return {"Exit", nullptr};
    case FrontControl::cmdAbout: return {"About", nullptr};
    case FrontControl::imgGameOver: return {"Game over", "The game has ended; your score is in the table"};
    case FrontControl::lblPlace: return {nullptr, "Place in the best scores"};
    case FrontControl::lblPlayer: return {nullptr, "Player"};
    case FrontControl::lblScore: return {nullptr, "Score"};
    case FrontControl::lblDate: return {nullptr, "Date the score was made"};
  }
  return {nullptr, ""};
}

constexpr MainControl kMainControls[] = {
    MainControl::picGround,      MainControl::picHilite,          MainControl::lblDepart,
    MainControl::lblPlaceHigher, MainControl::lblNameHigher,      MainControl::lblScoreHigher,
    MainControl::lblPlace,       MainControl::lblName,            MainControl::lblScore,
    MainControl::lblMoney,       MainControl::picAddRails,        MainControl::imgAuthor,
    MainControl::imgVersion,     MainControl::imgPause,           MainControl::imgSound,
    MainControl::lblYear,        MainControl::cmdCheatAddTown,    MainControl::cmdCheatTimeFaster,
    MainControl::cmdCheatTimeSlower};
constexpr FrontControl kFrontControls[] = {FrontControl::cmdAbout,     FrontControl::imgGameOver,
                                           FrontControl::lblNameEnter, FrontControl::txtName,
                                           FrontControl::cmdScore,     FrontControl::cmdPlay,
                                           FrontControl::cmdBack,      FrontControl::cmdExit};

}  // namespace

void NameMainWindowControls(MainWindow& window) {
  for (MainControl c : kMainControls) Apply(window.Control(c, 0), MainNaming(c));
  window.setAccessibleName("Tollivar");
  window.setAccessibleDescription("The board, the rail pieces and the status of the game");
}

void NameFrontScreenControls(FrontWindow& window) {
  for (FrontControl c : kFrontControls) Apply(window.Control(c, 0), FrontNaming(c));
  Apply(window.findChild<QWidget*>("backdrop"), {"Tollivar", "The title picture, or the table of best scores"});
  window.setAccessibleName("Tollivar");
  window.setAccessibleDescription("Your name, the best scores, and the way into the game");
}

void NameElement(QWidget* element, MainControl array, int) { Apply(element, MainNaming(array)); }

void NameElement(QWidget* element, FrontControl array, int index) {
  const Naming n = FrontNaming(array);
  if (!element || !n.description) return;
  Apply(element, n);
  element->setAccessibleDescription(QString("%1, row %2 of the best scores").arg(QString::fromUtf8(n.description)).arg(index));
}
