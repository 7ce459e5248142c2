/*
 * Sets the payroll figures stored for an employee's year beside the sums of that year's checks,
 * federally and by state, and lists the checks and their detail lines. The public queries first
 * ask whether the current user may see this employee's pay, apart from the one that only looks up
 * fiscal periods. The comparisons fill five entries, the year at index 0 and the quarters at 1 to
 * 4, with stored figures and check sums read independently of each other. Rows are read through
 * the session's table buffers, whose key fields are set before a fetch or a prefix walk.
 */
#include "cormisc/utilities/recalculation/PayrollComparison.h"

#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/CurrentUser.h"
#include "runtime/Dates.h"

namespace corlane::cormisc {

namespace {

// The stored user-supplied figure of each column: its field is the period's prefix, this name
// and "USER" (YTDFEDGROSSUSER, Q1FEDGROSSUSER ...).
constexpr std::array<const char*, FederalColumns> StoredFigures = {
    "REGHOURS", "OVERTIMEHOURS", "PREMIUMHOURS", "FEDGROSS", "OTHERPAY", "FEDERAL", "SOCIALSECURITY", "MEDICARE"};
// The index is the period: 0 for the year, 1 to 4 for the quarters. The labels below follow the
// same order, and the sums use the quarter number directly as an index.
constexpr std::array<const char*, 5> PeriodPrefixes = {"YTD", "Q1", "Q2", "Q3", "Q4"};
constexpr std::array<const char*, 5> PeriodLabels = {"Year to Date", "1st Quarter", "2nd Quarter", "3rd Quarter",
                                                     "4th Quarter"};

// The order must match StoredFigures, since a column's index is all that ties a check's amount to
// its stored figure; NONTAXPAY, for example, is set against OTHERPAY.
std::array<Decimal, FederalColumns> checkFigures(const data::PRTRANS::Record& check)
{
    return {check.REGHOURS, check.OVTHOURS, check.PREMIUMHOURS, check.GROSSPAY,
            check.NONTAXPAY, check.FEDERAL,  check.SSWITHHELD,   check.MCWITHHELD};
}

void readStoredFigures(data::Session& session, std::uint32_t employee, int year, std::vector<FederalComparison>& entries)
{
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    priors.clear();
    priors.rec().EmployeeID = static_cast<std::int32_t>(employee);
    priors.rec().EarningsYear = static_cast<std::int16_t>(year);
    if (priors.tryFetch(data::PRPRIOR::KeyEmployeeYear) != 0)
        return; // a missing row counts as zeros
    const data::TableDef& def = priors.def();
    for (std::size_t period = 0; period < entries.size(); ++period)
        for (std::size_t column = 0; column < FederalColumns; ++column) {
            // Period 2 and column 3 give "Q2FEDGROSSUSER". A name the table does not have leaves
            // that figure as it was.
            const int field = def.fieldIndex(std::string(PeriodPrefixes[period]) + StoredFigures[column] + "USER");
            if (field >= 0)
                entries[period].stored[column] =
                    data::toDecimal(data::readField(def.fields[static_cast<std::size_t>(field)], &priors.rec()));
        }
}

void sumChecks(data::Session& session, std::uint32_t employee, int year, std::vector<FederalComparison>& entries)
{
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().EmployeeID = employee;
    // Holds the walk to the first part of the key, the employee; the year is sorted out row by row
    // below.
    checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1);
    while (checks.next() == 0) {
        const Date paid = checks.rec().CHECKDATE;
        if (yearOf(paid) != year)
            continue; // the check date decides the year, not the pay period's end
        // Whole-number division gives the quarter: March is (3 + 2) / 3 = 1, April (4 + 2) / 3 = 2
        // and December (12 + 2) / 3 = 4.
        const auto quarter = static_cast<std::size_t>((monthOf(paid) + 2) / 3);
        const std::array<Decimal, FederalColumns> figures = checkFigures(checks.rec());
        for (std::size_t column = 0; column < FederalColumns; ++column) {
            // Each check of the year counts twice, once in the year's entry and once in its
            // quarter's.
            entries[0].transactions[column] += figures[column];
            entries[quarter].transactions[column] += figures[column];
        }
    }
}

constexpr std::array<const char*, 5> StatePeriodPrefixes = {"YTD", "Q1", "Q2", "Q3", "Q4"};

Decimal storedFigure(const data::TableDef& def, const void* record, const std::string& name)
{
    // A field the table does not have counts as 0, so the callers can build names without checking
    // them.
    const int field = def.fieldIndex(name);
    return field < 0 ? Decimal(0) : data::toDecimal(data::readField(def.fields[static_cast<std::size_t>(field)], record));
}

// For one state, both gross and tax come from its PRPRIORS rows. For "All", the tax is summed over
// the rows of all states, but the gross is the federal gross of the PRPRIOR row; if that row is
// missing, the gross stays 0 while the tax remains.
void readStoredStateFigures(data::Session& session, std::uint32_t employee, int year, const std::string& state,
                            std::vector<StateComparison>& entries)
{
    data::Table<data::PRPRIORS>& states = session.access<data::PRPRIORS>();
    states.clear();
    states.rec().EmployeeID = static_cast<decltype(states.rec().EmployeeID)>(employee);
    states.rec().EarningsYear = static_cast<std::int16_t>(year);
    // Two key parts, employee and year, so the walk meets the rows of each state in that year.
    states.setPrefix(data::PRPRIORS::KeyEmployeeYear, 2);
    while (states.next() == 0) {
        const bool all = state == "All";
        if (!all && std::string(states.rec().STATEID.clip()) != state)
            continue;
        for (std::size_t period = 0; period < entries.size(); ++period) {
            const std::string prefix = StatePeriodPrefixes[period];
            entries[period].storedTax += storedFigure(states.def(), &states.rec(), prefix + "STATETAXUSER");
            if (!all)
                entries[period].storedGross += storedFigure(states.def(), &states.rec(), prefix + "STATEGROSSUSER");
        }
    }
    if (state != "All")
        return;
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    priors.clear();
    priors.rec().EmployeeID = static_cast<std::int32_t>(employee);
    priors.rec().EarningsYear = static_cast<std::int16_t>(year);
    if (priors.tryFetch(data::PRPRIOR::KeyEmployeeYear) != 0)
        return;
    for (std::size_t period = 0; period < entries.size(); ++period)
        entries[period].storedGross =
            storedFigure(priors.def(), &priors.rec(), std::string(StatePeriodPrefixes[period]) + "FEDGROSSUSER");
}

// The gross and tax of one check that belong to the state.
std::pair<Decimal, Decimal> checkInState(data::Session& session, const data::PRTRANS::Record& check,
                                         const std::string& state)
{
    const std::pair<Decimal, Decimal> whole{check.GROSSPAY, check.State};
    if (state == "All")
        return whole;
    data::Table<data::PRDETAIL>& details = session.access<data::PRDETAIL>();
    details.clear();
    details.rec().TransID = check.TransID;
    details.setPrefix(data::PRDETAIL::KeyTransID, 1);
    // If no detail line names another state, the check's own gross and tax are used rather than
    // the sum of its lines; this includes a check without lines. With lines of 600 in the state
    // asked for and 400 in another, the gross is 600 and the tax is the withholding on the
    // matching lines.
    bool allInState = true;
    std::pair<Decimal, Decimal> ofState;
    while (details.next() == 0) {
        if (std::string(details.rec().State.clip()) != state) {
            allInState = false;
            continue;
        }
        ofState.first += details.rec().AMOUNT;
        ofState.second += details.rec().StateWithholdingAmount;
    }
    return allInState ? whole : ofState;
}

} // namespace

