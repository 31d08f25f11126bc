#pragma once
#include "core/Game.h"

void SetDeparture(Game& g, int town, int countdown);
// A random open town for the next departure. Should the draws all miss
// (about 1 in 2^60 with three towns open), the lowest open town is taken,
// so a departure always has a real town.
int PickDepartureTown(Game& g);
// Holding the next train back: what it costs, and the ticks of the
// departure clock it adds to the countdown.
constexpr int kHoldBackCost = 10;
constexpr int kHoldBackTicks = 10;

// The player clicks the countdown: the train is held back, for
// kHoldBackCost money. It acts whether the clocks run or stand (the label
// takes the click only while it shows), not on the board of a game that has
// ended.
void DepartLabelClick(Game& g);
