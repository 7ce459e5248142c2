// Commissions of AR invoices paid on a payroll check.

#include "cormisc/posting/payroll/MakeARInvCP.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

// The payment row of the commission in the ARINVC buffer; false (logged) when it is not written.
bool recordCommissionPayment(PayrollRun& pay)
{
    data::Session& session = pay.run.session;
    const data::ARINVC::Record& commission = session.rec<data::ARINVC>();
    data::Table<data::ARINVCP>& payments = session.access<data::ARINVCP>();
    data::ARINVCP::Record& payment = payments.rec();
    payments.clear();
    if (payments.tryPrimeAutoInc() != 0) {
        logError(pay.run, "Error AutoIncrementing ARInvCP, MakeARInvCP02.1", "MakeARInvCP02.1");
        return false;
    }
    payment.CommissionID = commission.COMMISSIONID;
    payment.TransID = static_cast<std::int32_t>(session.rec<data::PRTRANS>().TransID);
    payment.FiscalPeriod = static_cast<std::int16_t>(pay.run.PostingPeriod);
    payment.Amount = Decimal(commission.CommissionPaid2);
    payment.PRDetailID = static_cast<std::int32_t>(session.rec<data::PRDETAIL>().DetailID);
    if (payments.tryInsert() != 0) {
        logError(pay.run, "Error Inserting ARInvCP record, MakeARInvCP02.2", "MakeARInvCP02.2");
        return false;
    }
    return true;
}

// Paid in full once what was paid reaches what is due (a credit commission once it reaches
// the credit).
bool paidInFull(const Decimal& due, const Decimal& paid)
{
    return due.isNegative() ? paid <= due : paid >= due;
}

// The commission in the ARINVC buffer paid on the check and unlinked.
void payCommission(PayrollRun& pay)
{
    data::Session& session = pay.run.session;
    data::Table<data::ARINVC>& commissions = session.access<data::ARINVC>();
    data::ARINVC::Record& commission = commissions.rec();
    // A payment without its record would be paid again and never show on the check: the
    // commission stays linked and unpaid for the next posting.
    if (!recordCommissionPayment(pay))
        return;
    const Decimal amount = Decimal(commission.CommissionPaid2);
    commission.CommissionPaid = Decimal(commission.CommissionPaid) + amount;
    data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    check.CommissionPaid = Decimal(check.CommissionPaid) + amount;
    if (paidInFull(Decimal(commission.CommissionDue), Decimal(commission.CommissionPaid)))
        commission.StatusFlag = 1;
    commission.CommissionPaid2 = Decimal();
    commission.TimesheetID = 0;
    commission.TimesheetLineID = 0;
    if (const int code = commissions.tryUpdate())
        logError(pay.run,
                 "Emp#" + std::to_string(session.rec<data::PRTIMHD>().EmployeeID) + ": ARInvC Write Error" +
                     std::to_string(code) + ", MakeARInvCP03",
                 "MakeARInvCP03");
}

} // namespace

std::uint8_t MakeARInvCP(PayrollRun& pay)
{
    data::Session& session = pay.run.session;
    const data::PRTIMHD::Record& timesheet = session.rec<data::PRTIMHD>();
    const std::int32_t timesheetId = static_cast<std::int32_t>(timesheet.TimesheetID);
    const std::int32_t lineId = session.rec<data::PRTIMDET>().DetailID;
    const std::int32_t employee = static_cast<std::int32_t>(timesheet.EmployeeID);

    // The rows are unlinked as they are paid, which moves them in the walk's key: gather the
    // line's rows first, then pay each.
    data::Table<data::ARINVC>& commissions = session.access<data::ARINVC>();
    data::ARINVC::Record& commission = commissions.rec();
    std::vector<std::int32_t> linked;
    commissions.clear();
    commission.TimesheetID = timesheetId;
    if (commissions.setPrefix(data::ARINVC::KeyTimHdID, 1) == 0)
        while (commissions.tryNext() == 0)
            if (commission.TimesheetLineID == lineId)
                linked.push_back(commission.COMMISSIONID);

    for (const std::int32_t id : linked) {
        commissions.clear();
        commission.COMMISSIONID = id;
        if (commissions.tryFetch(data::ARINVC::KeyCommissionID) != 0)
            continue;
        if (commission.EmployeeID != employee) {
            logError(pay.run,
                     "Employee conflict Error! MakeARInvCP01 - ARIC:EmployeeID=" + std::to_string(commission.EmployeeID) +
                         ", yet PRTH:EmployeeID=" + std::to_string(employee),
                     "MakeARInvCP01");
            continue;
        }
        payCommission(pay);
    }
    return 0;
}

} // namespace corlane::cormisc::payroll
