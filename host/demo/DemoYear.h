#pragma once
// The year of the demonstration company. Its rows are written for the fiscal year 2027 (the
// startup period on 12/31/2026, the twelve months, the year-end period on 12/31/2027); a company
// made on another day gets them moved by whole years into the fiscal year that holds that day,
// so that every overview shows its figures on the day it is made.

#include "runtime/Dates.h"

#include <string>

namespace corlane::host {

// The calendar year of the fiscal year the demonstration's rows are written for.
inline constexpr int DemoRowsYear = 2027;

// The years to move the rows by for a company made on `madeOn` (0, no day: none).
int demoYearShift(Date madeOn);

// The text of a row file with its dates ("YYYY-MM-DD"; the last day of a month stays the last
// day of its month), the years of its Year and EarningsYear columns, its period labels ("JAN27")
// and its period names ("JAN 2027", "Year End 2027") moved by `years`, and so the days its texts
// write ("01/14/27", "12/31/2025", "Jan 15, 2027", "April 2027") and the dates of the bank file
// records of its DataString columns; a year written alone and comments as they are.
std::string shiftDemoYears(const std::string& text, int years);

} // namespace corlane::host
