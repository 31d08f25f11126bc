#pragma once
// The game's Qt logging categories, one per concern that has a fallback.
// They keep quiet unless asked: QT_LOGGING_RULES="tollivar.*=true" shows a
// line at each fallback (which file, and why).
//   tollivar.pictures   a picture file missing or unreadable: the built-in one shows
//   tollivar.sound      a wave file missing or unplayable, no sound device: silence
//   tollivar.files      a data file damaged, kept aside, held, or not saved
//   tollivar.platform   where the game found its files and keeps the player's
//                       files, and whether another copy holds them
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPictures)
Q_DECLARE_LOGGING_CATEGORY(lcSound)
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

// Points the rules' and the sound layer's log (core/DeveloperLog) at these
// categories.
void ConnectDeveloperLog();
