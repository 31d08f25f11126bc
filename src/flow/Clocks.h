#pragma once
// The three clocks, the pause button and the quick buttons that buy a town
// or change the motion clock's pace.
#include "core/Game.h"

constexpr int kYearsPeriodMs = 1400;
constexpr int kDepartPeriodMs = 400;
constexpr int kMotionPeriodMs = 8;

void StartClocks(Game& g);
void StopClocks(Game& g);
void PaintPause(Game& g);
void PauseClick(Game& g);
// The player is away (the window minimised, hidden, or another program's
// window in front): a running game pauses exactly as the pause button
// pauses it. A game already paused, ended or not started is left alone;
// nothing resumes it but the player.
void PauseWhenAway(Game& g);

void AddTownClick(Game& g);
void TimeFasterClick(Game& g);
void TimeSlowerClick(Game& g);
