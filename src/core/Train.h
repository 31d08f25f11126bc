#pragma once
#include <cstdint>
#include <string>

#include "core/Text.h"

// What a train is bound for, besides a town slot 1..6 (the numbers are in
// the locomotive pictures' file names).
inline constexpr int16_t kRunawayTrain = 0;  // right at every town
inline constexpr int16_t kRepairTrain = 7;   // clears crash sites

// Headings, in steps of 15 degrees clockwise from down.
inline constexpr int16_t kHeadingDown = 0;
inline constexpr int16_t kHeadingLeft = 6;
inline constexpr int16_t kHeadingUp = 12;
inline constexpr int16_t kHeadingRight = 18;

// One train slot (1..12). Positions are the board pixel of the top-left
// corner of the train's picture; TrainCentre (core/BoardGeometry.h) gives
// the centre, which runs along the rails.
struct Train {
  bool InUse = false;
  std::string Name;
  int16_t Destination = 0;  // a town slot 1..6, kRunawayTrain or kRepairTrain
  int16_t X = 0;
  int16_t Y = 0;
  int32_t Age = 0;
  int16_t Heading = 0;  // 0..23 in 15 degree steps: 0 down, 6 left, 12 up, 18 right
  bool Backwards = false;
  bool InTown = false;
  ShortText<4> ZoneKey;   // column, row, side digits, e.g. "102"; empty outside zones
  ShortText<8> PieceKey;  // "c-r-p", "c-r-" or empty
  int16_t RepairWait = -1;
  ShortText<2> Turn;      // travel code of the curve being run, empty on straight track
  ShortText<1> TurnSide;  // "L" or "R" on a curve
  int16_t ArcX = 0;
  int16_t ArcY = 0;
  float Angle = 0;
  float StartAngle = 0;
  float EndAngle = 0;
};

// One crash-site slot (1..32). (X, Y) is the top-left of the 17 x 17 picture:
// the wrecked train's picture position plus 7.
struct CrashSite {
  bool InUse = false;
  int16_t X = 0;
  int16_t Y = 0;
};
