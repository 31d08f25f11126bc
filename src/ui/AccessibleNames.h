#pragma once
// What a screen reader says for each control, and what its tooltip shows,
// from its window's table (ui/ControlTable). Buttons, pictures, surfaces and
// the name box get a name; labels keep their text as their name (it is what
// they show: the money, a score). Each control gets a description of what
// it is or does: a control the player clicks is described by its tooltip
// (with its key), which Qt reads out where no description is set.
//
// The windows call these as they make their controls, so this knows no
// window: ui/WindowNames names a whole window's controls.
#include "core/Screen.h"
#include "ui/ControlTable.h"

class QWidget;
class QString;

// A row's name, description and tooltip on its control; nothing for a null
// control.
void NameControl(QWidget* control, const MainRow& row);
void NameControl(QWidget* control, const FrontRow& row);
// For an element of a control array made after the window (a town's name,
// a row of the score table).
void NameElement(QWidget* element, MainControl array, int index);
void NameElement(QWidget* element, FrontControl array, int index);
// The front screen names itself by its view, so that a screen reader that
// lists the windows tells the menu from the game's end: "Tollivar — menu",
// "Tollivar — best scores" or "Tollivar — game over". The main window is
// "Tollivar".
QString FrontScreenName(bool gameOver, Backdrop backdrop);
