#pragma once
// "Jan".."Dec" for months 1..12, "" outside them: the calendar label and
// the score table's dates both spell months this way.
const char* MonthName(int month);