// The five labelled entries come back in every case. When the user lacks the right or a table
// cannot be opened, their figures are simply left unfilled, so a caller that must tell this from
// real zeros has to ask mayComparePayroll itself.
std::vector<StateComparison> compareStateTotals(data::Session& session, std::uint32_t employee, int year,
                                                const std::string& state)
{
    std::vector<StateComparison> entries(PeriodLabels.size());
    for (std::size_t period = 0; period < entries.size(); ++period)
        entries[period].period = PeriodLabels[period];
    if (!mayComparePayroll(session, employee))
        return entries;
    for (const data::TableDef* table : {&data::PRPRIOR::def(), &data::PRPRIORS::def(), &data::PRTRANS::def(),
                                        &data::PRDETAIL::def()})
        if (session.manager(*table).open() != 0)
            return entries;
    readStoredStateFigures(session, employee, year, state, entries);
    // The year's checks are copied out first, so the walk over PRTRANS is finished before the
    // detail lines of each check are read.
    std::vector<data::PRTRANS::Record> checks;
    data::Table<data::PRTRANS>& rows = session.access<data::PRTRANS>();
    rows.clear();
    rows.rec().EmployeeID = employee;
    rows.setPrefix(data::PRTRANS::KeyEmployeeID, 1);
    while (rows.next() == 0)
        if (yearOf(rows.rec().CHECKDATE) == year)
            checks.push_back(rows.rec());
    for (const data::PRTRANS::Record& check : checks) {
        const auto [gross, tax] = checkInState(session, check, state);
        const auto quarter = static_cast<std::size_t>((monthOf(check.CHECKDATE) + 2) / 3);
        // Index 0 is the year, so each check goes into the year and into its quarter.
        for (const std::size_t period : {std::size_t{0}, quarter}) {
            entries[period].transactionGross += gross;
            entries[period].transactionTax += tax;
        }
    }
    return entries;
}

