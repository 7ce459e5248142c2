// The employee's deduction row (PREMPD): the deduction's amounts of the run and the week.

#include "cormisc/payroll/DeductionRows.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/payroll/PayrollRun.h"
#include "cormisc/posting/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Relies on SavePREmpDWTD having just fetched the employee's row into the PREMPD buffer, and adds
// to what stands there. With CurAmount 20.00, WTDAmount 60.00 and WorkDecimal 15.00, the row is
// rewritten with 35.00 and 75.00.
void addToEmployeeDeduction(PayrollRun& pay)
{
    data::Table<data::PREMPD>& rows = pay.run.session.access<data::PREMPD>();
    data::PREMPD::Record& row = rows.rec();
    const Decimal amount = Decimal(pay.WorkDecimal);
    row.CurAmount = row.CurAmount + amount.toDouble();
    row.WTDAmount = Decimal(row.WTDAmount) + amount;
    row.WTDMatch = Decimal(row.WTDMatch) + pay.CurrentMatchAmount;
    // A failed rewrite is only logged: the run goes on and SavePREmpDWTD still answers 0.
    if (rows.tryUpdate() != 0)
        logError(pay.run, clip(pay.run.session.errorText()) + " - Write PREmpD, SavePREmpDWTD04", "SavePREmpDWTD04");
}

// The deduction's definition in the PRDED buffer; false (logged) when it cannot be read.
bool deductionDefinition(PayrollRun& pay)
{
    data::Table<data::PRDED>& definitions = pay.run.session.access<data::PRDED>();
    // The PRDED buffer is shared through the session, so a row already standing there under this
    // number is used without another read.
    if (definitions.rec().DedNumber == pay.DeductionNumber)
        return true;
    definitions.clear();
    definitions.rec().DedNumber = pay.DeductionNumber;
    if (definitions.tryFetch(data::PRDED::KeyDedNumber) == 0)
        return true;
    logError(pay.run, clip(pay.run.session.errorText()) + " Read PREmpD, SavePREmpDWTD01", "SavePREmpDWTD01");
    return false;
}

// The definition is settled first, since the new row copies its description and code from the
// PRDED buffer; the PREMPD row is then built from empty and inserted.
void makeEmployeeDeduction(PayrollRun& pay, std::int32_t employee)
{
    const bool defined = deductionDefinition(pay);
    const data::PRDED::Record& definition = pay.run.session.rec<data::PRDED>();
    const std::string which = " - Ded:" + std::to_string(pay.DeductionNumber) + " Emp:" + std::to_string(employee);
    data::Table<data::PREMPD>& rows = pay.run.session.access<data::PREMPD>();
    data::PREMPD::Record& row = rows.rec();
    // The failed fetch left its key values in the buffer. Clearing comes before the priming,
    // because a clear after it would wipe whatever the priming had set.
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0)
        logError(pay.run, "Error AutoIncrementing PREmpD, SavePREmpDWTD02" + which, "SavePREmpDWTD02");
    row.DedNumber = pay.DeductionNumber;
    row.EmployeeID = employee;
    // Without its definition the row is made all the same, but names nothing rather than
    // whatever deduction the buffer held before.
    row.Description = defined ? sub(definition.DESCRIPTION.padded(), 1, 20) : std::string();
    row.Code = defined ? definition.Abbreviation.str() : std::string();
    // A new row has no earlier totals, so the amounts are assigned here, not added as in
    // addToEmployeeDeduction.
    row.CurAmount = Decimal(pay.WorkDecimal).toDouble();
    row.WTDAmount = Decimal(pay.WorkDecimal);
    row.WTDMatch = pay.CurrentMatchAmount;
    if (rows.tryInsert() != 0)
        logError(pay.run, "Error Inserting PREmpD record, SavePREmpDWTD03" + which, "SavePREmpDWTD03");
}

} // namespace

// The employee comes from the PRTIMHD buffer, so the timesheet header must be current when this is
// called. A first deduction of 15.00 makes the row with 15.00; a second of 10.00 finds that row
// and brings both its run and week amounts to 25.00.
std::uint8_t SavePREmpDWTD(PayrollRun& pay)
{
    const std::int32_t employee = static_cast<std::int32_t>(pay.run.session.rec<data::PRTIMHD>().EmployeeID);
    data::Table<data::PREMPD>& rows = pay.run.session.access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = employee;
    rows.rec().DedNumber = pay.DeductionNumber;
    if (rows.tryFetch(data::PREMPD::KeyEmployeeDed) == 0)
        addToEmployeeDeduction(pay);
    else
        makeEmployeeDeduction(pay, employee);
    return 0;
}

} // namespace corlane::cormisc::payroll
