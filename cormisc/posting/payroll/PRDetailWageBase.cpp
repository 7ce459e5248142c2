// The line's employer cost without what accrual accounts carry.

#include "cormisc/posting/payroll/PayrollAccruals.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {


std::uint8_t PRDetailWageBase(PayrollRun& pay)
{
    const data::SYSTEMS::Record& setup = pay.run.session.rec<data::SYSTEMS>();
    const std::string kind = pay.run.session.rec<data::PRDETAIL>().DetailType.str();
    if (kind == "Job" || kind == "G/L Account") {
        const bool jobLine = kind == "Job";
        for (const AccrualCategory category : AccrualCategories)
            if (accrualSettingInUse(accrualSetting(setup, category, jobLine)))
                pay.WorkAmount -= accrualAmount(pay, category);
    }
    pay.distribution.AccrualsPending = 1;
    if (accrualSettingInUse(setup.PremiumEarnings.str()))
        pay.WorkAmount -= premiumExcess(pay);
    return 0;
}

} // namespace corlane::cormisc::payroll
