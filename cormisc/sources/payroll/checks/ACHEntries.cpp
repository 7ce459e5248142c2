#include "cormisc/sources/payroll/checks/ACHEntries.h"

namespace corlane::cormisc::payroll {

void resetACHRunValues(PostingRun& run, ACHRunValues& ach, const String<12>& ddCashAccount, Date effectiveDate,
                       bool forcePaychecks)
{
    (void)run;
    ach = ACHRunValues{};
    ach.DDCashAccount = ddCashAccount;
    ach.EffectiveDate = effectiveDate;
    ach.ForcePaychecks = forcePaychecks;
}

void ACHStartFile(PostingRun& run, ACHRunValues& ach, const ACHEmployeeActivity& activity)
{
    (void)run;
    (void)ach;
    (void)activity;
}

ACHEmployeeResult ACHEmployeeEntries(PostingRun& run, ACHRunValues& ach, const ACHEmployeeActivity& activity)
{
    ACHStartFile(run, ach, activity);
    return {};
}

void ACHEndEntries(PostingRun& run, ACHRunValues& ach)
{
    (void)run;
    (void)ach;
}

void ACHRestoreBankRow(PostingRun& run, const ACHRunValues& ach)
{
    (void)run;
    (void)ach;
}

} // namespace corlane::cormisc::payroll
