#pragma once
// What the payroll check viewer shows of one check beside its own fields: the void text, the
// check number with its clearing state, the checking account, the timesheet lines with their
// distribution and time-off titles and totals, and the deductions and accruals, merged by
// description where the lines repeat a tax.

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// "" when the check is not part of a void; its reason (or "Voids a Prior Timesheet") when it
// voids an earlier one; "Voided - reason" (or "Voided") when a later one voided it.
std::string payrollVoidText(const data::PRTRANS::Record& check);

// The check number with " (not cleared)", " (marked)" or " (cleared)" after it from the first
// ledger row of that number; the number alone when no row or another state.
std::string payrollCheckNumberText(data::Session& session, const data::PRTRANS::Record& check);

// "account - description", or the account alone when the chart lacks it.
std::string payrollCheckingAccountText(data::Session& session, const data::PRTRANS::Record& check);

// A cost code as the lists show it: its first `costCodeLength` characters and its suffix (11-14).
std::string compactCostCode(const std::string& costCode, int costCodeLength);

// "Account ...", "Job ...", "Equipment ..." of a timesheet line, blank for any other type.
std::string timesheetDistribution(const data::PRDETAIL::Record& line, int costCodeLength);

// The company's title of the time off a line pays (by its cost code or account), else "".
std::string timesheetTimeOff(const data::PRDETAIL::Record& line, const data::SYSTEMS::Record& company,
                             int costCodeLength);

struct TimesheetLineRow {
    std::uint32_t detailId = 0;
    std::int32_t date = 0;
    Decimal hours;
    Decimal amount;
    std::string distribution;
    std::string description;
    std::string timeOff;
};

struct TimesheetLines {
    std::vector<TimesheetLineRow> rows;
    Decimal totalHours;
    Decimal totalGross;
};

int readTimesheetLines(data::Session& session, std::uint32_t check, const data::SYSTEMS::Record& company,
                       int costCodeLength, TimesheetLines& lines);

struct DeductionRow {
    std::string description;
    Decimal deducted;
    Decimal accrued;
};

struct CheckDeductions {
    std::vector<DeductionRow> rows;
    Decimal totalDeducted;
    Decimal totalAccrued;
};

// The deductions list: the federal taxes, the lines' state, insurance and local taxes merged by
// description, then each deduction of the check on a row of its own; only rows with an amount.
int readCheckDeductions(data::Session& session, const data::PRTRANS::Record& check, bool tierWithholding,
                        CheckDeductions& deductions);

// " Record" for exactly one, " Records" otherwise, after the count with thousands separators.
std::string recordCountText(std::size_t count);

} // namespace corlane::cormisc
