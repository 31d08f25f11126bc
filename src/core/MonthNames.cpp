#include "core/MonthNames.h"

std::string MonthName(const Wording& wording, int month) {
  // Three letters or so: the calendar label and the date column are narrow.
  static constexpr const char* kNames[] = {
      TEXT_NOOP("MonthShort", "Jan"), TEXT_NOOP("MonthShort", "Feb"), TEXT_NOOP("MonthShort", "Mar"),
      TEXT_NOOP("MonthShort", "Apr"), TEXT_NOOP("MonthShort", "May"), TEXT_NOOP("MonthShort", "Jun"),
      TEXT_NOOP("MonthShort", "Jul"), TEXT_NOOP("MonthShort", "Aug"), TEXT_NOOP("MonthShort", "Sep"),
      TEXT_NOOP("MonthShort", "Oct"), TEXT_NOOP("MonthShort", "Nov"), TEXT_NOOP("MonthShort", "Dec")};
  return (month >= 1 && month <= 12) ? wording.Tr("MonthShort", kNames[month - 1]) : std::string();
}
