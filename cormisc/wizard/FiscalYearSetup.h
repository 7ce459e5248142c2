#pragma once
// A new company's fiscal year: the one-day start-up period at the end of the month before the
// start-up month, eighteen monthly periods from the start-up month on, and a year-end period
// after every fiscal year-end month among them; then one balance row per account and period,
// each carrying the account's opening balance. Periods, balance rows and the company's current
// period are written in one transaction, or nothing is written.

#include "runtime/Dates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct StartupPeriod {
    std::uint16_t number = 0;
    std::string description; // "Startup", "MAR 2024", "Year End 2024"
    Date start = 0;
    Date end = 0;
    std::string label; // "START", "MAR24", "YREND"
    std::uint8_t quarter = 0;
    std::uint8_t yearEnd = 0;
};

// The last day of a month of a year, by the Gregorian calendar (February 2100 has 28 days).
Date lastDayOfMonth(int month, int year);

// The periods of a fiscal year that starts in `startMonth` of `startYear` (1-12) and whose
// years end with `fiscalEndMonth` (1-12).
std::vector<StartupPeriod> startupPeriods(int startMonth, int startYear, int fiscalEndMonth);

// The years a start-up date may lie in: four digits, within the calendar of day numbers.
inline constexpr int FirstStartupYear = 1801;
inline constexpr int LastStartupYear = 9999;

// The start-up year as typed: four digits, else 0 (which SetUpFiscalYear refuses).
int startupYearOf(std::string_view typed);

// Replaces a lone existing period and every balance row by the new year's periods and balance
// rows, and makes period 1 the company's current period (SYSTEMS and CURRENTFISCALPERIOD).
// False, after telling the user, when the year is not one of four digits, the tables are in use
// or a write fails; nothing is then changed.
bool SetUpFiscalYear(data::Session& session, int startMonth, int startYear, int fiscalEndMonth);

} // namespace corlane::cormisc
