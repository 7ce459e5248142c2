/*
 * Takes a voided line's figures back from the employee's wage base and from two queues kept in the
 * run. The wage base changes in the PREMP buffer alone, while the queue routines keep one running
 * sum per account, looking for an entry first and adding one when none is found.
 */
#include "cormisc/posting/payroll/VoidLineFigures.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

namespace corlane::cormisc::payroll {

bool lowerUnemploymentWageBase(PayrollRun& payroll, const data::PRDETAIL::Record& line, std::string_view routine)
{
    const Decimal employerCharge = line.STATEUNEMPACCR;
    const Decimal employeeShare = line.StateUnempWith;
    if (employerCharge.isZero() && employeeShare.isZero())
        return false;
    // The employer's charge goes first when both are present, so the same wages are not taken off
    // twice. The rate must come from the same side as the charge.
    const bool byEmployer = !employerCharge.isZero();
    const Decimal charge = byEmployer ? employerCharge : employeeShare;
    const Decimal rate = Decimal::fromDouble(byEmployer ? line.UnempEmplrRate : line.UnempEmpleRate);
    if (rate.isZero()) {
        logWarning(payroll.run, "Warning: the unemployment rate of " + clip(line.UnempState.str()) +
                                    " on PRDET:DetailID=" + std::to_string(line.DetailID) + " is 0; the wage base of Emp#" +
                                    std::to_string(line.EmployeeID) + " is left as it is, " + std::string(routine));
        return false;
    }
    data::PREMP::Record& employee = payroll.run.session.rec<data::PREMP>();
    // A charge of 27.00 at 2.7 percent stands for 100 x 27.00 / 2.7 = 1000.00 of wages, so a base
    // of 7000.00 drops to 6000.00.
    employee.WageBaseToDate1 -= (Decimal(100) * charge / rate).roundedTo(2);
    return true;
}

void queuePrepaidTips(PayrollRun& payroll, const data::PRDETAIL::Record& line, std::string_view updateTag)
{
    Queue<TipsEntry>& tips = payroll.TipsQue;
    const std::string employee = " - Emp#" + std::to_string(line.EmployeeID);
    tips.buffer = TipsEntry{};
    tips.buffer.TIPSACCNO = line.AccountNumber;
    if (tips.get(&TipsEntry::TIPSACCNO) == 0) {
        // The found entry is now in the buffer, so tips of -20.00 and then -5.00 on one account
        // leave a single entry of -25.00.
        addTo(tips.buffer.TIPSAMT, line.Tips);
        if (const int code = tips.put())
            logError(payroll.run, "TipsQue Write Error" + std::to_string(code) + employee + std::string(updateTag));
        return;
    }
    tips.buffer = TipsEntry{};
    tips.buffer.TIPSACCNO = line.AccountNumber;
    tips.buffer.TIPSAMT = line.Tips;
    tips.add();
}

void queueDirectDepositTransfer(PayrollRun& payroll, std::string_view checkingAccount, const Decimal& amount)
{
    Queue<DirectDepositTransferEntry>& transfers = payroll.DirectDepositTransferQue;
    transfers.buffer = DirectDepositTransferEntry{};
    transfers.buffer.CheckingAccount = checkingAccount;
    if (transfers.get(&DirectDepositTransferEntry::CheckingAccount) == 0) {
        transfers.buffer.Amount += amount;
        transfers.put();
        return;
    }
    // The buffer is built afresh after the failed search, so the new entry holds just this account
    // and amount.
    transfers.buffer = DirectDepositTransferEntry{};
    transfers.buffer.CheckingAccount = checkingAccount;
    transfers.buffer.Amount = amount;
    transfers.add();
}

} // namespace corlane::cormisc::payroll
