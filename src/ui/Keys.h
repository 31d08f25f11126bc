#pragma once
// The keys of the standard game actions. Each key presses its control,
// doing exactly what a click on it does (with the same costs and sounds),
// and nothing while that control is hidden or disabled or its window is not
// the active one (a key typed into the name box is text, not an action).
//   main window:  P pause and resume, M sound on and off, Ctrl+Q quit
//   front screen: Enter Play, F1 About, Ctrl+Q quit
// Each control's tooltip names its key.
#include "core/Game.h"

class MainWindow;
class FrontWindow;

void AddMainWindowKeys(MainWindow& window, Game& game);
void AddFrontScreenKeys(FrontWindow& window, Game& game);
