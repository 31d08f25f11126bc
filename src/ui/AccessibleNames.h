#pragma once
// What a screen reader says for each control, in the game's words. Buttons,
// pictures, surfaces and the name box get a name and a description; labels
// keep their text as their name (it is what they show: the money, a score)
// and get a description of what that text is. A control with a key is
// described by its tooltip (ui/Keys), which Qt reads out where no
// description is set.
#include "core/Screen.h"

class MainWindow;
class FrontWindow;
class QWidget;

void NameMainWindowControls(MainWindow& window);
void NameFrontScreenControls(FrontWindow& window);
// For an element of a control array made after the window (a town's name,
// a row of the score table).
void NameElement(QWidget* element, MainControl array, int index);
void NameElement(QWidget* element, FrontControl array, int index);
