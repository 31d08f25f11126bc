#include "front/EndReason.h"

namespace {

// "near the junction in column 2, row 3" (counted from 1, as the player
// counts; near, as a train may stand at its edge), "at Norwich", or nothing
// where no place was recorded.
std::string Where(const GameState& s, LossPlace place) {
  if (place.AtJunction())
    return " near the junction in column " + std::to_string(place.column + 1) + ", row " +
           std::to_string(place.row + 1);
  if (place.town >= 1 && place.town <= kTownSlots && !s.Towns[place.town].Name.empty())
    return " at " + s.Towns[place.town].Name;
  return "";
}

std::string Cause(const GameState& s) {
  const GameRecord& r = s.Record;
  if (r.endedByClosing) return "You closed the main window, which ended the game.";
  const std::string where = Where(s, r.lastLoss.place);
  std::string what;
  switch (r.lastLoss.kind) {
    case MoneyLoss::Collision: what = "A collision" + where; break;
    case MoneyLoss::WrongTown: what = "A wrong train" + where; break;
    case MoneyLoss::IntoWreck: what = "A crash into a wreck" + where; break;
    case MoneyLoss::RunawayBlowUp: what = "A runaway train that blew up" + where; break;
    case MoneyLoss::DepartureDelay: what = "Holding back the train" + where; break;
    case MoneyLoss::Building: what = "Laying rails" + where; break;
    case MoneyLoss::AddTown: what = "Buying a new town"; break;
    case MoneyLoss::TimeFaster: what = "Buying faster trains"; break;
    case MoneyLoss::TimeSlower: what = "Buying slower trains"; break;
    case MoneyLoss::None: return "Your money ran out.";
  }
  return what + " took the last of your money.";
}

std::string Count(int32_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "less than a year played", "2 years played", "3 years and 4 months
// played": whole phrases, each of one count or two.
std::string TimePlayed(int32_t months) {
  const int32_t years = months / 12;
  const int32_t rest = months % 12;
  if (years == 0) return "less than a year played";
  if (rest == 0) return Count(years, "year played", "years played");
  return Count(years, "year", "years") + " and " + Count(rest, "month played", "months played");
}

}  // namespace

EndReason DescribeEnd(const GameState& s) {
  const GameRecord& r = s.Record;
  const std::string practice = s.Practice ? "A practice game, so no score was entered. " : "";
  const std::string score = "Your score: " + std::to_string(s.Score);
  std::string result = s.Practice       ? score + " in a practice game, not entered in the best scores."
                       : s.Place >= 1 ? score + ", place " + std::to_string(s.Place) + " of the best ten."
                                      : score + ", not among the best ten.";
  return {practice + Cause(s), Count(r.rightArrivals, "train delivered", "trains delivered") + ", " +
                        Count(r.wrongArrivals, "wrong arrival", "wrong arrivals") + ", " +
                        Count(r.collisions, "collision", "collisions") + ", " +
                        TimePlayed(r.monthsPlayed) + ".",
          result};
}
