#pragma once
// A game from its start to its end.
#include "core/Game.h"

// Joins a game to its flow: from now on money falling below zero ends the
// game (EndGame). Every program and test that plays whole games calls it
// once, before the first new-game sequence.
void ConnectFlow(Game& g);

// The main window's load handler: prepares a fresh game (the clocks stay
// stopped; Play starts them).
void NewGameSequence(Game& g);
// Puts every object of one game back to its empty state.
void ClearAllObjects(Game& g);
// Ends the running game: clocks stop, mode 2, the front screen opens in its
// game-over view unless it is open already.
void EndGame(Game& g);
// The player closes the main window: the game ends, then the window goes.
void MainWindowClosing(Game& g);
