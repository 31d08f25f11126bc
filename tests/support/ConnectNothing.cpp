#include "FakeScreen.h"

// A lower layer tested on its own: nobody listens for money below zero.
void ConnectTestGame(Game&) {}
