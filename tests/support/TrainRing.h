#pragma once
// A ring of track round the edge of the grid with trains spread evenly
// round it: the fixed load of the motion benchmark and the play probe.
#include <functional>

#include "core/Game.h"
#include "trains/Trains.h"

// A ring round the edge of the grid, run clockwise: a curve in each corner
// junction, a straight in each edge junction; the centre junction is empty.
inline void LayRing(JunctionGrid& grid) {
  grid.Rails[0][0][5] = grid.Rails[1][0][2] = grid.Rails[2][0][6] = true;
  grid.Rails[2][1][1] = grid.Rails[2][2][4] = grid.Rails[1][2][2] = true;
  grid.Rails[0][2][3] = grid.Rails[0][1][1] = true;
}

// `count` trains (1..kTrainSlots) spread evenly round the ring, in slots
// 1..count: one train runs a lap from the left column, each step through
// `step` (which moves slot 1 one motion step), and its record is copied at
// `count` moments of it.
inline void SpreadTrainsRound(Game& g, int count, const std::function<void()>& step) {
  GameState& s = g.state;
  Train probe{};
  probe.InUse = true;
  probe.Destination = 1;
  probe.X = 180 - 15;  // up the left column, piece 1 of junction (0, 1)
  probe.Y = 269 - 15;
  probe.Heading = 12;
  probe.RepairWait = -1;
  s.Trains[1] = probe;
  int lap = 0;
  do {
    step();
    ++lap;
  } while (!(s.Trains[1].X == probe.X && s.Trains[1].Y == probe.Y && s.Trains[1].Heading == probe.Heading) &&
           lap < 10000);
  Train snapshots[kTrainSlots];
  for (int n = 0; n < count; ++n) {
    snapshots[n] = s.Trains[1];
    for (int t = 0; t < lap / count; ++t) step();
  }
  for (int n = 0; n < count; ++n) s.Trains[n + 1] = snapshots[n];
}
