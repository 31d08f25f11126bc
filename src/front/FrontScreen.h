#pragma once
#include "core/Game.h"

// Opens the front screen: the menu view in mode 0 and 1; in mode 2 the
// final score is entered and saved and the game-over view shown, with why
// the game ended and its figures.
void OpenFrontScreen(Game& g);

// Menu view: title picture, name box with PlayerName, Score/Play/Exit/About;
// Back, banner and score rows hidden.
void ShowMenuView(Game& g);
// The keyboard's focus in the menu view: Practice for a first-time player,
// else the first control (the name box, where Enter plays).
void FocusMenu(Game& g);
// Table view: table picture, Back and the score rows; the banner keeps its
// visibility; the game-over view's lines are hidden.
void ShowTableView(Game& g);
