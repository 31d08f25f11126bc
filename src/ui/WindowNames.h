#pragma once
// Names every control of a window from its table (see ui/AccessibleNames),
// and the window itself, once the window has made its controls.
class MainWindow;
class FrontWindow;

void NameMainWindowControls(MainWindow& window);
void NameFrontScreenControls(FrontWindow& window);
