/*
 * Builds the status key's spoken report as one string of sentences: money and score, place,
 * calendar, the next departure when one is set, then the trains on the board. Each sentence comes
 * from its own helper and is joined to the report with a single space.
 */
#include "flow/Status.h"

#include "core/MonthNames.h"
#include "trains/Motion.h"
#include "trains/Trains.h"

namespace {

std::string PlaceSentence(const Game& g) {
  const GameState& s = g.state;
  if (s.Practice) return g.Tr("Status", "A practice game: no place in the best scores.");
  if (s.Place >= 1) return Fill(g.Tr("Status", "Place %1 in the best scores."), s.Place);
  return g.Tr("Status", "Not among the best scores yet.");
}

std::string DepartureSentence(const Game& g) {
  const GameState& s = g.state;
  // No sentence when the departure town is out of range or closed, and StatusReport then leaves
  // the departure out.
  if (s.DepartTown < 1 || s.DepartTown > kTownSlots || !s.Towns[s.DepartTown].Open) return {};
  return Fill(g.Tr("Status", "Next train leaves %1, countdown %2."), s.Towns[s.DepartTown].Name, s.DepartCountdown);
}

std::string TrainWords(const Game& g, int slot) {
  const Train& t = g.state.Trains[slot];
  const std::string place = PlaceWords(g, TrainPlace(g.state, slot));
  if (t.Destination == kRunawayTrain) return Fill(g.Tr("Status", "a runaway at %1"), place);
  if (t.Destination == kRepairTrain) return Fill(g.Tr("Status", "the repair train at %1"), place);
  return Fill(g.Tr("Status", "for %1 at %2"), g.state.Towns[t.Destination].Name, place);
}

}  // namespace

std::string StatusReport(const Game& g) {
  const GameState& s = g.state;
  std::string report = Fill(g.Tr("Status", "Money %1, score %2."), s.Money, s.Score);
  report += ' ' + PlaceSentence(g);
  report += ' ' + MonthName(g.texts(), s.CalendarMonth) + ' ' + std::to_string(1850 + s.CalendarYear) + '.';
  if (const std::string next = DepartureSentence(g); !next.empty()) report += ' ' + next;

  std::string trains;
  int count = 0;
  for (int slot = 1; slot <= kTrainSlots; ++slot) {
    if (!TrainLive(s, slot)) continue;
    // The first train follows a blank and later ones a semicolon, so two trains give " for A at X;
    // a runaway at Y".
    trains += (count++ ? "; " : " ") + TrainWords(g, slot);
  }
  report += ' ' + g.Tr("Status", "%n train(s) on the board", nullptr, count);
  // With no trains the count sentence ends at once with a full stop; otherwise a colon and the
  // list follow.
  report += count ? ":" + trains + '.' : std::string(".");
  return report;
}
