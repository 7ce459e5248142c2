// The employee's state figures of a regular check kept by the withholding block: the state's
// year row, found or made; the state's disability tax, limited by the state's yearly disability
// wage limit against the disability wages the year already holds; and the disability withheld
// added to the state row's total.
//
// The month-to-date figures of the state and locality rows and the quarter and year figures of
// their year rows are not raised here: the check run adds each paid check's lines to them
// (PREmpSLupdateQTD), with the quarter of the check's date, which a check still waiting to be
// printed does not have yet. Raising them here as well counted every check twice.

#include "cormisc/posting/payroll/WithholdingSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"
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

void addStateDisabilityTotal(PayrollRun& payroll, const StateDisability& disability)
{
    data::PREMPS::Record& row = payroll.run.session.rec<data::PREMPS>();
    row.SDIWithTotal = Decimal(row.SDIWithTotal) + disability.amount;
}

} // namespace corlane::cormisc::payroll
