#pragma once
// The keys of the standard game actions. Each key presses its control,
// doing exactly what a click on it does (with the same costs and sounds),
// and nothing while that control is hidden or disabled or its window is not
// the active one (a key typed into the name box is text, not an action).
// The keys are in the windows' tables (ui/ControlTable), where each
// control's tooltip names its key; Ctrl+Q quits from either window.
#include "core/Game.h"

class MainWindow;
class FrontWindow;

void AddMainWindowKeys(MainWindow& window, Game& game);
void AddFrontScreenKeys(FrontWindow& window, Game& game);
