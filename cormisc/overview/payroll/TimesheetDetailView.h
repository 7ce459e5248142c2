#pragma once
// What the timesheet detail viewer shows of one line of a check: the kind of pay, up to three
// distribution lines with the names looked up, the hours by kind of time, and every tax,
// insurance and accrual the line carries with employer and employee rates and amounts.

#include "cordata/tables/PRDETAIL.h"
#include "runtime/Decimal.h"

#include <array>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct TimesheetHoursRow {
    std::string description;
    Decimal hours;
    Decimal rate;
    Decimal amount;
};

struct TimesheetTaxRow {
    std::string description;
    Decimal employerRate;
    Decimal employeeRate;
    Decimal employerAmount;
    Decimal employeeAmount;
};

struct TimesheetDetailView {
    std::string description;
    std::array<std::string, 3> distribution;
    std::vector<TimesheetHoursRow> hours;
    std::vector<TimesheetTaxRow> taxes;
};

// "Hourly Pay", "Taxable Other Pay - text" ... by the line's pay type.
std::string timesheetPayDescription(const data::PRDETAIL::Record& line);

std::vector<TimesheetHoursRow> timesheetHoursRows(const data::PRDETAIL::Record& line);

// The tax and accrual rows; the lookups (local names, code descriptions, fringe tables) read the
// session's tables, and a code that is not found shows without its name.
std::vector<TimesheetTaxRow> timesheetTaxRows(data::Session& session, const data::PRDETAIL::Record& line);

std::array<std::string, 3> timesheetDistributionLines(data::Session& session, const data::PRDETAIL::Record& line,
                                                      int costCodeLength);

TimesheetDetailView readTimesheetDetailView(data::Session& session, const data::PRDETAIL::Record& line,
                                            int costCodeLength);

} // namespace corlane::cormisc
