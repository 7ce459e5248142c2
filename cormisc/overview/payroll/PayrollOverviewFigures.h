#pragma once
// The payroll overview's figures: the company's payroll of the calendar year by quarter and for
// the year (gross pay, hours, burden, fringes, taxes and the rates per hour), as 32 measures of
// five columns each. The full computation reads every employee's year rows and the checks paid
// in the fiscal year; the list-total refresh puts back the year-row figures of the employees a
// list shows.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The measures in the order of the overview's rows; each is a row of five figures.
enum class PayrollMeasure {
    PAYROLL, HOURS, RATE, BURDEN, BURDENRATE, FRINGE, FRINGERATE, TOTAL, TOTALRATE,
    FEDWAGE, FEDTAX, SSWAGE, SSTAX, MCWAGE, MCTAX, FUTAWAGE, FUTATAX,
    STATEWAGE, STATETAX, SUTA, SDI, WC, GL,
    REGHR, REGWAGE, REGRATE, OVTHR, OVTWAGE, OVTRATE, PREMHR, PREMWAGE, PREMRATE,
};
inline constexpr int PayrollMeasureCount = 32;

// Columns 0 to 3 are the quarters, 4 the year.
inline constexpr int YearColumn = 4;
inline constexpr int PayrollColumns = 5;

struct PayrollMeasureInfo {
    const char* stem;  // the field name after its column prefix: "PAYROLL" of "Q1PAYROLL"
    const char* label; // the row's label on the window
    int tab;           // 1 Total Payroll, 2 Federal, 3 State, 4 Hours & Rates
};

const PayrollMeasureInfo& payrollMeasureInfo(PayrollMeasure measure);

struct PayrollOverviewFigures {
    std::array<std::array<Decimal, PayrollColumns>, PayrollMeasureCount> figures{};
    std::array<Decimal, PayrollColumns> otherPay{}; // working sums, not shown

    Decimal& at(PayrollMeasure measure, int column)
    {
        return figures[static_cast<std::size_t>(measure)][static_cast<std::size_t>(column)];
    }
    const Decimal& at(PayrollMeasure measure, int column) const
    {
        return figures[static_cast<std::size_t>(measure)][static_cast<std::size_t>(column)];
    }
};

// The prefix of a column's field names: "Q1" ... "Q4", "YTD".
std::string payrollColumnPrefix(int column);

// The figure named as the window names its control ("Q1PAYROLL", "YTDFUTATAX"); nullptr for a
// name that is none of the 160.
const Decimal* payrollFigure(const PayrollOverviewFigures& figures, std::string_view name);

// The full computation of the year of `today` (the window's opening). A check counts when it was
// paid from the fiscal year's first period (the one after the last fourth quarter before the
// current period's first quarter) to the year's last period, in the quarter its paid period
// names; a paid period missing from the calendar counts in no quarter. Answers the error code
// of a read that failed, 0 when none did.
int computePayrollOverview(data::Session& session, Date today, int currentPeriod, PayrollOverviewFigures& figures);

// The list-total refresh: the year-row figures of hours, federal gross and withholding, social
// security and Medicare become the sums over the listed employees' rows of `year`; every other
// figure keeps its value.
int refreshPayrollListTotals(data::Session& session, const std::vector<std::uint32_t>& listedEmployees, int year,
                             PayrollOverviewFigures& figures);

// The fiscal periods that make up the year starting at `startPeriod` (0: from the first period):
// from the start to the last period before the calendar's quarters begin again after a fourth
// quarter. `last` is 0 when the calendar holds no period at or after the start.
struct FiscalYearSpan {
    int first = 0;
    int last = 0;
    bool holds(int period) const { return period >= first && period <= last; }
};
int fiscalYearSpan(data::Session& session, int startPeriod, FiscalYearSpan& span);

} // namespace corlane::cormisc
