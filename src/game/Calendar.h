#pragma once
#include "game/Game.h"

// One month passes; in May of the town years a town may open.
void CalendarTick(Game& g);
const char* MonthName(int month);  // "Jan".."Dec", "" outside 1..12
