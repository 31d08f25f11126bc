/*
 * Runs one tick of each game clock on g.state and writes straight to the board's labels. The
 * calendar moves the month and year label and may open a town, the departure clock counts down and
 * sends trains, and the motion clock moves and tests trains.
 */
#include "flow/Ticks.h"

#include <cmath>
#include <string>

#include "core/Int16.h"
#include "core/MonthNames.h"
#include "towns/Departures.h"
#include "towns/Towns.h"
#include "trains/Trains.h"

namespace {
constexpr int kTownYears[] = {1859, 1867, 1883, 1900, 1928, 1954, 1974, 1997, 2008, 2028};

// Winter, spring, summer, autumn; December wraps round to winter.
Rgb SeasonColour(int month) {
  static constexpr Rgb kSeasons[] = {{200, 200, 255}, {0, 255, 0}, {255, 255, 0}, {255, 128, 0}};
  // Months map to seasons by rounding (month - 1) / 3: March gives 0.67, rounded to 1, so spring;
  // December gives 3.67, rounded to 4, so n is 5 and wraps to winter.
  int n = 1 + static_cast<int>(std::nearbyint((month - 1) / 3.0));
  if (n == 5) n = 1;
  return kSeasons[n - 1];
}
}  // namespace

void CalendarTick(Game& g) {
  GameState& s = g.state;
  s.CalendarMonth = static_cast<int16_t>(s.CalendarMonth + 1);
  ++s.Record.monthsPlayed;
  if (s.CalendarMonth == 13) {
    s.CalendarMonth = 1;
    // The displayed year (1850 + CalendarYear) stops at the 16-bit limit.
    if (1850 + s.CalendarYear < 32767) s.CalendarYear = SaturatedAdd(s.CalendarYear, 1);
  }
  const int year = 1850 + s.CalendarYear;
  g.board().SetText(MainControl::lblYear, 0,
                    MonthName(g.texts(), s.CalendarMonth) + " " + std::to_string(year) + "    ");
  g.board().SetTextColour(MainControl::lblYear, 0, SeasonColour(s.CalendarMonth));

  // Towns can open only in May of a year listed in kTownYears, and then only when RandomInt(s, 1,
  // 0) returns 1.
  if (s.CalendarMonth == 5) {
    for (int townYear : kTownYears) {
      if (year == townYear) {
        if (RandomInt(s, 1, 0) == 1) TownCreate(g);
        break;
      }
    }
  }
}

void DepartTick(Game& g) {
  GameState& s = g.state;
  BoardView& ui = g.board();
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
    // Only counts of 10 and below are shown: a count of 11 becomes 10 under "--", then 9 down to 0
    // appear, and the tick after 0 departs.
    s.DepartCountdown = static_cast<int16_t>(c - 1);
    ui.SetText(MainControl::lblDepart, 0, std::to_string(s.DepartCountdown));
    ui.SetVisible(MainControl::lblDepart, 0, true);
  } else if (c > 10) {
    s.DepartCountdown = static_cast<int16_t>(c - 1);
    ui.SetText(MainControl::lblDepart, 0, "--");
    ui.SetVisible(MainControl::lblDepart, 0, false);
  }
  // Tested after whichever branch ran, so the sound plays whenever this tick leaves the count at
  // 7.
  if (s.DepartCountdown == 7) g.Play("steam");
}

void MotionTick(Game& g) {
  for (int i = 1; i <= kTrainSlots; ++i) {
    MoveTrain(g, i);
    // Each train moves and is tested before the next one moves, so lower slots act first.
    for (int j = 1; j <= kTrainSlots; ++j) CheckCollision(g, i, j);
    for (int k = 1; k <= kTownSlots; ++k) CheckArrival(g, i, k);
  }
  GameState& s = g.state;
  if (s.ScoreFlash > 0) {
    BoardView& ui = g.board();
    // The four labels flip together between white and the usual text colour, judged by lblScore,
    // once per tick until ScoreFlash runs out.
    const Rgb next = ui.TextColour(MainControl::lblScore, 0) == colours::kWhite ? colours::kLabelText
                                                                              : colours::kWhite;
    ui.SetTextColour(MainControl::lblPlace, 0, next);
    ui.SetTextColour(MainControl::lblName, 0, next);
    ui.SetTextColour(MainControl::lblScore, 0, next);
    ui.SetTextColour(MainControl::lblMoney, 0, next);
    --s.ScoreFlash;
  }
}
