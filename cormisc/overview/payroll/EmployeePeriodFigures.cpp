/*
 * Works out one employee's payroll figures for a year in six columns: month, four quarters and
 * year. State, locality and deduction rows are read first and are filled even when the employee
 * has no year row. With a year row, paid checks and then accruals are added into the quarter
 * columns of burden and fringe, and only after that can deriveCost sum the year and divide by
 * hours. The walks share one pattern: fix a key prefix, read until a nonzero code, then let
 * endOfWalk tell the normal end from a failure.
 */
#include "cormisc/overview/payroll/EmployeePeriodFigures.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payroll/PayrollFiscalPeriods.h"
#include "cormisc/overview/payroll/PayrollYearRows.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace employee_period_figures_detail {

// Running out of rows ends each walk with RecordNotAvailable, which counts as success; another
// code goes back to the caller as a failure.
int endOfWalk(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The periods whose last day lies in `year`.
struct YearPeriods {
    // The starting values 0 and -1 make an empty span, so holds() answers false for every period
    // until one is found.
    int first = 0;
    int last = -1;
    bool holds(int period) const { return period >= first && period <= last; }
};

// The first match finds last below first and sets both; later matches move only last. If periods
// 13 to 24 end in the year, the span becomes 13 to 24. This relies on the periods being walked in
// rising order and on those of one year being adjacent.
YearPeriods periodsOfYear(const PayrollPeriods& periods, int year)
{
    YearPeriods span;
    for (const auto& [period, row] : periods) {
        if (yearOf(row.endDate) != year)
            continue;
        if (span.last < span.first)
            span.first = period;
        span.last = period;
    }
    return span;
}

// The calendar year whose checks the figures count: the earnings year, and for today's year the
// year the current fiscal period ends in.
int checkYear(const PayrollPeriods& periods, int earningsYear, Date today, int currentPeriod)
{
    // When the earnings year and today are both in 2024 but the current period ends in 2025, the
    // checks of 2025 are counted. A current period absent from the calendar falls back to the
    // earnings year.
    const auto current = periods.find(currentPeriod);
    if (earningsYear == yearOf(today) && current != periods.end())
        return yearOf(current->second.endDate);
    return earningsYear;
}

// Puts the month in front, so columns 0 to 3 (the quarters) move to 1 to 4 and column 4 (the year)
// moves to CostYear.
SixColumns withMonth(const Decimal& month, const FiveColumns& columns)
{
    return {month, columns[0], columns[1], columns[2], columns[3], columns[4]};
}

// Hours must not be zero; deriveCost tests this before it calls.
Decimal perHour(const Decimal& amount, const Decimal& hours)
{
    return (amount / hours).roundedTo(2);
}

// Adds each paid check's employer costs to the burden and its union accrual to the fringe. The
// year columns are left alone here, because deriveCost sums them from the quarters.
int addChecks(data::Session& session, std::uint32_t employee, const YearPeriods& year, const PayrollPeriods& periods,
              int monthPeriod, EmployeeCostFigures& cost)
{
    data::Table<data::PRTRANS>& checks = readyTable<data::PRTRANS>(session);
    checks.clear();
    checks.rec().EmployeeID = employee;
    int code = checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1);
    while (code == 0 && (code = checks.tryNext()) == 0) {
        const data::PRTRANS::Record& check = checks.rec();
        if (check.FPPaid == 0)
            continue; // unpaid
        const Decimal burden =
            check.SSEmployer + check.MCEmployer + check.FUTA + check.WorkComp + check.Liability + check.SUTAEmployer;
        const Decimal fringe = check.UnionAccrual;
        // The month is tested before the year and quarter, so a check paid in the current period
        // counts there even when no quarter takes it. The caller passes -1 when the month is not
        // shown.
        if (check.FPPaid == monthPeriod) {
            cost.burden[CostMonth] += burden;
            cost.fringe[CostMonth] += fringe;
        }
        const int quarter = quarterOfPeriod(periods, check.FPPaid);
        // The quarter becomes an array index below. Without the range test, 0 would add to the
        // month column and 5 to the year column.
        if (!year.holds(check.FPPaid) || quarter < 1 || quarter > 4)
            continue;
        cost.burden[static_cast<std::size_t>(quarter)] += burden;
        cost.fringe[static_cast<std::size_t>(quarter)] += fringe;
    }
    return endOfWalk(code);
}

