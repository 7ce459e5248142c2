// The "Void Check" line of a check void (kinds 1 to 4): the check's net pay back on the
// checking account it was paid from, on the posting's date and period, paired with the check's
// own line of the check run through the void links (each names the other). A check whose voided
// rows net to nothing gets no line: a 0.00 line would only clutter the ledger and the check
// register.

#include "cormisc/posting/payroll/VoidPassSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

std::string voidDateText(Date date) { return format(Decimal(date), "@D01"); }

std::int32_t checkLineAmong(PayrollRun& payroll, const data::PRTIMHD::Record& request, bool sameNumberOnly);

// The check run's line of the employee for the check: the first line of the check number that
// belongs to the employee and takes part in no void yet. 0 when there is none. The lines whose
// number is the request's as it stands come first in the key's order and are read alone; only
// when none of them is the check's line does the walk go on over the lines whose number differs
// from it in case alone.
std::int32_t findCheckLine(PayrollRun& payroll, const data::PRTIMHD::Record& request)
{
    if (const std::int32_t found = checkLineAmong(payroll, request, true))
        return found;
    return checkLineAmong(payroll, request, false);
}

std::int32_t checkLineAmong(PayrollRun& payroll, const data::PRTIMHD::Record& request, bool sameNumberOnly)
{
    PostingRun& run = payroll.run;
    const std::string checkNo = upper(clip(request.HandCheckNo.str()));
    data::Table<data::GLTRANSALIAS>& lines = run.session.access<data::GLTRANSALIAS>();
    lines.clear();
    lines.rec().CheckNo = request.HandCheckNo;
    const int started =
        sameNumberOnly ? lines.setPrefix(data::GLTRANSALIAS::KeyCheckNo, 1) : lines.set(data::GLTRANSALIAS::KeyCheckNo);
    if (started != 0)
        return 0;
    while (lines.tryNext() == 0 && upper(clip(lines.rec().CheckNo.str())) == checkNo) {
        const data::GLTRANSALIAS::Record& line = lines.rec();
        if (line.EmployeeID != static_cast<std::int32_t>(request.EmployeeID) || line.Voided != 0)
            continue;
        if (line.TransDate != request.CheckDate)
            logWarning(run, "Void CheckDate (" + voidDateText(request.CheckDate) + ") should match the GL TransDate (" +
                                voidDateText(line.TransDate) + "). Emp# " + std::to_string(request.EmployeeID) +
                                " Ck# " + clip(request.HandCheckNo.str()) + " PRLoopVoids26");
        return line.RecordID;
    }
    return 0;
}

// The check's own line names the void line; its note is the request's. The line is written where
// the search for it left the alias, on the row it found: nothing has moved the alias since. The
// run's kept ledger lines (PayrollWrittenRows) are told of the write.
void pairCheckLine(PayrollRun& payroll, const data::PRTIMHD::Record& request, std::int32_t checkLineId,
                   std::int32_t voidLineId)
{
    PostingRun& run = payroll.run;
    data::Table<data::GLTRANSALIAS>& lines = run.session.access<data::GLTRANSALIAS>();
    int code = 0;
    if (lines.rec().RecordID != checkLineId) {
        lines.clear();
        lines.rec().RecordID = checkLineId;
        code = lines.tryFetch(data::GLTRANSALIAS::KeyRecordID);
    }
    if (code == 0) {
        lines.rec().Voided = voidLineId;
        lines.rec().VoidText = request.VoidNote;
        code = lines.tryUpdate();
        payroll.WrittenRows.earlierLineWritten(run.session, code, lines.rec().JournalNo.toInt());
    }
    if (code != 0)
        logError(run, "GLTransAlias Write Error" + std::to_string(code) + ", PRLoopVoids23 - Emp#" +
                          std::to_string(request.EmployeeID),
                 "PRLoopVoids23");
}

} // namespace

std::uint8_t VoidCheckLine(PayrollRun& payroll, PayrollVoidWork& voids)
{
    PostingRun& run = payroll.run;
    data::Session& session = run.session;
    const data::PRTIMHD::Record request = session.rec<data::PRTIMHD>();
    const Decimal total = Decimal(voids.VoidCheckTotal).roundedTo(2);
    if (total.isZero())
        return 0;
    const std::string checkNo = clip(request.HandCheckNo.str());
    voids.CheckGLLineID = findCheckLine(payroll, request);
    if (voids.CheckGLLineID == 0)
        logWarning(run, "Original GLTrans for Check# " + checkNo + " not found for Emp# " +
                            std::to_string(request.EmployeeID) + ", PRLoopVoids24 - Emp#" +
                            std::to_string(request.EmployeeID));

    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    line.Voided = voids.CheckGLLineID;
    line.VoidText = "Voids Check#: " + checkNo;
    voids.VoidsPrintedChecks = true;
    run.CurrentAccount = voids.VoidCheckingAccount;
    run.AccountLabel = "PRTR:CheckingAccount";
    setGLLineAmount(payroll, -total);
    line.Description = "Void Check";
    line.CheckNo = voids.VoidCheckNo;
    if (FindAccount(run, voids.VoidCheckingAccount) != 0) {
        run.CurrentAccount = session.rec<data::SYSTEMS>().PRChecking;
        run.AccountLabel = "SYS:PRChecking";
    }
    line.EmployeeID = static_cast<std::int32_t>(request.EmployeeID);
    line.PRTransIID = static_cast<std::int32_t>(session.rec<data::PRTRANS>().TransID);
    // The void line takes the posting's date, also when the voids post to their original period.
    const Date runDate = payroll.GLDate;
    payroll.GLDate = run.module.EFFECTIVEDATE;
    bool written = false;
    GLTaddPR(payroll, &written);
    payroll.GLDate = runDate;
    if (voids.CheckGLLineID != 0 && written)
        pairCheckLine(payroll, request, voids.CheckGLLineID, line.RecordID);
    session.rec<data::PRTIMHD>() = request;
    return 0;
}

} // namespace corlane::cormisc::payroll
