/*
 * Computes the payroll overview's measures in stages: the fiscal periods, the employer fringes and
 * the employee ids are read, the employees' year and state rows and then the checks are added into
 * one PayrollOverviewFigures, and a last step derives totals and rates from those sums. Year rows
 * follow the calendar year of the date given, checks follow the span of fiscal periods. A check
 * counts only for an employee with a year row, so the year rows have to be read before the checks.
 * The list refresh reuses the year-row readers but replaces seven measures and derives nothing.
 */
#include "cormisc/overview/payroll/PayrollOverviewFigures.h"

#include "cordata/ErrorCodes.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/overview/company/OverviewPayrollEquipmentGraphs.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payroll/PayrollFiscalPeriods.h"
#include "cormisc/overview/payroll/PayrollYearRows.h"
#include "runtime/Strings.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace corlane::cormisc {

namespace payroll_overview_figures_detail {

using M = PayrollMeasure;

// Indexed by the enum's value, so the rows must stand in the order of PayrollMeasure. A row too
// many does not compile, but a row too few does and leaves a null stem at the end for
// payrollFigure to compare against. Labels repeat, so only the stem identifies a measure.
constexpr std::array<PayrollMeasureInfo, PayrollMeasureCount> Measures{{
    {"PAYROLL", "Total Gross Pay", 1},
    {"HOURS", "Total Hours", 1},
    {"RATE", "Average Rate / Hour", 1},
    {"BURDEN", "Total Burden Amount", 1},
    {"BURDENRATE", "Average Burden / Hour", 1},
    {"FRINGE", "Total Fringes", 1},
    {"FRINGERATE", "Average Fringe / Hour", 1},
    {"TOTAL", "Total Cost of Payroll", 1},
    {"TOTALRATE", "Average Rate / Hour", 1},
    {"FEDWAGE", "Federal Wages", 2},
    {"FEDTAX", "Federal Withholding Tax", 2},
    {"SSWAGE", "Social Security Wages", 2},
    {"SSTAX", "Social Security Tax", 2},
    {"MCWAGE", "Medicare Wages", 2},
    {"MCTAX", "Medicare Tax", 2},
    {"FUTAWAGE", "FUTA Wages", 2},
    {"FUTATAX", "FUTA Tax", 2},
    {"STATEWAGE", "State Gross Wages", 3},
    {"STATETAX", "State Withholding Tax", 3},
    {"SUTA", "SUTA Tax", 3},
    {"SDI", "State Disability (SDI)", 3},
    {"WC", "Workers Compensation", 3},
    {"GL", "General Liability", 3},
    {"REGHR", "Regular Hours", 4},
    {"REGWAGE", "Regular Wages", 4},
    {"REGRATE", "Average Rate", 4},
    {"OVTHR", "Overtime Hours", 4},
    {"OVTWAGE", "Overtime Wages", 4},
    {"OVTRATE", "Average Rate", 4},
    {"PREMHR", "Premium Hours", 4},
    {"PREMWAGE", "Premium Wages", 4},
    {"PREMRATE", "Average Rate", 4},
}};

// Running out of rows is the normal end of a walk and becomes 0; a different code is a failure and
// passes through unchanged.
int endOfWalk(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// Adds to what is already there, so one call per row builds a sum over employees. With `columns`
// at 4 the year column stays as it was.
void addColumns(PayrollOverviewFigures& figures, M measure, const FiveColumns& values, int columns = PayrollColumns)
{
    for (int column = 0; column < columns; ++column)
        figures.at(measure, column) += values[static_cast<std::size_t>(column)];
}

// The employee's year row into the table's buffer; false when the employee has none.
bool fetchYearRow(data::Session& session, std::uint32_t employee, int year)
{
    // The buffer is reached again through session.rec by the callers, so they have to use the row
    // before the next PRPRIOR fetch replaces it.
    data::Table<data::PRPRIOR>& prior = readyTable<data::PRPRIOR>(session);
    prior.clear();
    prior.rec().EmployeeID = static_cast<std::int32_t>(employee);
    prior.rec().EarningsYear = static_cast<std::int16_t>(year);
    return prior.tryFetch(data::PRPRIOR::KeyEmployeeYear) == 0;
}

// FEDWAGE, FEDTAX and otherPay keep the row's own year field in the year column. The hours, SSTAX
// and MCTAX get their year from the quarters in deriveFigures.
void addYearRow(PayrollOverviewFigures& figures, const data::PRPRIOR::Record& row)
{
    using namespace payroll_year_rows;
    // The hours' year fields are not read: the year's hours are the sum of the quarters.
    addColumns(figures, M::REGHR, regularHours(row), 4);
    addColumns(figures, M::OVTHR, overtimeHours(row), 4);
    addColumns(figures, M::PREMHR, premiumHours(row), 4);
    addColumns(figures, M::FEDWAGE, federalGross(row));
    addColumns(figures, M::FEDTAX, federalTax(row));
    // The row supplies one part of SSTAX and MCTAX, and addCheck adds the employer's part by
    // quarter. The year value added here is later replaced by the sum of the quarters, which holds
    // both parts: 62.00 from the row and 62.00 from checks make 124.00.
    addColumns(figures, M::SSTAX, socialSecurity(row));
    addColumns(figures, M::MCTAX, medicare(row));
    for (int column = 0; column < PayrollColumns; ++column)
        figures.otherPay[static_cast<std::size_t>(column)] += otherPay(row)[static_cast<std::size_t>(column)];
}

// Works in two passes: the state ids are collected from PREMPS, then each is looked up in PRPRIORS
// for the year. An employee without states adds nothing and answers 0. STATEWAGE and STATETAX keep
// the rows' own year figure, while SDI's year is summed from its quarters later.
int addStateRows(data::Session& session, std::uint32_t employee, int year, PayrollOverviewFigures& figures)
{
    static constexpr std::array<int, 1> StateFields = {data::PREMPS::F::STATEID};
    data::Table<data::PREMPS>& states = readyTable<data::PREMPS>(session);
    states.clear();
    states.rec().EmployeeID = static_cast<std::int32_t>(employee);
    std::vector<std::string> ids;
    // One key column is fixed, which keeps the walk within this employee. The walk is narrowed to
    // STATEID, so the loop must not use another field of the row.
    int code = states.setPrefix(data::PREMPS::KeyEmployeeID, 1);
    if (code == 0)
        code = states.narrowWalk(StateFields);
    while (code == 0 && (code = states.tryNext()) == 0)
        ids.push_back(states.rec().STATEID.str());
    if ((code = endOfWalk(code)) != 0)
        return code;
    data::Table<data::PRPRIORS>& prior = readyTable<data::PRPRIORS>(session);
    for (const std::string& state : ids) {
        prior.clear();
        prior.rec().EmployeeID = static_cast<std::int32_t>(employee);
        prior.rec().STATEID = state;
        prior.rec().EarningsYear = static_cast<std::int16_t>(year);
        if (prior.tryFetch(data::PRPRIORS::KeyEmployeeStateYear) != 0)
            continue; // a state without a row adds nothing
        addColumns(figures, M::STATEWAGE, payroll_year_rows::stateGross(prior.rec()));
        addColumns(figures, M::STATETAX, payroll_year_rows::stateTax(prior.rec()));
        addColumns(figures, M::SDI, payroll_year_rows::stateDisability(prior.rec()));
    }
    return 0;
}

// The employer-paid union fringes of every check, read in one pass over the fringe lines rather
// than a read per check.
using CheckFringes = std::unordered_map<std::uint32_t, Decimal>;

// Sums per check over the whole table, whatever employee or year the check belongs to; addChecks
// picks the entries it needs. Two employer lines of 30.00 and 12.50 on one check give an entry of
// 42.50, and a check without employer lines has no entry.
int readEmployerFringes(data::Session& session, CheckFringes& fringes)
{
    using F = data::PRUNTRAN::F;
    static constexpr std::array<int, 3> FringeFields = {F::TransID, F::Amount, F::PaidBy};
    fringes.clear();
    data::Table<data::PRUNTRAN>& lines = readyTable<data::PRUNTRAN>(session);
    int code = lines.setStored();
    if (code == 0)
        code = lines.narrowWalk(FringeFields);
    while (code == 0 && (code = lines.tryNext()) == 0)
        if (clip(lines.rec().PaidBy.str()) == "Employer")
            fringes[static_cast<std::uint32_t>(lines.rec().TransID)] += lines.rec().Amount;
    return endOfWalk(code);
}

// The fields of a check that addChecks reads: the walk reads no other column of the wide row.
constexpr std::array<int, 15> CheckFields = {
    data::PRTRANS::F::TransID,      data::PRTRANS::F::FPPaid,        data::PRTRANS::F::RegularPay,
    data::PRTRANS::F::OvertimePay,  data::PRTRANS::F::PremiumPay,    data::PRTRANS::F::SSEmployer,
    data::PRTRANS::F::MCEmployer,   data::PRTRANS::F::FUTA,          data::PRTRANS::F::SUTAEmployer,
    data::PRTRANS::F::WorkComp,     data::PRTRANS::F::Liability,     data::PRTRANS::F::SSWages,
    data::PRTRANS::F::MedicareWages, data::PRTRANS::F::FUTAWages,    data::PRTRANS::F::EmployeeID};

// Books one check into a single quarter column, 0 to 3. The year column is left to deriveFigures.
void addCheck(const data::PRTRANS::Record& check, int column, PayrollOverviewFigures& figures)
{
    figures.at(M::REGWAGE, column) += check.RegularPay;
    figures.at(M::OVTWAGE, column) += check.OvertimePay;
    figures.at(M::PREMWAGE, column) += check.PremiumPay;
    // Burden is the sum of the six employer amounts, each of which is also added to a row of its
    // own below. Amounts of 62.00, 14.50, 6.00, 27.00, 40.00 and 10.00 give a burden of 159.50.
    figures.at(M::BURDEN, column) +=
        check.SSEmployer + check.MCEmployer + check.FUTA + check.SUTAEmployer + check.WorkComp + check.Liability;
    figures.at(M::SSWAGE, column) += check.SSWages;
    figures.at(M::SSTAX, column) += check.SSEmployer;
    figures.at(M::MCWAGE, column) += check.MedicareWages;
    figures.at(M::MCTAX, column) += check.MCEmployer;
    figures.at(M::FUTAWAGE, column) += check.FUTAWages;
    figures.at(M::FUTATAX, column) += check.FUTA;
    figures.at(M::SUTA, column) += check.SUTAEmployer;
    figures.at(M::WC, column) += check.WorkComp;
    figures.at(M::GL, column) += check.Liability;
}

// The checks of the employees counted, in one pass over the checks in stored order (the sums do
// not depend on the order) rather than a walk of the employee key, with a table lookup per
// check, for each employee.
int addChecks(data::Session& session, const std::unordered_set<std::uint32_t>& counted, const FiscalYearSpan& year,
              const PayrollPeriods& periods, const CheckFringes& fringes, PayrollOverviewFigures& figures)
{
    data::Table<data::PRTRANS>& checks = readyTable<data::PRTRANS>(session);
    checks.clear();
    int code = checks.setStored();
    // A field newly used in addCheck or in this loop must also be added to CheckFields, since the
    // walk reads nothing else.
    if (code == 0)
        code = checks.narrowWalk(CheckFields);
    while (code == 0 && (code = checks.tryNext()) == 0) {
        if (counted.count(checks.rec().EmployeeID) == 0)
            continue; // an employee without the year's row adds nothing, not even burden
        // The span test keeps out checks of other fiscal years. The quarter test also guards the
        // index below, because quarter - 1 must be a column from 0 to 3.
        const int quarter = quarterOfPeriod(periods, checks.rec().FPPaid);
        if (!year.holds(checks.rec().FPPaid) || quarter < 1 || quarter > 4)
            continue; // neither the check nor its fringe lines count
        addCheck(checks.rec(), quarter - 1, figures);
        // Looked up with find because most maps of this kind have gaps: a check without employer
        // fringes has no entry and adds nothing.
        if (const auto fringe = fringes.find(checks.rec().TransID); fringe != fringes.end())
            figures.at(M::FRINGE, quarter - 1) += fringe->second;
    }
    return endOfWalk(code);
}

// Overwrites the year column instead of adding to it, so a year value put there earlier does not
// count twice.
void sumQuartersIntoYear(PayrollOverviewFigures& figures, M measure)
{
    Decimal year;
    for (int column = 0; column < 4; ++column)
        year += figures.at(measure, column);
    figures.at(measure, YearColumn) = year;
}

// Zero hours give a rate of zero, which avoids the division. Other results are rounded to two
// places: 1000.00 over 48 hours gives 20.83.
Decimal perHour(const Decimal& amount, const Decimal& hours)
{
    return hours.isZero() ? Decimal(0) : (amount / hours).roundedTo(2);
}

// Must run once all rows and checks are in, and in this order: year sums first, then gross pay,
// total and hours, then the rates that divide them.
void deriveFigures(PayrollOverviewFigures& figures)
{
    // FEDWAGE, FEDTAX, STATEWAGE and STATETAX are absent because their year column already holds
    // the year rows' own figure.
    for (M measure : {M::FRINGE, M::BURDEN, M::SSWAGE, M::SSTAX, M::MCWAGE, M::MCTAX, M::FUTAWAGE, M::FUTATAX,
                      M::SUTA, M::WC, M::GL, M::SDI, M::REGHR, M::OVTHR, M::PREMHR, M::REGWAGE, M::OVTWAGE,
                      M::PREMWAGE})
        sumQuartersIntoYear(figures, measure);
    for (int column = 0; column < PayrollColumns; ++column) {
        auto at = [&](M measure) -> Decimal& { return figures.at(measure, column); };
        // Gross pay is the federal gross plus the other pay gathered in the working sums, taken
        // column by column, the year included.
        at(M::PAYROLL) = at(M::FEDWAGE) + figures.otherPay[static_cast<std::size_t>(column)];
        at(M::TOTAL) = at(M::PAYROLL) + at(M::BURDEN);
        at(M::HOURS) = at(M::REGHR) + at(M::OVTHR) + at(M::PREMHR);
        // The year's rate divides the year's sums and does not average the quarters' rates. With
        // 1000.00 over 50 hours and 3000.00 over 100 hours, the quarters show 20.00 and 30.00 and
        // the year 26.67.
        at(M::RATE) = perHour(at(M::PAYROLL), at(M::HOURS));
        at(M::BURDENRATE) = perHour(at(M::BURDEN), at(M::HOURS));
        at(M::FRINGERATE) = perHour(at(M::FRINGE), at(M::HOURS));
        at(M::TOTALRATE) = perHour(at(M::TOTAL), at(M::HOURS));
        // The wages here come from the checks and the hours from the year rows.
        at(M::REGRATE) = perHour(at(M::REGWAGE), at(M::REGHR));
        at(M::OVTRATE) = perHour(at(M::OVTWAGE), at(M::OVTHR));
        at(M::PREMRATE) = perHour(at(M::PREMWAGE), at(M::PREMHR));
    }
}

} // namespace payroll_overview_figures_detail

const PayrollMeasureInfo& payrollMeasureInfo(PayrollMeasure measure)
{
    return payroll_overview_figures_detail::Measures[static_cast<std::size_t>(measure)];
}

std::string payrollColumnPrefix(int column)
{
    return column == YearColumn ? "YTD" : "Q" + std::to_string(column + 1);
}

// Splits the name into column prefix and stem. The stem is cut off only after the prefix has
// matched, so substr never starts past the end of a short name. The pointer leads into `figures`
// and is valid as long as that object lives.
const Decimal* payrollFigure(const PayrollOverviewFigures& figures, std::string_view name)
{
    for (int column = 0; column < PayrollColumns; ++column) {
        const std::string prefix = payrollColumnPrefix(column);
        if (name.substr(0, prefix.size()) != prefix)
            continue;
        for (int measure = 0; measure < PayrollMeasureCount; ++measure)
            if (name.substr(prefix.size()) == payroll_overview_figures_detail::Measures[static_cast<std::size_t>(measure)].stem)
                return &figures.at(static_cast<PayrollMeasure>(measure), column);
    }
    return nullptr;
}

// Relies on the periods coming in ascending order. With a start of 13, fourth-quarter periods 22
// to 24 and period 25 back in quarter 1, the span is 13 to 24. On a failed read `span` is left
// untouched.
int fiscalYearSpan(data::Session& session, int startPeriod, FiscalYearSpan& span)
{
    PayrollPeriods periods;
    if (const int code = readPayrollPeriods(session, periods); code != 0)
        return code;
    span = FiscalYearSpan{startPeriod, 0};
    bool fourthQuarterSeen = false;
    for (const auto& [period, row] : periods) {
        if (period < startPeriod)
            continue;
        // A change of quarter ends the year only after a fourth quarter was seen; the steps from
        // quarter 1 to 4 must not stop the walk.
        if (fourthQuarterSeen && row.quarter != 4)
            break; // the next year's first period
        fourthQuarterSeen = fourthQuarterSeen || row.quarter == 4;
        span.last = period;
    }
    return 0;
}

// The figures are reset first and filled as the reads go on, so after a nonzero answer they are
// incomplete and the derived rows have not been computed.
int computePayrollOverview(data::Session& session, Date today, int currentPeriod, PayrollOverviewFigures& figures)
{
    using namespace payroll_overview_figures_detail;
    figures = PayrollOverviewFigures();
    // Every read of the pass sees the company as of one moment.
    const data::ReadRun reads(session);
    const int year = yearOf(today);
    FiscalYearSpan span;
    PayrollPeriods periods;
    CheckFringes fringes;
    int code = fiscalYearSpan(session, fiscalYearStartPeriod(session, currentPeriod), span);
    if (code == 0)
        code = readPayrollPeriods(session, periods);
    if (code == 0)
        code = readEmployerFringes(session, fringes);
    if (code != 0)
        return code;
    static constexpr std::array<int, 1> EmployeeFields = {data::PREMP::F::EmployeeID};
    data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
    std::vector<std::uint32_t> ids;
    code = employees.setStored();
    if (code == 0)
        code = employees.narrowWalk(EmployeeFields);
    // The ids are collected before the work per employee starts, so the walk is finished when the
    // other tables are read.
    while (code == 0 && (code = employees.tryNext()) == 0)
        ids.push_back(employees.rec().EmployeeID);
    if ((code = endOfWalk(code)) != 0)
        return code;
    std::unordered_set<std::uint32_t> counted;
    for (std::uint32_t employee : ids) {
        if (!fetchYearRow(session, employee, year))
            continue; // an employee without the year's row adds nothing, not even burden
        addYearRow(figures, session.rec<data::PRPRIOR>());
        if ((code = addStateRows(session, employee, year, figures)) != 0)
            return code;
        // Reached only by employees whose year row was found and whose state rows were read;
        // addChecks tests each check against this set.
        counted.insert(employee);
    }
    if ((code = addChecks(session, counted, span, periods, fringes, figures)) != 0)
        return code;
    deriveFigures(figures);
    return 0;
}

// An empty list leaves the seven measures at zero, and an id listed twice is added twice. Totals
// and rates built on these measures are not derived again.
int refreshPayrollListTotals(data::Session& session, const std::vector<std::uint32_t>& listedEmployees, int year,
                             PayrollOverviewFigures& figures)
{
    using namespace payroll_overview_figures_detail;
    using namespace payroll_year_rows;
    struct Refreshed {
        M measure;
        FiveColumns (*read)(const data::PRPRIOR::Record&);
    };
    // Pairs each measure with its reader, so the clearing and the adding below cover the same
    // measures.
    const Refreshed refreshed[] = {{M::REGHR, regularHours},  {M::OVTHR, overtimeHours}, {M::PREMHR, premiumHours},
                                   {M::FEDWAGE, federalGross}, {M::FEDTAX, federalTax},   {M::SSTAX, socialSecurity},
                                   {M::MCTAX, medicare}};
    // Cleared before adding, or a second refresh would pile onto the first.
    for (const Refreshed& figure : refreshed)
        figures.figures[static_cast<std::size_t>(figure.measure)] = {};
    for (std::uint32_t employee : listedEmployees) {
        if (!fetchYearRow(session, employee, year))
            continue;
        // All five columns are added, so the year column is the sum of the rows' own year fields,
        // for the hours too.
        for (const Refreshed& figure : refreshed)
            addColumns(figures, figure.measure, figure.read(session.rec<data::PRPRIOR>()));
    }
    return 0;
}

} // namespace corlane::cormisc
