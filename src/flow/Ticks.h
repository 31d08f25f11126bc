#pragma once
// The three clocks' tick entry points: each runs one tick of the rules.
#include "core/Game.h"

// One month passes; in May of the town years a town may open.
void CalendarTick(Game& g);
// One tick of the departure clock: counts the next departure down, and at
// zero sends the train out and draws the next departure.
void DepartTick(Game& g);
// One tick of the motion clock: every train moves and is tested in slot
// order, then the status labels flash.
void MotionTick(Game& g);
