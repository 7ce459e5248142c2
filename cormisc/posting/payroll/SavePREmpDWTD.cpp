// The employee's deduction row (PREMPD): the deduction's amounts of the run and the week.

#include "cormisc/posting/payroll/DeductionRows.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/HeldDeductionRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Adds the deduction in hand to the employee row in the buffer and writes it, or raises the held
// row when the buffer's row is held.
void addToEmployeeDeduction(PayrollRun& pay, HeldDeductionTable<EmployeeDeductionRows>* held)
{
    data::Table<data::PREMPD>& rows = pay.run.session.access<data::PREMPD>();
    const DeductionRaise raise{Decimal(pay.WorkDecimal), pay.CurrentMatchAmount, false};
    EmployeeDeductionRows::raise(rows.rec(), raise);
    if (held != nullptr && held->raised(pay.run.session, raise))
        return;
    if (rows.tryUpdate() != 0)
        EmployeeDeductionRows::logWriteFailure(pay.run);
}

// The deduction's definition in the PRDED buffer; false (logged) when it cannot be read.
bool deductionDefinition(PayrollRun& pay)
{
    data::Table<data::PRDED>& definitions = pay.run.session.access<data::PRDED>();
    if (definitions.rec().DedNumber == pay.DeductionNumber)
        return true;
    definitions.clear();
    definitions.rec().DedNumber = pay.DeductionNumber;
    if (definitions.tryFetch(data::PRDED::KeyDedNumber) == 0)
        return true;
    logError(pay.run, clip(pay.run.session.errorText()) + " Read PREmpD, SavePREmpDWTD01", "SavePREmpDWTD01");
    return false;
}

// The employee's new row of the deduction in hand; false when it could not be added.
bool makeEmployeeDeduction(PayrollRun& pay, std::int32_t employee)
{
    const bool defined = deductionDefinition(pay);
    const data::PRDED::Record& definition = pay.run.session.rec<data::PRDED>();
    const std::string which = " - Ded:" + std::to_string(pay.DeductionNumber) + " Emp:" + std::to_string(employee);
    data::Table<data::PREMPD>& rows = pay.run.session.access<data::PREMPD>();
    data::PREMPD::Record& row = rows.rec();
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0)
        logError(pay.run, "Error AutoIncrementing PREmpD, SavePREmpDWTD02" + which, "SavePREmpDWTD02");
    row.DedNumber = pay.DeductionNumber;
    row.EmployeeID = employee;
    // Without its definition the row is made all the same, but names nothing rather than
    // whatever deduction the buffer held before.
    row.Description = defined ? sub(definition.DESCRIPTION.padded(), 1, 20) : std::string();
    row.Code = defined ? definition.Abbreviation.str() : std::string();
    row.CurAmount = Decimal(pay.WorkDecimal).toDouble();
    row.WTDAmount = Decimal(pay.WorkDecimal);
    row.WTDMatch = pay.CurrentMatchAmount;
    if (rows.tryInsert() != 0) {
        logError(pay.run, "Error Inserting PREmpD record, SavePREmpDWTD03" + which, "SavePREmpDWTD03");
        return false;
    }
    return true;
}

} // namespace

std::uint8_t SavePREmpDWTD(PayrollRun& pay)
{
    data::Session& session = pay.run.session;
    const std::int32_t employee = static_cast<std::int32_t>(session.rec<data::PRTIMHD>().EmployeeID);
    const std::uint16_t number = pay.DeductionNumber;
    // A deduction line's row is held over the lines of the employee's timesheets.
    HeldDeductionTable<EmployeeDeductionRows>* held = pay.HeldDeductions.use<EmployeeDeductionRows>(pay, session);
    data::Table<data::PREMPD>& rows = session.access<data::PREMPD>();
    const auto isRow = [&](const data::PREMPD::Record& row) {
        return row.EmployeeID == employee && row.DedNumber == number;
    };
    if (held != nullptr && held->load(session, isRow)) {
        addToEmployeeDeduction(pay, held);
    } else {
        rows.clear();
        rows.rec().EmployeeID = employee;
        rows.rec().DedNumber = number;
        if (rows.tryFetch(data::PREMPD::KeyEmployeeDed) == 0) {
            if (held != nullptr)
                held->holdRead(session);
            addToEmployeeDeduction(pay, held);
        } else if (makeEmployeeDeduction(pay, employee) && held != nullptr) {
            held->holdAdded(session);
        }
    }
    if (held != nullptr)
        held->settle(session);
    return 0;
}

} // namespace corlane::cormisc::payroll
