#pragma once
// The inner steps of one motion tick of a train, in the order MoveTrain runs
// them. Each returns at once for a free slot.
#include "core/Game.h"

// One pixel along the heading (0 down, 6 left, 12 up, 18 right).
void StepStraight(Game& g, int slot);
// One hundredth of a radian along the current curve; ends the curve at
// EndAngle and turns the heading (and picture) with the angle.
void StepCurve(Game& g, int slot);
// On straight track: runs EnterJunction when the centre lies on a grid line.
void CheckGridLine(Game& g, int slot);
// Judges a train that comes to a switch set against the piece it runs on.
void CheckSwitchZone(Game& g, int slot);
// Keeps PieceKey ("c-r-p", "c-r-" or empty) current for collisions.
void UpdatePieceKey(GameState& s, int slot);
// The straight piece a centre point lies on: 2 on the horizontal line
// (winning at the junction's centre), else 1 on the vertical line, else 0.
int StraightAtPoint(int column, int row, int cx, int cy);

// Whether `slot` names a train slot that holds a live train.
inline bool TrainLive(const GameState& s, int slot) {
  return slot >= 1 && slot <= kTrainSlots && s.Trains[slot].InUse;
}
