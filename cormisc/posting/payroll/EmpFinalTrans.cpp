/*
 * Closes a paycheck in the ledger and checks its totals against their sources. Prepaid tips and
 * EIC each go through one helper that fills the GLTRANS buffer and the run's account fields before
 * adding the line. Tips are then compared with the tips queue, and state and local withholding
 * with the check's detail lines. A difference is only logged: nothing is corrected and the posting
 * goes on. The check's PRTRANS row must be in its buffer on entry.
 */
#include "cormisc/posting/payroll/PaycheckRecord.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// One closing line of the check: a debit for a positive amount, a credit for a negative one.
void writeClosingLine(PayrollRun& payroll, const Decimal& debit, std::string_view description, std::string_view account,
                      std::string_view label)
{
    PostingRun& run = payroll.run;
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // Amount, description, account and label are all in place before GLTaddPR is called, as it
    // receives nothing but the run.
    setGLLineAmount(payroll, debit);
    line.Description = description;
    run.CurrentAccount = account;
    run.AccountLabel = label;
    GLTaddPR(payroll);
}

// The prepaid tips of the check, one credit per tips account.
Decimal writePrepaidTips(PayrollRun& payroll, std::uint32_t employee)
{
    Decimal total;
    // Queue positions count from 1, so the last one equals records().
    for (std::size_t position = 1; position <= payroll.TipsQue.records(); ++position) {
        if (const int code = payroll.TipsQue.get(position)) {
            logError(payroll.run, "TipsQue Read Error" + std::to_string(code) + " - Emp#" + std::to_string(employee) +
                                      ", EmpFinalTrans01",
                     "EmpFinalTrans01");
            // An entry that cannot be read gets no line and is missing from the total, so the
            // comparison with the reported tips can fail as well.
            continue;
        }
        const TipsEntry entry = payroll.TipsQue.buffer;
        const Decimal amount = Decimal(entry.TIPSAMT);
        total += amount;
        // The sign is turned to make a credit, while the total returned stays positive for
        // comparison with the reported tips.
        writeClosingLine(payroll, -amount, "Tips, Prepaid", entry.TIPSACCNO.str(),
                         "Tips Account " + entry.TIPSACCNO.str());
    }
    return total;
}

// The state and local withholding of the check's own detail lines, to the cent: as the run added
// them up while it added the lines, else read from the lines.
void detailWithholding(PayrollRun& payroll, std::uint32_t transId, Decimal& state, Decimal& local)
{
    if (payroll.DetailWithholding.figuresOf(payroll.run.session, transId, state, local)) {
        state = toCents(state);
        local = toCents(local);
        return;
    }
    data::Table<data::PRDETAIL>& details = payroll.run.session.access<data::PRDETAIL>();
    // The walk overwrites the PRDETAIL buffer, so the record found there is put back afterwards
    // for whoever was using it.
    const data::PRDETAIL::Record saved = details.rec();
    details.clear();
    details.rec().TransID = transId;
    if (details.setPrefix(data::PRDETAIL::KeyTransID, 1) == 0) {
        while (details.tryNext() == 0) {
            // The lines are added onto what the caller passed in, so both figures must start at 0.
            state += exactReal(details.rec().StateWith);
            local += exactReal(details.rec().LocWith) + exactReal(details.rec().LocWith2);
        }
    }
    details.rec() = saved;
    // Rounded once, after the sum: three lines of 10.004 make 30.01, where rounding each line
    // would give 30.00.
    state = toCents(state);
    local = toCents(local);
}

} // namespace

std::uint8_t EmpFinalTrans(PayrollRun& payroll, const CheckClosingValues& closing)
{
    PostingRun& run = payroll.run;
    // A copy, so the employee and transaction numbers stay those of this check whatever happens to
    // the buffer while lines are written.
    const data::PRTRANS::Record check = run.session.rec<data::PRTRANS>();
    const std::string employee = std::to_string(check.EmployeeID);
    if (!closing.ReportedTips.isZero()) {
        const Decimal prepaid = writePrepaidTips(payroll, check.EmployeeID);
        if (prepaid != closing.ReportedTips)
            logError(run, "Conflict Error, Emp#" + employee + ": Reported Tips of " +
                              plainNumberText(Decimal(check.REPORTEDTIPS)) + " should match Prepaid Tips of " +
                              plainNumberText(prepaid) + ", EmpFinalTrans02",
                     "EmpFinalTrans02");
    }
    // Freed even when no tips were reported, so that entries of this check cannot be credited
    // again with the next one.
    payroll.TipsQue.free();
    // A positive EIC is written as a debit; a zero one leaves no line.
    if (!closing.EIC.isZero())
        writeClosingLine(payroll, closing.EIC, "EIC Transaction", run.session.rec<data::SYSTEMS>().EICAccount.str(),
                         "EIC Account");
    Decimal stateFromDetail;
    Decimal localFromDetail;
    detailWithholding(payroll, check.TransID, stateFromDetail, localFromDetail);
    // Both sides are compared to the cent, so 45.678 on the check agrees with 45.68 from the
    // lines.
    if (toCents(closing.StateWithholding) != stateFromDetail)
        logError(run, "Conflict Error, Emp#" + employee + " - PRTR:State=" + plainNumberText(closing.StateWithholding) +
                          " should match PRDET:StateWith Totals=" + plainNumberText(stateFromDetail) + ", EmpFinalTrans03",
                 "EmpFinalTrans03");
    if (toCents(closing.LocalWithholding) != localFromDetail)
        logError(run, "Conflict Error, Emp#" + employee + " - PRTR:Local=" + plainNumberText(closing.LocalWithholding) +
                          " should match PRDET:LocWith Totals=" + plainNumberText(localFromDetail) + ", EmpFinalTrans04",
                 "EmpFinalTrans04");
    return 0;
}

} // namespace corlane::cormisc::payroll
