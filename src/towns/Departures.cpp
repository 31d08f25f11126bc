/*
 * Records, picks and holds back the next departure. SetDeparture stores the town and countdown and
 * puts the countdown label 40 pixels below the town, PickDepartureTown chooses an open town, and
 * DepartLabelClick pays to lengthen the countdown.
 */
#include "towns/Departures.h"

#include "core/Int16.h"
#include "core/Money.h"
#include "towns/Towns.h"

void SetDeparture(Game& g, int town, int countdown) {
  g.state.DepartTown = static_cast<int16_t>(town);
  g.state.DepartCountdown = static_cast<int16_t>(countdown);
  const BoardPoint o = TownSlotOrigin(town);
  g.board().Move(MainControl::lblDepart, 0, o.x, o.y + 40);
}

int PickDepartureTown(Game& g) {
  int town = PickTown(g.state, true, 0);
  // When the random draws miss, the lowest open slot is taken; with no town open, -1 is returned.
  for (int k = 1; town == -1 && k <= kTownSlots; ++k)
    if (g.state.Towns[k].Open) town = k;
  return town;
}

void DepartLabelClick(Game& g) {
  if (g.state.GameEnded) return;
  AddMoney(g, -kHoldBackCost, {MoneyLoss::DepartureDelay, LossPlace::Town(g.state.DepartTown)});
  g.state.DepartCountdown = SaturatedAdd(g.state.DepartCountdown, kHoldBackTicks);
  const int town = g.state.DepartTown;
  if (town >= 1 && town <= kTownSlots && g.board().Announcing())
    g.board().Announce(Fill(g.Tr("Announcements", "Train at %1 held back."), g.state.Towns[town].Name));
}
