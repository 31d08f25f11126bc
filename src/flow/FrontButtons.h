#pragma once
// The front screen's buttons, and taking the player's name from its name
// box: they start and leave games, so they belong to the game's flow.
#include <string>

#include "core/Game.h"

// Takes the name box's text as PlayerName (cleaned), shows it in the main
// window's lblName (rebuilding a closed main window first, with its new-game
// sequence) and saves the settings.
void TakePlayerName(Game& g);

void PlayClick(Game& g);
// As Play, but the game is a practice game and starts paused.
void PracticeClick(Game& g);
void ScoreClick(Game& g);
void BackClick(Game& g);
void ExitClick(Game& g);
void AboutClick(Game& g);

// The quit key: a game on the board that has not ended ends as it does when
// the player closes its window (its score entered and saved), then the
// program ends as Exit ends it.
void QuitGame(Game& g);

// Address of the About page that lies beside the program (the guide page,
// "doc/index.html" or its translation), as a file URL with unsafe
// characters of the folder percent-encoded.
std::string AboutPageUrl(const Game& g);
