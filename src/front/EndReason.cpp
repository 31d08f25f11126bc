/*
 * Turns the game's record into the three sentences the game-over view shows: why the game ended,
 * the counts of what happened, and the score with its place. WordsOfCause picks three untranslated
 * keys for the last money loss, Cause translates the one that fits where the loss happened, and
 * TimePlayed words the months played. DescribeEnd joins them in the player's language.
 */
#include "front/EndReason.h"

namespace {

// The cause of a game's end, by what took the last money and where: at a
// junction (column and row counted from 1, as the player counts; near, as
// a train may stand at its edge), at a town, or nowhere recorded.
struct CauseWords {
  // Keys marked by TEXT_NOOP and translated later in Cause under the same "EndReason" context; %1
  // and %2 take the column and the row.
  const char* nearJunction;
  // %1 takes the town's name.
  const char* atTown;
  const char* nowhere;
};

CauseWords WordsOfCause(MoneyLoss kind) {
  switch (kind) {
    case MoneyLoss::Collision:
      return {TEXT_NOOP("EndReason", "A collision near the junction in column %1, row %2 took the last of your money."),
              TEXT_NOOP("EndReason", "A collision at %1 took the last of your money."),
              TEXT_NOOP("EndReason", "A collision took the last of your money.")};
    case MoneyLoss::WrongTown:
      return {TEXT_NOOP("EndReason", "A wrong train near the junction in column %1, row %2 took the last of your money."),
              TEXT_NOOP("EndReason", "A wrong train at %1 took the last of your money."),
              TEXT_NOOP("EndReason", "A wrong train took the last of your money.")};
    case MoneyLoss::IntoWreck:
      return {TEXT_NOOP("EndReason",
                        "A crash into a wreck near the junction in column %1, row %2 took the last of your money."),
              TEXT_NOOP("EndReason", "A crash into a wreck at %1 took the last of your money."),
              TEXT_NOOP("EndReason", "A crash into a wreck took the last of your money.")};
    case MoneyLoss::RunawayBlowUp:
      return {TEXT_NOOP("EndReason", "A runaway train that blew up near the junction in column %1, row %2 took the "
                                     "last of your money."),
              TEXT_NOOP("EndReason", "A runaway train that blew up at %1 took the last of your money."),
              TEXT_NOOP("EndReason", "A runaway train that blew up took the last of your money.")};
    case MoneyLoss::DepartureDelay:
      return {TEXT_NOOP("EndReason",
                        "Holding back the train near the junction in column %1, row %2 took the last of your money."),
              TEXT_NOOP("EndReason", "Holding back the train at %1 took the last of your money."),
              TEXT_NOOP("EndReason", "Holding back the train took the last of your money.")};
    case MoneyLoss::Building:
      return {TEXT_NOOP("EndReason", "Laying rails near the junction in column %1, row %2 took the last of your money."),
              TEXT_NOOP("EndReason", "Laying rails at %1 took the last of your money."),
              TEXT_NOOP("EndReason", "Laying rails took the last of your money.")};
    // Losses that have no place give one text for all three cases, so whatever place was recorded
    // does not change the sentence.
    case MoneyLoss::AddTown: {
      const char* text = TEXT_NOOP("EndReason", "Buying a new town took the last of your money.");
      return {text, text, text};
    }
    case MoneyLoss::TimeFaster: {
      const char* text = TEXT_NOOP("EndReason", "Buying faster trains took the last of your money.");
      return {text, text, text};
    }
    case MoneyLoss::TimeSlower: {
      const char* text = TEXT_NOOP("EndReason", "Buying slower trains took the last of your money.");
      return {text, text, text};
    }
    // None, like any value this switch does not name, falls through to the plain sentence below.
    case MoneyLoss::None: break;
  }
  const char* text = TEXT_NOOP("EndReason", "Your money ran out.");
  return {text, text, text};
}

std::string Cause(const Wording& w, const GameState& s) {
  const GameRecord& r = s.Record;
  // Closing the window wins over any recorded loss.
  if (r.endedByClosing) return w.Tr("EndReason", "You closed the main window, which ended the game.");
  const CauseWords words = WordsOfCause(r.lastLoss.kind);
  const LossPlace place = r.lastLoss.place;
  // The place holds column and row counted from 0 and shows them from 1: a place at column 1, row
  // 2 reads "column 2, row 3".
  if (place.AtJunction()) return Fill(w.Tr("EndReason", words.nearJunction), place.column + 1, place.row + 1);
  // A town is named only when its slot is in range and has a name; otherwise the sentence without
  // a place is used.
  if (place.town >= 1 && place.town <= kTownSlots && !s.Towns[place.town].Name.empty())
    return Fill(w.Tr("EndReason", words.atTown), s.Towns[place.town].Name);
  return w.Tr("EndReason", words.nowhere);
}

// "less than a year played", "2 years played", "3 years and 4 months
// played": whole phrases, each count with its own plural form.
std::string TimePlayed(const Wording& w, int32_t months) {
  // Worked numbers: 11 months give "less than a year played", 24 give "2 years played", and 50
  // give 4 years and 2 months.
  const int32_t years = months / 12;
  const int32_t rest = months % 12;
  if (years == 0) return w.Tr("EndReason", "less than a year played");
  if (rest == 0) return w.Tr("EndReason", "%n year(s) played", nullptr, years);
  return Fill(w.Tr("EndReason", "%1 and %2 played"), w.Tr("EndReason", "%n year(s)", nullptr, years),
              w.Tr("EndReason", "%n month(s)", nullptr, rest));
}

}  // namespace

EndReason DescribeEnd(const Wording& w, const GameState& s) {
  const GameRecord& r = s.Record;
  const std::string cause = Cause(w, s);
  // Practice is tested first, then a place from 1 up; a Place of 0 means the score did not reach
  // the table.
  std::string result =
      s.Practice ? Fill(w.Tr("EndReason", "Your score: %1 in a practice game, not entered in the best scores."),
                        s.Score)
      : s.Place >= 1 ? Fill(w.Tr("EndReason", "Your score: %1, place %2 of the best ten."), s.Score, s.Place)
                     : Fill(w.Tr("EndReason", "Your score: %1, not among the best ten."), s.Score);
  // The practice note goes before the cause, so the cause line still says why the game ended.
  return {s.Practice ? Fill(w.Tr("EndReason", "A practice game, so no score was entered. %1"), cause) : cause,
          Fill(w.Tr("EndReason", "%1, %2, %3, %4."), w.Tr("EndReason", "%n train(s) delivered", nullptr, r.rightArrivals),
               w.Tr("EndReason", "%n wrong arrival(s)", nullptr, r.wrongArrivals),
               w.Tr("EndReason", "%n collision(s)", nullptr, r.collisions), TimePlayed(w, r.monthsPlayed)),
          result};
}
