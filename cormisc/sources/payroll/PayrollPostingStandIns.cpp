#include "cormisc/sources/payroll/PayrollPostingStandIns.h"

#include "cormisc/payroll/PayrollRun.h"
#include "cormisc/posting/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

std::uint8_t AccrualsNotHandled(PayrollRun& payroll)
{
    const std::size_t entries = payroll.FieldFICAQue.records() + payroll.FieldUnempQue.records() +
                                payroll.FieldWorkCompQue.records() + payroll.FieldLiabilityQue.records() +
                                payroll.FieldUnionQue.records() + payroll.FieldMatchQue.records() +
                                payroll.PremiumEarningsQue.records() + payroll.OfficeAccrualsQue.records();
    if (entries != 0)
        logError(payroll.run, "Payroll accruals not handled: " + std::to_string(entries) +
                                  " accrual entries of the run were not posted, Accruals",
                 "Accruals");
    return 0;
}

} // namespace corlane::cormisc::payroll
