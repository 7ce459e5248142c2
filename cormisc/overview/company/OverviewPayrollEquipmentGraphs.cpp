/*
 * Gathers the amounts behind the payroll and equipment graphs. For payroll, the employees are
 * listed first, then each one's gross pay is looked up and their checks are walked for employer
 * taxes, insurance and fringes; the start period that limits those checks can be found by walking
 * the fiscal calendar backwards. Equipment is two plain sums over whole tables. The first error
 * that ends a walk stops the work and is returned.
 */
#include "cormisc/overview/company/OverviewPayrollEquipmentGraphs.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <vector>

namespace corlane::cormisc {

namespace overview_payroll_equipment_detail {

// The loops here end on a non-zero code, and the one for no more rows is the normal end.
int endOfWalk(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The employer's part of a check's taxes and insurance: social security, medicare, federal and
// state unemployment, workers' compensation and liability insurance.
Decimal employerBurden(const data::PRTRANS::Record& check)
{
    return check.SSEmployer + check.MCEmployer + check.FUTA + check.SUTAEmployer + check.WorkComp + check.Liability;
}

// The year's gross pay of one employee, as the dashboard's year-to-date payroll counts it; an
// employee without a row for the year adds nothing.
Decimal yearsGrossPay(data::Session& session, std::uint32_t employee, int year)
{
    data::Table<data::PRPRIOR>& prior = readyTable<data::PRPRIOR>(session);
    prior.clear();
    prior.rec().EmployeeID = static_cast<std::int32_t>(employee);
    prior.rec().EarningsYear = static_cast<std::int16_t>(year);
    // Both parts of the key are filled in, so this finds the row of one employee in one year.
    if (prior.tryFetch(data::PRPRIOR::KeyEmployeeYear) != 0)
        return Decimal(0);
    return prior.rec().YTDFEDGROSSUSER + prior.rec().YTDOTHERPAYUSER;
}

int employerFringes(data::Session& session, std::uint32_t check, Decimal& fringes)
{
    data::Table<data::PRUNTRAN>& lines = readyTable<data::PRUNTRAN>(session);
    lines.clear();
    lines.rec().TransID = static_cast<std::int32_t>(check);
    // Only the first part of the key is held fixed, which limits the walk to the lines of this
    // check.
    int code = lines.setPrefix(data::PRUNTRAN::KeyTransID, 1);
    while (code == 0 && (code = lines.tryNext()) == 0)
        if (corlane::left(lines.rec().PaidBy.str(), 8) == "Employer")
            fringes += lines.rec().Amount;
    return endOfWalk(code);
}

int employeesChecks(data::Session& session, std::uint32_t employee, int startPeriod, PayrollDistribution& distribution)
{
    data::Table<data::PRTRANS>& checks = readyTable<data::PRTRANS>(session);
    checks.clear();
    checks.rec().EmployeeID = employee;
    int code = checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1);
    // The checks' ids are kept so that the fringe lines are read only after the walk of the checks
    // has ended.
    std::vector<std::uint32_t> paidThisYear;
    while (code == 0 && (code = checks.tryNext()) == 0) {
        // The start period itself is included. A start of 0, which fiscalYearStartPeriod gives
        // when it finds no year boundary, leaves out no check with a period of 0 or above.
        if (checks.rec().FPPaid < startPeriod)
            continue;
        distribution.burden += employerBurden(checks.rec());
        paidThisYear.push_back(checks.rec().TransID);
    }
    if ((code = endOfWalk(code)) != 0)
        return code;
    for (std::uint32_t check : paidThisYear)
        if ((code = employerFringes(session, check, distribution.fringes)) != 0)
            return code;
    return 0;
}

} // namespace overview_payroll_equipment_detail

int fiscalYearStartPeriod(data::Session& session, int currentPeriod)
{
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    periods.clear();
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(currentPeriod);
    int code = periods.set(data::GLFISCAL::KeyFiscalPeriodDown);
    // A fourth quarter marks the previous year only after a first quarter has been passed; without
    // this flag, a current period in the fourth quarter would end the search at once.
    bool firstQuarterSeen = false;
    while (code == 0 && (code = periods.tryNext()) == 0) {
        // With twelve periods a year and 17 as the current one, the walk passes 17 and 16 in
        // quarter 2, then 15 to 13 in quarter 1, meets 12 in quarter 4 and answers 13. Adding 1
        // relies on period numbers that follow each other without gaps.
        const int quarter = periods.rec().Quarter;
        if (quarter == 1)
            firstQuarterSeen = true;
        else if (firstQuarterSeen && quarter == 4)
            return periods.rec().FiscalPeriod + 1;
    }
    // Reached when the calendar holds no earlier year, and also when a read ends the walk.
    return 0;
}

int payrollDistribution(data::Session& session, Date today, int startPeriod, PayrollDistribution& distribution)
{
    using namespace overview_payroll_equipment_detail;
    distribution = PayrollDistribution();
    data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
    std::vector<std::uint32_t> ids;
    int code = employees.setStored();
    while (code == 0 && (code = employees.tryNext()) == 0)
        ids.push_back(employees.rec().EmployeeID);
    if ((code = endOfWalk(code)) != 0)
        return code;
    for (std::uint32_t employee : ids) {
        // Gross pay goes by the calendar year of `today`, while burden and fringes go by fiscal
        // periods from `startPeriod` on.
        distribution.grossPay += yearsGrossPay(session, employee, yearOf(today));
        if ((code = employeesChecks(session, employee, startPeriod, distribution)) != 0)
            return code;
    }
    return 0;
}

int equipmentAnalysis(data::Session& session, EquipmentAnalysis& analysis)
{
    using namespace overview_payroll_equipment_detail;
    // Starts from zero, so repeated calls do not add up; after an error in the first walk the
    // costs are still zero.
    analysis = EquipmentAnalysis();
    // The second of each of the three income and cost totals is the year's.
    data::Table<data::EQHEADER>& units = readyTable<data::EQHEADER>(session);
    int code = units.setStored();
    while (code == 0 && (code = units.tryNext()) == 0)
        analysis.revenue += units.rec().InternalIncomeTotal2 + units.rec().RentalIncomeTotal2;
    if ((code = endOfWalk(code)) != 0)
        return code;
    data::Table<data::EQCOST>& costs = readyTable<data::EQCOST>(session);
    code = costs.setStored();
    while (code == 0 && (code = costs.tryNext()) == 0)
        analysis.costs += costs.rec().CostTotal2;
    return endOfWalk(code);
}

} // namespace corlane::cormisc
