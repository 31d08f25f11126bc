#pragma once
// A board for train tests: rails and switches laid by hand, trains placed by
// hand, and whole motion ticks run in the game's order.
#include <gtest/gtest.h>

#include <initializer_list>

#include "FakeScreen.h"
#include "flow/Ticks.h"
#include "track/Junctions.h"
#include "trains/Motion.h"
#include "trains/Trains.h"

class TrainWorld : public ::testing::Test {
 protected:
  FakeGame fake;
  Game& g = fake.game;
  GameState& s = fake.game.state;

  TrainWorld() { Reset(); }

  // A fresh board: no rails, no trains, no towns; for table cases.
  void Reset() {
    s = GameState{};
    s.ClocksRunning = true;  // a game runs on the board: the player's verbs act
    InitGrid(s.Grid);
    s.Money = 1000;  // far from zero, so no fine ends the game
    s.CalendarMonth = 3;
    fake.sound.played.clear();
    fake.screen.main.clear();
    fake.screen.pictureLoads = 0;
  }

  void Lay(int column, int row, std::initializer_list<int> pieces) {
    for (int p : pieces) s.Grid.Rails[column][row][p] = true;
  }
  void SetSwitch(int column, int row, int side, char state) { s.Grid.Switches[column][row][side] = state; }
  void Open(std::initializer_list<int> towns) {
    for (int k : towns) s.Towns[k].Open = true;
  }

  // A running train whose centre is (cx, cy), with its picture element.
  Train& Place(int slot, int cx, int cy, int heading, int destination = 1, int age = 500) {
    Train& t = s.Trains[slot];
    t = Train{};
    t.InUse = true;
    t.Name = "Tollivar";
    t.Destination = static_cast<int16_t>(destination);
    t.X = static_cast<int16_t>(cx - 15);
    t.Y = static_cast<int16_t>(cy - 15);
    t.Heading = static_cast<int16_t>(heading);
    t.Age = age;
    fake.screen.CreateElement(MainControl::imgTrain, slot);
    return t;
  }

  // A crash site (with its picture) where a train picture at (x, y) leaves one.
  void PutSite(int site, int x, int y) {
    s.CrashSites[site] = CrashSite{true, static_cast<int16_t>(x + 7), static_cast<int16_t>(y + 7)};
    fake.screen.CreateElement(MainControl::imgCrash, site);
  }

  // Motion ticks, through the motion clock's own entry point.
  void Tick(int n = 1) {
    for (int tick = 0; tick < n; ++tick) MotionTick(g);
  }
  // Ticks until the train's Turn is (or stops being) set; the count, or -1
  // when that does not happen within `limit` ticks.
  int TicksUntilTurn(int slot, bool onCurve, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      Tick();
      if (s.Trains[slot].Turn.Empty() != onCurve) return n;
    }
    return -1;
  }

  int Cx(int slot) const { return s.Trains[slot].X + 15; }
  int Cy(int slot) const { return s.Trains[slot].Y + 15; }
  bool PictureShown(int slot) { return fake.screen.HasElement(MainControl::imgTrain, slot); }
  const std::string& Picture(int slot) { return fake.screen.M(MainControl::imgTrain, slot).picture; }
  int Played(const char* name) const { return fake.sound.Count(name); }
  int SitesInUse() const {
    int n = 0;
    for (int c = 1; c <= kCrashSlots; ++c) n += s.CrashSites[c].InUse;
    return n;
  }
};
