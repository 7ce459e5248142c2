#pragma once
// The Social Security withholding correction list: the employees of the timesheets being posted
// whose Social Security was accrued incorrectly so far this quarter, one entry per employee and
// timesheet, and the user's wish not to be warned again. One copy of each for the program: the
// correction window fills in names and tags, the payroll posting reads the entries afterwards.

#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "runtime/Queue.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

inline constexpr std::int32_t SSTagOnIcon = 1;  // "~Checkon.ico"
inline constexpr std::int32_t SSTagOffIcon = 2; // "~Checkoff.ico"

struct PRTransYTDEntry {
    std::uint8_t PRTRANSTAG = 0;       // 1 tagged
    std::int32_t PRTRANSTAGICON = 0;   // SSTagOnIcon or SSTagOffIcon
    std::uint32_t PRTRANSEMPID = 0;
    String<40> PRTRANSEMPNAME;
    Decimal PRTRANSGROSSSS;            // Social Security gross
    Decimal PRTRANSWITHSS;             // Social Security withheld
    Decimal PRTRANSACCRSS;             // Social Security accrued
    Decimal PRTRANSSSTOTAL;            // the adjustment amount the list shows
    std::uint32_t PRTRANSTIMID = 0;    // the timesheet
    std::uint32_t PRTRANSBATCHID = 0;  // its batch
    std::uint8_t PRTRANSRBATCH = 0;    // 1: the posting removes the timesheet's adjustment lines
};

Queue<PRTransYTDEntry>& PRTransYTDque();

// 1 when the user asked, in the correction window, not to test Social Security in the future;
// each payroll posting starts it at 0 and switches the company's test off after a commit.
std::uint8_t& SSTestOff();

} // namespace corlane::cormisc::payroll
