/*
 * Gives the town slots their fixed names, draws random slots by their open flag, and opens and
 * draws towns. TownCreate takes a closed slot from PickTown, marks it open and passes it to
 * DrawTown. DrawTown copies the town's picture into the ground surface at the slot and shows the
 * name label 60 pixels below it. TownNameClick makes an open town the next departure.
 */
#include "towns/Towns.h"

#include <string>

#include "towns/Departures.h"

namespace {
constexpr const char* kNames[] = {"", "Mistley", "Norwich", "Attleborough",
                                  "Fulbourne", "Wroxham", "Southminster"};
// How many draws PickTown makes before it gives up and returns -1.
constexpr int kPickTries = 60;
}  // namespace

void TownNames(GameState& s) {
  for (int k = 1; k <= kTownSlots; ++k) {
    s.Towns[k].Name = kNames[k];
    s.Towns[k].PictureNumber = static_cast<int16_t>(k);
  }
}

int16_t PickTown(GameState& s, bool open, int exclude) {
  for (int n = 0; n < kPickTries; ++n) {
    const int16_t r = RandomInt(s, 6, 1);
    if (r != exclude && s.Towns[r].Open == open) return r;
  }
  return -1;
}

void TownCreate(Game& g) {
  const int16_t slot = PickTown(g.state, false, 0);
  // No draw found a closed slot, which is certain once every town is open.
  if (slot == -1) return;
  g.state.Towns[slot].Open = true;
  DrawTown(g, slot);
  if (g.board().Announcing()) g.board().Announce(Fill(g.Tr("Announcements", "New town: %1."), g.state.Towns[slot].Name));
}

void DrawTown(Game& g, int slot) {
  const BoardPoint o = TownSlotOrigin(slot);
  BoardView& ui = g.board();
  // A picture that cannot be loaded leaves the built-in town picture in picTown.
  ui.LoadPicture(Surface::picTown,
                 g.Path("pic/town/" + std::to_string(g.state.Towns[slot].PictureNumber) + ".gif"));
  ui.Copy(Surface::picTown, 0, 0, kTownStripWidth, kJunctionSize, Surface::picGround, o.x, o.y);
  ui.Refresh(Surface::picGround);
  ui.CreateElement(MainControl::lblTown, slot);
  ui.Move(MainControl::lblTown, slot, o.x, o.y + 60);
  ui.SetText(MainControl::lblTown, slot, g.state.Towns[slot].Name);
  ui.SetVisible(MainControl::lblTown, slot, true);
}

void TownNameClick(Game& g, int k) {
  if (g.state.GameEnded || k < 1 || k > kTownSlots || !g.state.Towns[k].Open) return;
  SetDeparture(g, k, 3);
  g.board().SetVisible(MainControl::lblDepart, 0, false);
}
