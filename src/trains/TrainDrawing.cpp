// The locomotive picture follows the record: position on every step, the
// picture file only when the heading changes.
#include "trains/Motion.h"
#include "trains/Trains.h"

void ShiftTrain(Game& g, int slot, int dx, int dy) {
  Train& t = g.state.Trains[slot];
  t.X = static_cast<int16_t>(t.X + dx);
  t.Y = static_cast<int16_t>(t.Y + dy);
  g.board().Move(MainControl::imgTrain, slot, t.X, t.Y);
}

void SetTrainHeading(Game& g, int slot, int heading) {
  if (!TrainLive(g.state, slot)) return;
  Train& t = g.state.Trains[slot];
  if (heading == t.Heading) return;
  t.Heading = static_cast<int16_t>(heading);
  // Tender first, the locomotive shows the picture of the opposite heading.
  int picture = heading;
  if (t.Backwards) {
    picture = heading + 12;
    if (picture > 23) picture = heading - 12;
  }
  g.board().SetPictureFile(MainControl::imgTrain, slot, g.Path(LocoPicturePath(t.Destination, picture)));
}
