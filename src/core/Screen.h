#pragma once
// Everything the rules show, one small interface per audience: the board
// (towns, track, trains, money), the front screen, the clocks and the
// desktop. The Qt layer implements all four in one adapter; rules tests use
// a recording fake. No toolkit type appears in them: controls are named by
// the game's own control names. Rule code reaches each through the game
// (Game::board(), front(), clocks(), desktop()), so it names the audience it
// speaks to.
#include "core/BoardView.h"
#include "core/ClockControl.h"
#include "core/Desktop.h"
#include "core/FrontView.h"

class Screen : public BoardView, public FrontView, public ClockControl, public Desktop {};
