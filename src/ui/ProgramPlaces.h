#pragma once
// Where the game finds its own files and where it keeps the player's.
#include <QString>
#include <string>

struct ProgramPlaces {
  // pic/, wav/, doc/ and the shipped dat/.
  std::string programFolder;
  // The folder whose dat/ holds the player's score and settings files.
  std::string playerFolder;
};

// For the executable in `executableFolder`:
// - a portable copy (the build folder, or a copied folder) has its files
//   beside the executable; it keeps the player's files in its own dat/ as
//   long as that can be written;
// - an installed copy finds its files in ../share/tollivar; it never writes
//   there (not even as root), so like a portable copy whose dat/ cannot be
//   written it keeps the player's files in `userDataFolder`/tollivar/dat
//   (the XDG data folder, ~/.local/share by default), which it creates and
//   seeds with the shipped score and settings files the player does not
//   have yet. Files the player has are never replaced.
// Nothing here fails: a folder that cannot be made is reported when a save
// fails, as for any other unwritable folder.
ProgramPlaces FindProgramPlaces(const QString& executableFolder, const QString& userDataFolder);

// The XDG data folder of the user ($XDG_DATA_HOME, else ~/.local/share).
QString UserDataFolder();
