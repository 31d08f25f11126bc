#pragma once
// The program as the desktop sees it: its names, style, desktop entry and
// window icon.
#include <QIcon>
#include <string>

// The program-wide settings of the game, made once the QApplication exists
// and before any window: its names, style, desktop entry and window icon.
// The program ends through Exit, so closing the main window does not end it.
void PrepareApplication(const std::string& programFolder);

// The windows' icon, at the sizes kWindowIconSizes: read from the desktop's
// icon files of the copy in `programFolder` (its icons/hicolor, or the
// installed share/icons/hicolor beside share/tollivar), drawn where a file
// is missing. The files hold what DrawIcon draws.
QIcon GameIcon(const std::string& programFolder);
