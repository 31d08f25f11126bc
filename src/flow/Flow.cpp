#include "flow/Flow.h"

#include "core/Money.h"
#include "flow/Clocks.h"
#include "flow/SoundButton.h"
#include "flow/Ticks.h"
#include "front/FrontScreen.h"
#include "towns/Departures.h"
#include "towns/Towns.h"
#include "track/Building.h"
#include "track/Junctions.h"

void ClearAllObjects(Game& g) {
  GameState& s = g.state;
  s.Money = 0;
  s.Score = 0;
  s.Place = 0;
  s.SelectedPiece = 0;
  PaintPalette(g, 0);
  g.board().SetVisible(MainControl::picHilite, 0, false);
  s.RepairPending = false;
  for (int k = 1; k <= kTownSlots; ++k) s.Towns[k].Open = false;
  for (int i = 1; i <= kTrainSlots; ++i) s.Trains[i].InUse = false;
  for (int c = 1; c <= kCrashSlots; ++c) s.CrashSites[c].InUse = false;
  ClearGrid(s.Grid);
}

void NewGameSequence(Game& g) {
  GameState& s = g.state;
  ClearAllObjects(g);
  s.GameEnded = false;
  if (!g.keepSeed && g.secondsSinceMidnight) s.Random.Seed(g.secondsSinceMidnight());
  TownNames(s);
  g.board().Fill(Surface::picGround, colours::kBoard);
  g.board().Refresh(Surface::picGround);
  g.desktop().ShowMainWindow();
  PaintPalette(g, 0);
  InitGrid(s.Grid);
  g.board().JunctionsChanged();
  for (int n = 0; n < 3; ++n) TownCreate(g);
  // The town is drawn before the countdown: the order of the draws fixes
  // which game a seed gives.
  const int town = PickDepartureTown(g);
  const int countdown = RandomInt(s, 14, 12);
  SetDeparture(g, town, countdown);
  if (s.GameMode == kNoGameEndedYet) OpenFrontScreen(g);
  PaintSound(g);
  AddMoney(g, 100);
  AddScore(g, 0);
  CalendarTick(g);
  // The record starts after the opening month: the calendar runs on from
  // game to game, and only the months this game turns are its own.
  s.Record = GameRecord{};
}

void EndGame(Game& g) {
  StopClocks(g);
  g.state.GameMode = kGameOver;
  g.state.GameEnded = true;
  if (!g.front().FrontScreenOpen()) OpenFrontScreen(g);
}

void MainWindowClosing(Game& g) {
  // A game that ended already keeps the reason it ended for.
  if (!g.state.GameEnded) g.state.Record.endedByClosing = true;
  EndGame(g);
}

void ConnectFlow(Game& g) { g.moneyBelowZero = &EndGame; }
