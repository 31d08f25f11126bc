/*
 * Advances the game calendar one month per call, rolling the year over after December and showing
 * the new month and year on lblYear in a season colour. In May of each year listed in kTownYears,
 * a random draw may open a town.
 */
#include "game/Calendar.h"

#include <cmath>
#include <string>

#include "game/Int16.h"
#include "towns/Towns.h"

namespace {
constexpr int kTownYears[] = {1859, 1867, 1883, 1900, 1928, 1954, 1974, 1997, 2008, 2028};

// Winter, spring, summer, autumn; December wraps round to winter.
Rgb SeasonColour(int month) {
  static constexpr Rgb kSeasons[] = {{200, 200, 255}, {0, 255, 0}, {255, 255, 0}, {255, 128, 0}};
  // Months are grouped by rounding (month-1)/3. For example, month 2 gives 0.33, which rounds to
  // 0, so n is 1 (winter). Month 9 gives 2.67, which rounds to 3, so n is 4 (autumn). Month 12
  // gives 3.67, which rounds to 4, so n is 5 and wraps back to winter.
  int n = 1 + static_cast<int>(std::nearbyint((month - 1) / 3.0));
  if (n == 5) n = 1;
  return kSeasons[n - 1];
}
}  // namespace

const char* MonthName(int month) {
  static constexpr const char* kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return (month >= 1 && month <= 12) ? kNames[month - 1] : "";
}

void CalendarTick(Game& g) {
  GameState& s = g.state;
  s.CalendarMonth = static_cast<int16_t>(s.CalendarMonth + 1);
  if (s.CalendarMonth == 13) {
    s.CalendarMonth = 1;
    // The displayed year (1850 + CalendarYear) stops at the 16-bit limit.
    if (1850 + s.CalendarYear < 32767) s.CalendarYear = SaturatedAdd(s.CalendarYear, 1);
  }
  const int year = 1850 + s.CalendarYear;
  g.ui().SetText(MainControl::lblYear, 0,
                 std::string(MonthName(s.CalendarMonth)) + " " + std::to_string(year) + "    ");
  g.ui().SetTextColour(MainControl::lblYear, 0, SeasonColour(s.CalendarMonth));

  if (s.CalendarMonth == 5) {
    for (int townYear : kTownYears) {
      if (year == townYear) {
        if (RandomInt(s, 1, 0) == 1) TownCreate(g);
        break;
      }
    }
  }
}
