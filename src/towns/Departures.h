#pragma once
#include "core/Game.h"

void SetDeparture(Game& g, int town, int countdown);
// A random open town for the next departure. Should the draws all miss
// (about 1 in 2^60 with three towns open), the lowest open town is taken,
// so a departure always has a real town.
int PickDepartureTown(Game& g);
// Click on lblDepart: -10 money, ten ticks later.
void DepartLabelClick(Game& g);
