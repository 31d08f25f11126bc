// Train slots: creation at a town, the locomotive pictures, removal.
#include <cstdio>

#include "core/BoardGeometry.h"
#include "towns/Towns.h"
#include "trains/Motion.h"
#include "trains/Trains.h"

namespace {
// Where a train leaving a right-hand town starts: its picture's left edge,
// from the town slot's.
constexpr int kRightTownStartX = 63;
}  // namespace

int FreeTrainSlot(const GameState& s) {
  for (int slot = 1; slot <= kTrainSlots; ++slot)
    if (!s.Trains[slot].InUse) return slot;
  return -1;
}

std::string LocoPicturePath(int destination, int pictureIndex) {
  char name[32];
  std::snprintf(name, sizeof name, "pic/loco/%d%02d.gif", destination, pictureIndex);
  return name;
}

void CreateTrain(Game& g, int townSlot) {
  GameState& s = g.state;
  const BoardPoint origin = TownSlotOrigin(townSlot);
  int slot = FreeTrainSlot(s);
  if (slot == -1) return;

  // The kind is settled before the slot is taken: an ordinary train with no
  // other open town to go to is not created at all (no sound, slot stays
  // free), since a destination outside 1..6 could never be reached.
  int16_t destination;
  const char* sound;
  if (s.RepairPending) {
    s.RepairPending = false;
    destination = kRepairTrain;
    sound = "engineering";
  } else if (RandomInt(s, 10, 1) == 1) {
    destination = kRunawayTrain;
    sound = "alarm";
  } else {
    destination = PickTown(s, true, townSlot);
    if (destination < 1 || destination > kTownSlots) return;
    sound = "horn";
  }

  Train& t = s.Trains[slot];
  // A fresh record: nothing of the slot's previous train survives (a stale
  // PieceKey could make the new train collide before its first move).
  t = Train{};
  t.InUse = true;
  t.Name = "Tollivar";
  t.Destination = destination;
  g.Play(sound);
  if (g.board().Announcing()) {
    const std::string& from = s.Towns[townSlot].Name;
    g.board().Announce(destination == kRepairTrain    ? Fill(g.Tr("Announcements", "Repair train leaves %1."), from)
                       : destination == kRunawayTrain ? Fill(g.Tr("Announcements", "Runaway train leaves %1."), from)
                                                      : Fill(g.Tr("Announcements", "Train for %1 leaves %2."),
                                                             s.Towns[destination].Name, from));
  }

  // On its town's track, heading onto the board: right from a left-hand
  // town, left from a right-hand one.
  const bool leftHand = townSlot <= 3;
  t.Heading = leftHand ? kHeadingRight : kHeadingLeft;
  t.X = static_cast<int16_t>(origin.x + (leftHand ? 0 : kRightTownStartX));
  t.Y = static_cast<int16_t>(origin.y + kTownTrackTop);

  BoardView& ui = g.board();
  ui.CreateElement(MainControl::imgTrain, slot);
  ui.SetToolTip(MainControl::imgTrain, slot, t.Name);
  ui.SetPictureFile(MainControl::imgTrain, slot, g.Path(LocoPicturePath(t.Destination, t.Heading)));
  ui.Move(MainControl::imgTrain, slot, t.X, t.Y);
  ui.SetVisible(MainControl::imgTrain, slot, true);
}

void RemoveTrain(Game& g, int slot) {
  GameState& s = g.state;
  if (!TrainLive(s, slot)) return;
  Train& t = s.Trains[slot];
  t.InUse = false;
  t.Name.clear();
  t.Destination = 0;
  t.X = 0;
  t.Y = 0;
  t.Age = 0;
  g.board().DestroyElement(MainControl::imgTrain, slot);
}
