// The employee's state and locality figures of a regular check kept by the withholding block:
// the year rows of the state and the locality, found or made; the state's disability tax,
// limited by the state's yearly disability wage limit against the disability wages the year
// already holds; and the check's wages, withholding, exempt reductions and disability added to
// the month-to-date figures of the employee's state and locality rows and to the quarter and
// year figures of their year rows.

#include "cormisc/posting/payroll/WithholdingSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t DisabilityFixedAmount = 1;

// The year row of the table into its buffer, made when missing. `setKeys` fills the key fields.
template <class Row, class SetKeys>
bool findOrMakeYearRow(PayrollRun& payroll, int key, const std::string& name, SetKeys setKeys,
                       const std::string& autoIncrementTag, const std::string& insertTag)
{
    data::Table<Row>& years = payroll.run.session.access<Row>();
    years.clear();
    setKeys(years.rec());
    if (years.tryFetch(key) == 0)
        return true;
    years.clear();
    if (years.tryPrimeAutoInc() != 0) {
        logError(payroll.run, "Error AutoIncrementing " + name + ", " + autoIncrementTag, autoIncrementTag);
        return false;
    }
    setKeys(years.rec());
    if (years.tryInsert() != 0) {
        logError(payroll.run, "Error Inserting " + name + " record, " + insertTag, insertTag);
        return false;
    }
    return true;
}

int checkQuarter(PayrollRun& payroll)
{
    return quarterOf(payroll.run.session.rec<data::PRTRANS>().CHECKDATE);
}

} // namespace

bool findOrMakeCheckStateYear(PayrollRun& payroll, const std::string& state)
{
    const std::int32_t employee = payroll.CurrentEmployeeID;
    const std::int16_t year = payroll.PayrollYear;
    return findOrMakeYearRow<data::PRPRIORS>(
        payroll, data::PRPRIORS::KeyEmployeeStateYear, "PRPriorS",
        [&](data::PRPRIORS::Record& row) {
            row.EmployeeID = employee;
            row.STATEID = state;
            row.EarningsYear = year;
        },
        "PRposting52.1", "PRposting52.2");
}

StateDisability stateDisability(const data::PRSTATE::Record& state, const Decimal& wages, const Decimal& yearWages)
{
    StateDisability disability;
    const Decimal limit = state.SDIWageLimit;
    Decimal taxed = std::max(wages, Decimal(0));
    if (limit > Decimal(0))
        taxed = std::clamp(limit - yearWages, Decimal(0), taxed);
    if (state.SDIMethod == DisabilityFixedAmount) {
        // A fixed amount is owed while the year's wages have not reached the limit.
        if (!taxed.isZero())
            disability.amount = Decimal(state.SDIAmount);
    } else {
        disability.amount = toCents(taxed * Decimal(state.SDIRate) / 100);
    }
    if (disability.amount.isZero())
        return disability;
    disability.wages = taxed;
    return disability;
}

void addStatePeriodTotals(PayrollRun& payroll, const StateCheckFigures& figures)
{
    data::Session& session = payroll.run.session;
    data::PREMPS::Record& month = session.rec<data::PREMPS>();
    month.MTDSTATEGROSS = Decimal(month.MTDSTATEGROSS) + figures.wages;
    month.MTDSTATETAX = Decimal(month.MTDSTATETAX) + figures.tax;
    month.MTDExemptDed = Decimal(month.MTDExemptDed) + figures.reduction;
    month.MTDSDI = Decimal(month.MTDSDI) + figures.disability.amount;
    month.SDIWithTotal = Decimal(month.SDIWithTotal) + figures.disability.amount;

    if (!findOrMakeCheckStateYear(payroll, month.STATEID.str()))
        return;
    data::PRPRIORS::Record& year = session.rec<data::PRPRIORS>();
    const int quarter = checkQuarter(payroll);
    addToQuarterAndYear(year, statePriorGroup(StatePriorMeasure::Gross), quarter, figures.wages);
    addToQuarterAndYear(year, statePriorGroup(StatePriorMeasure::StateWith), quarter, figures.tax);
    addToQuarterAndYear(year, statePriorGroup(StatePriorMeasure::ExemptDed), quarter, figures.reduction);
    addToQuarterAndYear(year, statePriorGroup(StatePriorMeasure::SDI), quarter, figures.disability.amount);
    year.YTDSDIWAGE = Decimal(year.YTDSDIWAGE) + figures.disability.wages;
    if (const int code = session.access<data::PRPRIORS>().tryUpdate())
        logError(payroll.run, "PRPriorS Write Error" + std::to_string(code) + ", PRposting11", "PRposting11");
}

void addLocalPeriodTotals(PayrollRun& payroll, const Decimal& wages, const Decimal& tax, const Decimal& reduction)
{
    data::Session& session = payroll.run.session;
    data::PREMPL::Record& month = session.rec<data::PREMPL>();
    month.MTDLOCALGROSS = Decimal(month.MTDLOCALGROSS) + wages;
    month.MTDLOCALTAX = Decimal(month.MTDLOCALTAX) + tax;
    month.MTDExemptDed = Decimal(month.MTDExemptDed) + reduction;

    const std::int32_t employee = payroll.CurrentEmployeeID;
    const std::int16_t earningsYear = payroll.PayrollYear;
    const String<5> locality = month.LOCALITYID;
    const bool found = findOrMakeYearRow<data::PRPRIORL>(
        payroll, data::PRPRIORL::KeyEmployeeLocalityYear, "PRPriorL",
        [&](data::PRPRIORL::Record& row) {
            row.EmployeeID = employee;
            row.LOCALITYID = locality;
            row.EarningsYear = earningsYear;
        },
        "PRposting16.1", "PRposting16.2");
    if (!found)
        return;
    data::PRPRIORL::Record& year = session.rec<data::PRPRIORL>();
    const int quarter = checkQuarter(payroll);
    addToQuarterAndYear(year, localPriorGroup(LocalPriorMeasure::Gross), quarter, wages);
    addToQuarterAndYear(year, localPriorGroup(LocalPriorMeasure::LocalWith), quarter, tax);
    addToQuarterAndYear(year, localPriorGroup(LocalPriorMeasure::ExemptDed), quarter, reduction);
    if (const int code = session.access<data::PRPRIORL>().tryUpdate())
        logError(payroll.run, "PRPriorL Write Error" + std::to_string(code) + ", PRposting16", "PRposting16");
}

} // namespace corlane::cormisc::payroll