// Both the employee and the year are in the key prefix, so the walk meets only that year's rows.
// The amounts are added on top of what addChecks left, and only in the quarters.
int addAccruals(data::Session& session, std::uint32_t employee, int year, EmployeeCostFigures& cost)
{
    data::Table<data::PRPRIORD>& rows = readyTable<data::PRPRIORD>(session);
    rows.clear();
    rows.rec().EmployeeID = static_cast<std::int32_t>(employee);
    rows.rec().EarningsYear = static_cast<std::int16_t>(year);
    int code = rows.setPrefix(data::PRPRIORD::KeyEmployeeYear, 2);
    while (code == 0 && (code = rows.tryNext()) == 0) {
        const FiveColumns accrued = payroll_year_rows::accrued(rows.rec());
        // Quarter 1 is at index 0 in the accrued columns but at index 1 in the cost columns, hence
        // the shift by one.
        for (std::size_t quarter = 1; quarter <= 4; ++quarter)
            cost.burden[quarter] += accrued[quarter - 1];
    }
    return endOfWalk(code);
}

// Needs the finished quarter sums of burden and fringe. Gross pay and hours come ready-made
// instead: the month from the employee record, the quarters and the year from the year row.
void deriveCost(const data::PREMP::Record& employee, const data::PRPRIOR::Record& year, EmployeeCostFigures& cost)
{
    using namespace payroll_year_rows;
    const SixColumns gross = withMonth(employee.MTDFEDGROSS, federalGross(year));
    const SixColumns regular = withMonth(employee.MTDREGHOURS, regularHours(year));
    const SixColumns overtime = withMonth(employee.MTDOVERTIMEHOURS, overtimeHours(year));
    const SixColumns premium = withMonth(employee.MTDPREMIUMHOURS, premiumHours(year));
    // Summed before the loop, because the loop uses column 5 for the year's total and rates.
    cost.burden[CostYear] = cost.burden[1] + cost.burden[2] + cost.burden[3] + cost.burden[4];
    cost.fringe[CostYear] = cost.fringe[1] + cost.fringe[2] + cost.fringe[3] + cost.fringe[4];
    for (std::size_t column = 0; column < 6; ++column) {
        cost.hours[column] = regular[column] + overtime[column] + premium[column];
        cost.total[column] = gross[column] + cost.burden[column] + cost.fringe[column];
        if (cost.hours[column].isZero())
            continue; // all four rates of the column stay 0
        cost.rate[column] = perHour(gross[column], cost.hours[column]);
        cost.burdenRate[column] = perHour(cost.burden[column], cost.hours[column]);
        cost.fringeRate[column] = perHour(cost.fringe[column], cost.hours[column]);
        // Each rate is rounded by itself, so the parts need not add up to the total rate. With
        // gross 100, burden 10, fringe 10 and 3 hours, the parts are 33.33, 3.33 and 3.33,
        // together 39.99, while 120 / 3 gives 40.00.
        cost.totalRate[column] = perHour(cost.total[column], cost.hours[column]);
    }
}

