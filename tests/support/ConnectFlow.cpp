/*
 * Gives ConnectTestGame a body that passes the game to ConnectFlow.
 */
#include "FakeScreen.h"
#include "flow/Flow.h"

void ConnectTestGame(Game& g) { ConnectFlow(g); }
