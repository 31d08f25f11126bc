// A train at a town's stop point: paid and removed at the right town, fined
// and sent back at a wrong one.
#include "core/BoardGeometry.h"
#include "core/Money.h"
#include "towns/Towns.h"
#include "trains/Motion.h"
#include "trains/Trains.h"

void CheckArrival(Game& g, int slot, int townSlot) {
  GameState& s = g.state;
  if (!TrainLive(s, slot)) return;
  Train& t = s.Trains[slot];
  // A young train is still at or near its own town's stop point.
  if (t.Age < 100) return;
  if (townSlot < 1 || townSlot > kTownSlots || !s.Towns[townSlot].Open) return;

  const BoardPoint origin = TownSlotOrigin(townSlot);
  int stopX = townSlot <= 3 ? origin.x : origin.x + 60;
  if (t.X != stopX || t.Y != origin.y + kTownTrackTop) return;

  bool right = t.Destination == kRunawayTrain || t.Destination == kRepairTrain || t.Destination == townSlot;
  if (right) {
    g.Play("dinky");
    if (g.board().Announcing()) {
      const std::string& town = s.Towns[townSlot].Name;
      g.board().Announce(t.Destination == kRunawayTrain ? Fill(g.Tr("Announcements", "Runaway train stopped at %1."), town)
                         : t.Destination == kRepairTrain ? Fill(g.Tr("Announcements", "Repair train back at %1."), town)
                                                         : Fill(g.Tr("Announcements", "Train for %1 has arrived."), town));
    }
    if (t.Destination != kRepairTrain) {
      ++s.Record.rightArrivals;
      AddMoney(g, 5);
      AddScore(g, 10);
    }
    if (t.Destination == kRunawayTrain) {
      AddMoney(g, 15);
      AddScore(g, 30);
    }
    RemoveTrain(g, slot);
    return;
  }

  ++s.Record.wrongArrivals;
  if (g.board().Announcing())
    g.board().Announce(Fill(g.Tr("Announcements", "Train for %1 came to %2, the wrong town."),
                            s.Towns[t.Destination].Name, s.Towns[townSlot].Name));
  AddMoney(g, -10, {MoneyLoss::WrongTown, LossPlace::Town(townSlot)});
  // Still InTown, so the decision TurnBack takes next leaves it on the
  // town's track; then it is judged again at the gate on its way out.
  TurnBack(g, slot);
  if (TrainLive(s, slot)) t.InTown = false;
}
