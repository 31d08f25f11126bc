#pragma once
#include "game/Game.h"

constexpr int kYearsPeriodMs = 1400;
constexpr int kDepartPeriodMs = 400;
constexpr int kMotionPeriodMs = 8;

void StartClocks(Game& g);
void StopClocks(Game& g);
void PaintPause(Game& g);
void PauseClick(Game& g);

// One tick of the motion clock: every train moves and is tested in slot
// order, then the status labels flash.
void MotionTick(Game& g);

void AddTownClick(Game& g);
void TimeFasterClick(Game& g);
void TimeSlowerClick(Game& g);
