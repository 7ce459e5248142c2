#include "cormisc/sources/payroll/PayrollPostingStandIns.h"

#include "cormisc/payroll/PayrollRun.h"
#include "cormisc/posting/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

std::uint8_t PRcreateAPNotHandled(PayrollRun& payroll)
{
    if (payroll.PRcreateAPQue.records() != 0)
        logError(payroll.run, "Payroll liabilities to payables not handled: " +
                                  std::to_string(payroll.PRcreateAPQue.records()) +
                                  " liabilities were not sent to AP batches, PRcreateAP",
                 "PRcreateAP");
    payroll.PRcreateAPQue.free();
    return 0;
}

} // namespace corlane::cormisc::payroll