// Needs the payroll right and, for an employee marked as an executive, the executive right as
// well. A user who cannot be read or an employee table that cannot be opened means no.
bool mayComparePayroll(data::Session& session, std::uint32_t employee)
{
    if (ReadCurrentUser(session) != 0)
        return false;
    // Copied from the buffer that ReadCurrentUser has filled; it must therefore be read after that
    // call.
    const data::USERFILE::Record user = session.access<data::USERFILE>().rec();
    if (user.ViewPayroll == 0)
        return false;
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.open() != 0)
        return false;
    employees.clear();
    employees.rec().EmployeeID = employee;
    const bool executive = employees.tryFetch(data::PREMP::KeyEmployeeID) == 0 && employees.rec().Executive != 0;
    return !executive || RightWithAccess(user.ViewPayroll, user.PRExecutive);
}

// Answers with the five labelled entries even when access is refused or a table does not open, as
// compareStateTotals does.
std::vector<FederalComparison> compareFederalTotals(data::Session& session, std::uint32_t employee, int year)
{
    std::vector<FederalComparison> entries(PeriodLabels.size());
    for (std::size_t period = 0; period < entries.size(); ++period)
        entries[period].period = PeriodLabels[period];
    if (!mayComparePayroll(session, employee))
        return entries;
    if (session.access<data::PRPRIOR>().open() != 0 || session.access<data::PRTRANS>().open() != 0)
        return entries;
    readStoredFigures(session, employee, year, entries);
    sumChecks(session, employee, year, entries);
    return entries;
}

// Finds the first fiscal period that starts in the calendar year and the last from there on that
// ends in it. A period running from 15 December to 14 January starts in the old year, so it is not
// the new year's start; nor does it become the old year's end if an earlier period already is.
YearPeriods findYearPeriods(data::Session& session, int year)
{
    YearPeriods periods;
    data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
    if (calendar.open() != 0)
        return periods;
    calendar.clear();
    calendar.setFirst(data::GLFISCAL::KeyFiscalPeriodUp);
    while (calendar.next() == 0) {
        const data::GLFISCAL::Record& period = calendar.rec();
        // Leaving here relies on start dates rising along with the period key.
        if (yearOf(period.StartDate) > year)
            break;
        // 0 stands for not found yet, so the first match stays, while the end below is overwritten
        // by each later match.
        if (periods.start == 0 && yearOf(period.StartDate) == year)
            periods.start = period.FiscalPeriod;
        if (periods.start != 0 && yearOf(period.EndDate) == year)
            periods.end = period.FiscalPeriod;
    }
    // Happens when the only period starting in the year ends after it; the range is then that one
    // period.
    if (periods.start != 0 && periods.end == 0)
        periods.end = periods.start;
    return periods;
}

// Picks checks by the fiscal period they were paid in, not by check date as the comparisons do, so
// its rows need not add up to their sums where fiscal periods cross the calendar year.
std::vector<PayPeriodTransaction> payPeriodTransactions(data::Session& session, std::uint32_t employee, int year)
{
    std::vector<PayPeriodTransaction> shown;
    if (!mayComparePayroll(session, employee) || session.access<data::PRTRANS>().open() != 0)
        return shown;
    const YearPeriods periods = findYearPeriods(session, year);
    data::Table<data::PRTRANS>& rows = session.access<data::PRTRANS>();
    rows.clear();
    rows.rec().EmployeeID = employee;
    rows.setPrefix(data::PRTRANS::KeyEmployeeID, 1);
    while (rows.next() == 0) {
        const data::PRTRANS::Record& check = rows.rec();
        // Without a starting period for the year no check is shown.
        if (periods.start == 0 || check.FPPaid < periods.start || check.FPPaid > periods.end)
            continue;
        // The values are matched to the members by position, so a change of member order in
        // PayPeriodTransaction has to be made here too.
        shown.push_back({check.TransID, check.PERIODENDDATE, std::string(check.CHECKNO.clip()), check.CHECKDATE,
                         check.GROSSPAY, check.REGHOURS, check.OVTHOURS, check.PREMIUMHOURS, check.NETPAY,
                         check.FEDERAL, check.SSWITHHELD, check.MCWITHHELD});
    }
    return shown;
}

// The right is checked for the employee passed in, while the lines are found by transId alone; the
// employee test in the loop is what ties the two together.
std::vector<PayPeriodDetailLine> payPeriodDetailLines(data::Session& session, std::uint32_t employee,
                                                      std::uint32_t transId)
{
    std::vector<PayPeriodDetailLine> lines;
    if (!mayComparePayroll(session, employee) || session.access<data::PRDETAIL>().open() != 0)
        return lines;
    data::Table<data::PRDETAIL>& details = session.access<data::PRDETAIL>();
    details.clear();
    details.rec().TransID = transId;
    details.setPrefix(data::PRDETAIL::KeyTransID, 1);
    while (details.next() == 0) {
        const data::PRDETAIL::Record& line = details.rec();
        if (line.EmployeeID != static_cast<std::int32_t>(employee))
            continue; // another employee's line under the id is not this employee's to show
        lines.push_back({line.DetailID, std::string(line.State.clip()), line.AMOUNT, line.StateWithholdingAmount});
    }
    return lines;
}

} // namespace corlane::cormisc
