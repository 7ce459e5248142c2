#pragma once
// The row a payroll journal line is made from: the timesheet line (PRTIMDET), or the detail
// line (PRDETAIL) when GLSourceIsDetail says so, as a void does.

#include "runtime/Decimal.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

inline constexpr std::uint8_t HourlyPay = 1; // the record type of an hourly-pay line

struct GLSourceRow {
    std::uint8_t recordType = 0;
    Decimal regularHours;
    Decimal overtimeHours;
    Decimal premiumHours;
};

GLSourceRow glSourceRow(PayrollRun& pay);

// An hourly-pay line whose journal description begins with "Timesheet": its journal lines
// carry its hours.
bool isHourlyTimesheetLine(PayrollRun& pay, const GLSourceRow& source);

} // namespace corlane::cormisc::payroll
