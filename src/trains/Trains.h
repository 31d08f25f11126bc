#pragma once
// Trains: creation and removal, drawing, motion, arrival, collisions, crash
// sites and repair. Every routine taking a train slot returns at once for a
// free slot.
#include <string>

#include "core/Game.h"

// --- records and creation ---
int FreeTrainSlot(const GameState& s);
void CreateTrain(Game& g, int townSlot);
void RemoveTrain(Game& g, int slot);
// "pic/loco/" + destination + two-digit picture index + ".gif", relative to
// the program's folder (e.g. "pic/loco/018.gif").
std::string LocoPicturePath(int destination, int pictureIndex);

// --- drawing ---
// Moves a train by (dx, dy) pixels, and its picture with it.
void ShiftTrain(Game& g, int slot, int dx, int dy);
void SetTrainHeading(Game& g, int slot, int heading);

// --- motion ---
void MoveTrain(Game& g, int slot);
void TurnBack(Game& g, int slot);
void EnterJunction(Game& g, int slot);
bool AtTownGate(const GameState& s, int slot, int townSlot);

// --- arrival ---
void CheckArrival(Game& g, int slot, int townSlot);

// --- collisions, crash sites, repair ---
// Where a train stands, as the player would name it: the junction under its
// centre, else the open town whose strip it is in, else the junction beside
// that closed town's strip.
LossPlace TrainPlace(const GameState& s, int slot);
// A place in the player's words, for the running commentary: "junction 2, 3"
// (column, then row, from 1) or the town's name.
std::string PlaceWords(const Game& g, LossPlace place);
void CheckCollision(Game& g, int i, int j);
int FreeCrashSlot(const GameState& s);
void CreateCrashSite(Game& g, int trainSlot);
void RemoveCrashSite(Game& g, int crashSlot);
void CheckCrashSites(Game& g, int slot);
void CheckBreakdown(Game& g, int slot);
