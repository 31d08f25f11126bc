#include "towns/Departures.h"

#include <cmath>
#include <string>

#include "game/Int16.h"
#include "game/Money.h"
#include "towns/Towns.h"
#include "trains/Trains.h"

void SetDeparture(Game& g, int town, int countdown) {
  g.state.DepartTown = static_cast<int16_t>(town);
  g.state.DepartCountdown = static_cast<int16_t>(countdown);
  const Point16 o = TownSlotOrigin(town);
  g.ui().Move(MainControl::lblDepart, 0, o.x, o.y + 40);
}

int PickDepartureTown(Game& g) {
  int town = PickTown(g.state, true, 0);
  for (int k = 1; town == -1 && k <= kTownSlots; ++k)
    if (g.state.Towns[k].Open) town = k;
  return town;
}

void DepartTick(Game& g) {
  GameState& s = g.state;
  Screen& ui = g.ui();
  const int c = s.DepartCountdown;
  if (c == 0) {
    if (s.DepartTown >= 1 && s.DepartTown <= kTownSlots) CreateTrain(g, s.DepartTown);
    // Later years shorten the wait: q = CalendarYear / 4, halfway to even, at most 50.
    int q = static_cast<int>(std::nearbyint(s.CalendarYear / 4.0));
    if (q > 50) q = 50;
    const int town = PickDepartureTown(g);
    const int countdown = RandomInt(s, 62 - q, 12);
    SetDeparture(g, town, countdown);
    ui.SetText(MainControl::lblDepart, 0, "--");
    ui.SetVisible(MainControl::lblDepart, 0, false);
  } else if (c >= 1 && c <= 10) {
    s.DepartCountdown = static_cast<int16_t>(c - 1);
    ui.SetText(MainControl::lblDepart, 0, std::to_string(s.DepartCountdown));
    ui.SetVisible(MainControl::lblDepart, 0, true);
  } else if (c > 10) {
    s.DepartCountdown = static_cast<int16_t>(c - 1);
    ui.SetText(MainControl::lblDepart, 0, "--");
    ui.SetVisible(MainControl::lblDepart, 0, false);
  }
  if (s.DepartCountdown == 7) g.Play("steam");
}

void DepartLabelClick(Game& g) {
  AddMoney(g, -10);
  g.state.DepartCountdown = SaturatedAdd(g.state.DepartCountdown, 10);
}