// Appends one row for each state the employee has in the year, joining the year's amounts with the
// state's name and the month-to-date amounts kept in PREMPS.
int readStates(data::Session& session, std::uint32_t employee, int year, std::vector<EmployeeTaxRow>& rows)
{
    data::Table<data::PRPRIORS>& prior = readyTable<data::PRPRIORS>(session);
    prior.clear();
    prior.rec().EmployeeID = static_cast<std::int32_t>(employee);
    std::vector<data::PRPRIORS::Record> found;
    // Only the employee is fixed in the prefix, as the state stands before the year in the key;
    // the year is therefore tested row by row.
    int code = prior.setPrefix(data::PRPRIORS::KeyEmployeeStateYear, 1);
    while (code == 0 && (code = prior.tryNext()) == 0)
        if (prior.rec().EarningsYear == year)
            found.push_back(prior.rec());
    // A failed walk returns before anything is added to rows, so no partial list comes from it.
    if ((code = endOfWalk(code)) != 0)
        return code;
    data::Table<data::PRSTATE>& names = readyTable<data::PRSTATE>(session);
    data::Table<data::PREMPS>& current = readyTable<data::PREMPS>(session);
    for (const data::PRPRIORS::Record& row : found) {
        names.clear();
        names.rec().StateID = row.STATEID.str();
        // A state without a definition keeps its row with an empty name, and one without a PREMPS
        // row shows a month of 0.
        const bool named = names.tryFetch(data::PRSTATE::KeyStateID) == 0;
        current.clear();
        current.rec().EmployeeID = static_cast<std::int32_t>(employee);
        current.rec().STATEID = row.STATEID.str();
        const bool month = current.tryFetch(data::PREMPS::KeyEmployeeState) == 0;
        rows.push_back({clip(row.STATEID.str()), named ? clip(names.rec().STATENAME.str()) : std::string(),
                        withMonth(month ? Decimal(current.rec().MTDSTATEGROSS) : Decimal(0),
                                  payroll_year_rows::stateGross(row)),
                        withMonth(month ? Decimal(current.rec().MTDSTATETAX) : Decimal(0),
                                  payroll_year_rows::stateTax(row))});
    }
    return 0;
}

// Works as readStates does, with PRPRIORL for the year, PRLOCAL for the name and PREMPL for the
// month.
int readLocalities(data::Session& session, std::uint32_t employee, int year, std::vector<EmployeeTaxRow>& rows)
{
    data::Table<data::PRPRIORL>& prior = readyTable<data::PRPRIORL>(session);
    prior.clear();
    prior.rec().EmployeeID = static_cast<std::int32_t>(employee);
    std::vector<data::PRPRIORL::Record> found;
    int code = prior.setPrefix(data::PRPRIORL::KeyEmployeeLocalityYear, 1);
    while (code == 0 && (code = prior.tryNext()) == 0)
        if (prior.rec().EarningsYear == year)
            found.push_back(prior.rec());
    if ((code = endOfWalk(code)) != 0)
        return code;
    data::Table<data::PRLOCAL>& names = readyTable<data::PRLOCAL>(session);
    data::Table<data::PREMPL>& current = readyTable<data::PREMPL>(session);
    for (const data::PRPRIORL::Record& row : found) {
        names.clear();
        names.rec().LocalID = row.LOCALITYID.str();
        // As with states, a failed look-up leaves the name empty or the month at 0 and never drops
        // the row.
        const bool named = names.tryFetch(data::PRLOCAL::KeyLocalID) == 0;
        current.clear();
        current.rec().EmployeeID = static_cast<std::int32_t>(employee);
        current.rec().LOCALITYID = row.LOCALITYID.str();
        const bool month = current.tryFetch(data::PREMPL::KeyEmployeeLocality) == 0;
        rows.push_back({clip(row.LOCALITYID.str()), named ? clip(names.rec().Description.str()) : std::string(),
                        withMonth(month ? Decimal(current.rec().MTDLOCALGROSS) : Decimal(0),
                                  payroll_year_rows::localGross(row)),
                        withMonth(month ? Decimal(current.rec().MTDLOCALTAX) : Decimal(0),
                                  payroll_year_rows::localTax(row))});
    }
    return 0;
}

