#pragma once
// Months by their short names, "Jan".."Dec" in English, for months 1..12,
// "" outside them: the calendar label and the score table's dates both
// spell months this way, in the player's language.
#include <string>

#include "core/Wording.h"

std::string MonthName(const Wording& wording, int month);
