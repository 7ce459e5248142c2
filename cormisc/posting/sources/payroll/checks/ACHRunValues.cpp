/*
 * Resets and restores the state that the direct-deposit steps share, which is split between the
 * working values, the run frame and the GLBANK buffer.
 */
#include "cormisc/posting/sources/payroll/checks/ACHEntries.h"
#include "cormisc/posting/sources/payroll/checks/ACHWorkFiles.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/PREMP.h"

namespace corlane::cormisc::payroll {

void resetACHRunValues(PostingRun& run, ACHRunValues& ach, const String<12>& ddCashAccount, Date effectiveDate,
                       bool forcePaychecks)
{
    // Replacing the whole object also clears FileStarted, which lets ACHStartFile work again, and
    // lets go of the work-line table. The run frame is not part of it and is reset field by field
    // below.
    ach = ACHRunValues{};
    ach.DDCashAccount = ddCashAccount;
    ach.EffectiveDate = effectiveDate;
    ach.ForcePaychecks = forcePaychecks;
    run.ACHsortQ.clear();
    run.ACHServiceClass = "200";
    run.ACHEntryCount = 0;
    run.ACHEntryHash = Decimal(0);
    run.ACHTotalDebit = Decimal(0);
    run.ACHTotalCredit = Decimal(0);
    run.ACHCompanyIDPrefix = "";
    run.ACHCompanyID = "";
    run.ACHPayrollOriginDFI = "";
    run.ACHFolder = "";
}

bool ACHEmployeeInPrenote(PostingRun& run, const ACHRunValues& ach)
{
    const data::PREMP::Record& employee = run.session.rec<data::PREMP>();
    return employee.DirectDeposit != 0 && employee.DDStatus == 2 && !ach.ForcePaychecks;
}

void ACHRestoreBankRow(PostingRun& run, const ACHRunValues& ach)
{
    // A failed lookup may leave a different account's row in the buffer, so it is emptied.
    if (!readACHBankRow(run, ach.DDCashAccount))
        run.session.access<data::GLBANK>().clear();
}

} // namespace corlane::cormisc::payroll
