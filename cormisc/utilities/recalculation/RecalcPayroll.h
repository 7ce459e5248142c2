#pragma once
// The run of RecalcPayroll (exported RECALCPAYROLL, "Recalculate Year to Date Figures"): rebuilds
// the employees' prior-year rows (PRPRIOR) of the years and employees chosen from their paid
// checks and detail lines, keeping the user's overrides unless told to overwrite them. The repair
// of zero ids runs first; then, in one transaction over the payroll tables, each employee's rows
// in range are reset (a row with an override is kept with its computed figures at 0, any other
// row goes), each paid check is added to the row of its earnings year in its quarter and in the
// year (quarter and year by check date or by the fiscal period it was paid in), a paid check
// without a paid period gets the period of its check date, its federal wages are worked out
// again from its deductions, and at the end every user figure left at 0 takes its computed one.
// Utah state rows without a tax table get the federal one of the employee's filing status.
// The same pass rebuilds the state, locality, deduction and fringe rows, and the employees'
// time off of the current year.

#include "cormisc/utilities/UtilityProgress.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* RecalcPayrollQuestion =
    "This process will recalculate Quarter to Date and|Year to Date Totals for all selected employees,|and may "
    "be very time consuming.  Are you sure you|wish to perform this procedure at this time?";

struct RecalcPayrollOptions {
    bool selectedYears = false; // only the earnings years from yearFrom to yearTo
    int yearFrom = 1980;
    int yearTo = 0;
    bool selectedEmployees = false; // only the employee ids from employeeFrom to employeeTo
    std::uint32_t employeeFrom = 0;
    std::uint32_t employeeTo = 0;
    bool overwriteUserFigures = false; // "Overwrite User-Supplied Totals"
    bool byFiscalPeriod = false;        // the quarter of the fiscal period paid, not of the check date
    bool recalculateDetail = false;     // "Recalculate Detail Amounts" first, committed on its own
    bool fixStateWithholding = false;   // "Fix State Withholding Amounts" of 2023
    bool autoRun = false;               // called silently: only the current year is rebuilt, its state,
                                        // locality and deduction rows from the current-year figures
};

enum class RecalcPayrollEnd {
    Done,
    YearRange,   // the first year lies after the last: nothing but the repair of zero ids ran
    NotChanged,  // the tables could not be had, or the commit failed (the user was told)
};

// The quarter (1 to 4) and earnings year a check belongs to.
struct CheckQuarter {
    int quarter = 1;
    int year = 0;
    int month = 1; // the month the deductions' monthly figures go by
};

class RecalcPayrollRun {
public:
    RecalcPayrollRun(data::Session& session, RecalcPayrollOptions options) : session_(session), options_(options) {}

    RecalcPayrollEnd run();
    UtilityProgress& progress() { return progress_; }

private:
    data::Session& session_;
    RecalcPayrollOptions options_;
    UtilityProgress progress_;
};

} // namespace corlane::cormisc
