#pragma once
// Where the game finds its own files and where it keeps the player's. The
// folders are byte strings, as the file system names them: a folder's name
// need not be UTF-8 (a copy in a folder named in Latin-1, say), and a
// QString cannot name such a folder at all.
#include <string>

struct ProgramPlaces {
  // pic/, wav/, doc/ and the shipped dat/; empty when it is unknown.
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
//   have yet. Files the player has are never replaced;
// - an unknown executable folder (empty) gives an unknown program folder
//   and the player's files in the data folder, made but not seeded: no
//   path is ever taken from the root of the file system.
// An unknown data folder (empty, which takes a user without a home) gives
// no player's folder (empty): the game then keeps the player's files in the
// program's folder if it can, and nowhere if that is unknown too.
// Nothing here fails: a folder that cannot be made is reported when a save
// fails, as for any other unwritable folder.
ProgramPlaces FindProgramPlaces(const std::string& executableFolder, const std::string& userDataFolder);

// The folder of the running executable; empty when it cannot be found.
std::string ExecutableFolder();

// The XDG data folder of the user: $XDG_DATA_HOME where it is an absolute
// path, else .local/share in the home folder ($HOME where it is absolute,
// else the user's entry in the password database); empty without a home.
std::string UserDataFolder();

// The XDG config folder of the user, by the same rules: $XDG_CONFIG_HOME
// where it is an absolute path, else .config in the home folder; empty
// without a home.
std::string UserConfigFolder();