// Follows the same two passes as the state rows, but the definition also decides which amounts are
// shown: an accrual takes the accrued columns, a deduction the deducted ones.
int readDeductions(data::Session& session, std::uint32_t employee, int year, std::vector<EmployeeDeductionRow>& rows)
{
    data::Table<data::PRPRIORD>& prior = readyTable<data::PRPRIORD>(session);
    prior.clear();
    prior.rec().EmployeeID = static_cast<std::int32_t>(employee);
    std::vector<data::PRPRIORD::Record> found;
    int code = prior.setPrefix(data::PRPRIORD::KeyEmployeeDedYear, 1);
    while (code == 0 && (code = prior.tryNext()) == 0)
        if (prior.rec().EarningsYear == year)
            found.push_back(prior.rec());
    if ((code = endOfWalk(code)) != 0)
        return code;
    data::Table<data::PRDED>& definitions = readyTable<data::PRDED>(session);
    data::Table<data::PREMPD>& current = readyTable<data::PREMPD>(session);
    for (const data::PRPRIORD::Record& row : found) {
        // The number is converted once to the unsigned 16-bit form and then serves as the key for
        // both look-ups.
        const auto number = static_cast<std::uint16_t>(Decimal(row.DEDNUMBER).toInt());
        definitions.clear();
        definitions.rec().DedNumber = number;
        const bool defined = definitions.tryFetch(data::PRDED::KeyDedNumber) == 0;
        // The definition's buffer is consulted only after a successful fetch. A number without a
        // definition is therefore listed as "D" with an empty description.
        const bool accrual = defined && definitions.rec().IsAccrual != 0;
        current.clear();
        current.rec().EmployeeID = static_cast<std::int32_t>(employee);
        current.rec().DedNumber = number;
        const bool month = current.tryFetch(data::PREMPD::KeyEmployeeDed) == 0;
        rows.push_back({accrual ? "A" : "D", defined ? clip(definitions.rec().DESCRIPTION.str()) : std::string(),
                        month ? Decimal(current.rec().MONTH) : Decimal(0),
                        accrual ? payroll_year_rows::accrued(row) : payroll_year_rows::deducted(row)});
    }
    return 0;
}

} // namespace employee_period_figures_detail

int computeEmployeePeriodFigures(data::Session& session, const data::PREMP::Record& employee, int earningsYear,
                                 Date today, int currentPeriod, EmployeePeriodFigures& figures)
{
    using namespace employee_period_figures_detail;
    // Starting from a fresh value keeps rows and sums of an earlier call from being added to.
    // After an error code the figures may be partly filled and should not be shown.
    figures = EmployeePeriodFigures();
    const std::uint32_t id = employee.EmployeeID;
    int code = readStates(session, id, earningsYear, figures.states);
    if (code == 0)
        code = readLocalities(session, id, earningsYear, figures.localities);
    if (code == 0)
        code = readDeductions(session, id, earningsYear, figures.deductions);
    if (code != 0)
        return code;
    data::Table<data::PRPRIOR>& prior = readyTable<data::PRPRIOR>(session);
    prior.clear();
    prior.rec().EmployeeID = static_cast<std::int32_t>(id);
    prior.rec().EarningsYear = static_cast<std::int16_t>(earningsYear);
    if (prior.tryFetch(data::PRPRIOR::KeyEmployeeYear) != 0)
        return 0; // no year row: every figure 0, the month groups hidden
    // From here on the year row exists. Its absence is not an error, and the lists read above stay
    // in the figures.
    figures.hasYearRow = true;
    figures.year = prior.rec();
    figures.monthShown = earningsYear == yearOf(today);
    PayrollPeriods periods;
    if ((code = readPayrollPeriods(session, periods)) != 0)
        return code;
    // The span of periods follows the check year, which can differ from the earnings year, whereas
    // the accruals below are read by the earnings year itself.
    const YearPeriods year = periodsOfYear(periods, checkYear(periods, earningsYear, today, currentPeriod));
    const int monthPeriod = figures.monthShown ? currentPeriod : -1;
    if ((code = addChecks(session, id, year, periods, monthPeriod, figures.cost)) != 0 ||
        (code = addAccruals(session, id, earningsYear, figures.cost)) != 0)
        return code;
    // Comes last, as both additions above must be complete before sums and rates are taken.
    deriveCost(employee, figures.year, figures.cost);
    return 0;
}

} // namespace corlane::cormisc
