#pragma once
// Screen readers press what the mouse clicks. A label or picture that acts
// on a click (the pause and sound buttons, the countdown, a town's name) is
// a button with a Press action that does what the click does; the palette
// is six buttons, one per piece, each with its name, its tooltip as its
// description and a Press action that chooses it (the rules' verb, as a
// click on it reaches it). The main window is a
// frame, the front screen a dialog.
class QWidget;

// Once per program, before the windows are built.
void InstallAccessibleControls();
