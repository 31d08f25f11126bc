// Collisions, crash sites, repairs and breakdowns.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/BoardGeometry.h"
#include "core/Money.h"
#include "trains/Motion.h"
#include "trains/Trains.h"

void CheckCollision(Game& g, int i, int j) {
  GameState& s = g.state;
  if (i == j || !TrainLive(s, i) || !TrainLive(s, j)) return;
  const Train& a = s.Trains[i];
  const Train& b = s.Trains[j];
  // Only trains on the same rail piece of the same junction meet.
  if (a.PieceKey.Empty() || b.PieceKey.Empty() || !(a.PieceKey == b.PieceKey)) return;
  if (std::abs(a.X - b.X) >= 20 || std::abs(a.Y - b.Y) >= 20) return;
  g.Play("blowup");
  // Taken before the trains are removed; both stand on the same piece.
  const LossPlace place = TrainPlace(s, i);
  CreateCrashSite(g, i);
  RemoveTrain(g, i);
  RemoveTrain(g, j);
  ++s.Record.collisions;
  if (g.board().Announcing())
    g.board().Announce(Fill(g.Tr("Announcements", "Trains crashed: %1."), PlaceWords(g, place)));
  AddMoney(g, -80, {MoneyLoss::Collision, place});
}

std::string PlaceWords(const Game& g, LossPlace place) {
  if (place.AtJunction()) return Fill(g.Tr("Announcements", "junction %1, %2"), place.column + 1, place.row + 1);
  if (place.town >= 1 && place.town <= kTownSlots) return g.state.Towns[place.town].Name;
  return {};
}

LossPlace TrainPlace(const GameState& s, int slot) {
  const BoardPoint centre = TrainCentre(s.Trains[slot]);
  const BoardPoint gridEnd = JunctionOrigin(3, 3);
  // A train at the grid's top or bottom edge belongs to the junction it
  // stands at.
  const int row = std::clamp((centre.y - kGridTop) / kJunctionSize, 0, 2);
  if (centre.x >= kGridLeft && centre.x < gridEnd.x)
    return LossPlace::Junction((centre.x - kGridLeft) / kJunctionSize, row);
  // Slots 1..3 are the left strip top to bottom, 4..6 the right. A closed
  // town is no place the player would name: the junction beside it is.
  const bool left = centre.x < kGridLeft;
  const int town = left ? row + 1 : row + 4;
  if (s.Towns[town].Open) return LossPlace::Town(town);
  return LossPlace::Junction(left ? 0 : 2, row);
}

int FreeCrashSlot(const GameState& s) {
  for (int site = 1; site <= kCrashSlots; ++site)
    if (!s.CrashSites[site].InUse) return site;
  return -1;
}

void CreateCrashSite(Game& g, int trainSlot) {
  GameState& s = g.state;
  if (!TrainLive(s, trainSlot)) return;
  int site = FreeCrashSlot(s);
  if (site == -1) return;  // no room: no site, and no repair train is called
  const Train& t = s.Trains[trainSlot];
  CrashSite& c = s.CrashSites[site];
  c.InUse = true;
  c.X = static_cast<int16_t>(t.X + 7);
  c.Y = static_cast<int16_t>(t.Y + 7);
  BoardView& ui = g.board();
  ui.CreateElement(MainControl::imgCrash, site);
  ui.Move(MainControl::imgCrash, site, c.X, c.Y);
  ui.SetVisible(MainControl::imgCrash, site, true);
  ui.SetToolTip(MainControl::imgCrash, site, Fill(g.Tr("Crashes", "crash #%1"), site));
  s.RepairPending = true;
}

void RemoveCrashSite(Game& g, int crashSlot) {
  GameState& s = g.state;
  if (crashSlot < 1 || crashSlot > kCrashSlots || !s.CrashSites[crashSlot].InUse) return;
  CrashSite& c = s.CrashSites[crashSlot];
  c.InUse = false;
  c.X = 0;
  c.Y = 0;
  g.board().DestroyElement(MainControl::imgCrash, crashSlot);
}

void CheckCrashSites(Game& g, int slot) {
  GameState& s = g.state;
  if (!TrainLive(s, slot)) return;
  Train& t = s.Trains[slot];
  for (int site = 1; site <= kCrashSlots; ++site) {
    const CrashSite& c = s.CrashSites[site];
    if (!c.InUse || t.X + 7 != c.X || t.Y + 7 != c.Y) continue;
    if (t.Destination == kRepairTrain) {
      // Arrival sets 800, 800 ticks count it down, the next clears the site:
      // the repair train stands for 801 ticks.
      if (t.RepairWait == -1) {
        t.RepairWait = 800;
      } else if (t.RepairWait > 0) {
        --t.RepairWait;
      } else {
        RemoveCrashSite(g, site);
        g.Play("repair");
        t.RepairWait = -1;
      }
    } else {
      g.Play("blowup");
      const LossPlace place = TrainPlace(s, slot);
      if (g.board().Announcing())
        g.board().Announce(Fill(g.Tr("Announcements", "A train ran into the wreck: %1."), PlaceWords(g, place)));
      AddMoney(g, -20, {MoneyLoss::IntoWreck, place});
      RemoveTrain(g, slot);
      return;
    }
  }
}

void CheckBreakdown(Game& g, int slot) {
  GameState& s = g.state;
  if (!TrainLive(s, slot)) return;
  // The chance is drawn only for an old train in January.
  if (s.CalendarMonth != 1 || s.Trains[slot].Age <= 1000) return;
  if (RandomInt(s, 1000, 1) != 1) return;
  if (g.board().Announcing())
    g.board().Announce(Fill(g.Tr("Announcements", "A train broke down: %1."), PlaceWords(g, TrainPlace(s, slot))));
  CreateCrashSite(g, slot);
}
