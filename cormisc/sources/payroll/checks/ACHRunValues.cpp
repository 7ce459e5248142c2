#include "cormisc/sources/payroll/checks/ACHEntries.h"
#include "cormisc/sources/payroll/checks/ACHWorkFiles.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBANK.h"

namespace corlane::cormisc::payroll {

void resetACHRunValues(PostingRun& run, ACHRunValues& ach, const String<12>& ddCashAccount, Date effectiveDate,
                       bool forcePaychecks)
{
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

void ACHRestoreBankRow(PostingRun& run, const ACHRunValues& ach)
{
    if (!readACHBankRow(run, ach.DDCashAccount))
        run.session.access<data::GLBANK>().clear();
}

} // namespace corlane::cormisc::payroll
