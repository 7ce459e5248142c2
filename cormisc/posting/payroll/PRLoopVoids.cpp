// The void pass of the payroll posting: after the last employee, every void request of the
// tagged batches ("V" a check void, "S" a timesheet void) is carried out, request by request, in
// the order of the tagged batches from the last to the first. A request that cannot be carried
// out is refused with an error line and stays in its batch; the requests carried out are listed
// for the batch clean-up, which removes them.

#include "cormisc/posting/payroll/PayrollVoids.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/PaycheckRecord.h"
#include "cormisc/posting/payroll/VoidPassSteps.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

// Step 1: the last paycheck id and the void boundary.
void fixVoidBoundary(PostingRun& run, PayrollVoidWork& voids)
{
    data::Table<data::PRTRANS>& rows = run.session.access<data::PRTRANS>();
    rows.clear();
    voids.LastPaycheckID = 0;
    if (const int code = rows.last(data::PRTRANS::KeyTransID))
        logError(run, "PRTrans Read Error" + std::to_string(code) + ", PRLoopVoids01", "PRLoopVoids01");
    else
        voids.LastPaycheckID = static_cast<std::int32_t>(rows.rec().TransID);
    voids.VoidBoundary = voids.LastPaycheckID + 1;
}

bool isVoidRequestType(const data::PRTIMHD::Record& header)
{
    const std::string type = clip(header.CheckType.str());
    return type == "V" || type == "S";
}

// Step 2: the void requests of each tagged batch, the last tagged batch first, read before any
// is handled (the pass adds timesheets of its own). The pass writes no header it has read:
// each request is handled as read here.
std::vector<std::vector<data::PRTIMHD::Record>> taggedRequests(PostingRun& run)
{
    std::vector<std::vector<data::PRTIMHD::Record>> batches;
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    data::Table<data::PRTIMHD>& headers = run.session.access<data::PRTIMHD>();
    for (std::size_t position = tags.records(); position >= 1; --position) {
        if (const int code = tags.get(position)) {
            logError(run, "GET(TagQue,i1#) Error" + std::to_string(code) + ", PRLoopVoids02", "PRLoopVoids02");
            continue;
        }
        const std::int32_t batch = tags.buffer.id;
        std::vector<data::PRTIMHD::Record>& requests = batches.emplace_back();
        headers.clear();
        headers.rec().BatchID = std::to_string(batch);
        if (headers.set(data::PRTIMHD::KeyBatchID) != 0)
            continue;
        while (headers.tryNext() == 0 && std::strtol(headers.rec().BatchID.str().c_str(), nullptr, 10) == batch)
            if (isVoidRequestType(headers.rec()))
                requests.push_back(headers.rec());
    }
    return batches;
}

void clearVoidLineFields(data::GLTRANS::Record& line)
{
    line.CheckNo = "";
    line.EmployeeID = 0;
    line.PRTransIID = 0;
    line.Voided = 0;
    line.VoidText = "";
}

class VoidRequest {
public:
    VoidRequest(PayrollRun& payroll, PayrollVoidWork& voids)
        : payroll_(payroll), run_(payroll.run), voids_(voids),
          request_(payroll.run.session.rec<data::PRTIMHD>())
    {
    }

    std::uint8_t carryOut()
    {
        std::uint8_t kind = VoidKinds::fromLetters(request_.CheckType.str(), request_.VoidOption.str());
        startRequest();
        readCheckRows(kind);
        if (const std::string reason = refuseVoidRequest(payroll_, voids_, request_, kind); !reason.empty()) {
            forgetCheckRows();
            refuse(reason);
            return 0;
        }
        if (kind == VoidKinds::CheckAndPay || kind == VoidKinds::CheckToOwnBatch ||
            kind == VoidKinds::CheckToTargetBatch)
            kind = voidPeriodTest(kind);
        payroll_.VoidKind = kind;
        showProgress();
        std::uint8_t result = 0;
        if (kind == VoidKinds::CheckOnly) {
            result |= CheckOnlyVoid(payroll_, voids_);
        } else {
            result |= PRCheckVoid(payroll_, voids_);
            if (result == 0)
                result |= EmpFinalTrans(payroll_, closingValues());
        }
        if (result == 0 && VoidKinds::isCheckVoid(kind)) {
            run_.session.rec<data::PRTIMHD>() = request_;
            result |= VoidCheckLine(payroll_, voids_);
            if (result == 0)
                result |= LastPaidWorkDate(payroll_, request_.EmployeeID, voids_);
        }
        // A stop before the date leaves the employee's row to be written here.
        writeHeldEmployee(run_, voids_);
        forgetCheckRows();
        clearVoidLineFields(run_.session.rec<data::GLTRANS>());
        payroll_.VoidKind = VoidKinds::None;
        payroll_.TipsQue.free();
        if (result == 0)
            voids_.RequestsDone.push_back(request_.TimesheetID);
        return result;
    }

private:
    // Step 3.1: the request's own values; the check's figures start from nothing.
    void startRequest()
    {
        voids_.TargetBatch = request_.TargetBatch;
        voids_.VoidCheckTotal = Decimal(0);
        voids_.CheckStateWithholding = Decimal(0);
        voids_.CheckReportedTips = Decimal(0);
        voids_.CheckEIC = Decimal(0);
        voids_.CheckLocalWithholding = Decimal(0);
        voids_.VoidCheckNo = "";
        voids_.VoidCheckingAccount = "";
        voids_.CheckGLLineID = 0;
        voids_.RowsVoided = 0;
        payroll_.TipsQue.free();
    }

    // A check void's rows, read once for its refusal test, its period test and its reversal.
    void readCheckRows(std::uint8_t kind)
    {
        forgetCheckRows();
        const std::string checkNo = clip(request_.HandCheckNo.str());
        if (!VoidKinds::isCheckVoid(kind) || checkNo.empty())
            return;
        voids_.CheckRows = paycheckRowsOfCheck(payroll_, request_.EmployeeID, checkNo, voids_.VoidBoundary);
        voids_.CheckRowsRead = true;
    }

    void forgetCheckRows()
    {
        voids_.CheckRowsRead = false;
        voids_.CheckRows.clear();
    }

    void refuse(const std::string& reason)
    {
        logError(run_, reason + ": the void request stays in batch " + clip(request_.BatchID.str()) +
                           ", PRLoopVoids - PRTH:TimesheetID=" + std::to_string(request_.TimesheetID),
                 "PRLoopVoids");
        run_.session.rec<data::PRTIMHD>() = request_;
    }

    // Step 3.2: voids to the original period reverse a check only when each of its rows was paid
    // in the period it was posted in; otherwise the check alone is voided.
    std::uint8_t voidPeriodTest(std::uint8_t kind)
    {
        if (run_.module.VOIDORGFP == 0)
            return kind;
        const std::string checkNo = clip(request_.HandCheckNo.str());
        for (const data::PRTRANS::Record& row : voids_.CheckRows) {
            if (row.FPPosted == row.FPPaid)
                continue;
            logWarning(run_, "Warning:  Voiding to \"Original Fiscal Period\" Failed on a timesheet associated with check #" +
                                 checkNo + ".");
            logWarning(run_, "Warning:  The check has been voided, but not its timesheet(s). Timesheets may be voided "
                             "seperately.");
            return VoidKinds::CheckOnly;
        }
        return kind;
    }

    void showProgress()
    {
        PostingModule& module = run_.module;
        module.POSTINGMESSAGE1 = "-- P/R Posting Process continues --";
        module.POSTINGMESSAGE2 = " Voids: Emp# " + std::to_string(request_.EmployeeID);
        module.POSTINGMESSAGE3 = VoidKinds::isCheckVoid(payroll_.VoidKind)
                                     ? " Check# " + clip(request_.HandCheckNo.str())
                                     : " PRTR:TransID=" + std::to_string(request_.VoidTransID);
        run_.redisplay();
    }

    // The check's figures as the reversal summed them, for EmpFinalTrans.
    CheckClosingValues closingValues() const
    {
        CheckClosingValues values;
        values.ReportedTips = voids_.CheckReportedTips;
        values.EIC = voids_.CheckEIC;
        values.StateWithholding = voids_.CheckStateWithholding;
        values.LocalWithholding = voids_.CheckLocalWithholding;
        return values;
    }

    PayrollRun& payroll_;
    PostingRun& run_;
    PayrollVoidWork& voids_;
    const data::PRTIMHD::Record request_;
};

// Step 3: each void request of the tagged batches, in turn.
std::uint8_t carryOutRequests(PayrollRun& payroll, PayrollVoidWork& voids)
{
    data::Table<data::PRTIMHD>& headers = payroll.run.session.access<data::PRTIMHD>();
    for (const std::vector<data::PRTIMHD::Record>& batch : taggedRequests(payroll.run)) {
        for (const data::PRTIMHD::Record& request : batch) {
            headers.rec() = request;
            if (const std::uint8_t result = VoidRequest(payroll, voids).carryOut())
                return result;
        }
    }
    return 0;
}

} // namespace

std::uint8_t PRLoopVoids(PayrollRun& payroll, PayrollVoidWork& voids)
{
    PostingRun& run = payroll.run;
    fixVoidBoundary(run, voids);
    const std::uint8_t result = carryOutRequests(payroll, voids);
    // The state and deduction totals the reversals lowered, held through the pass, are written
    // as it ends.
    voids.HeldStates.writeAll(run);
    voids.HeldDeductions.writeAll(run);
    if (result != 0)
        return result;
    clearVoidLineFields(run.session.rec<data::GLTRANS>());
    return 0;
}

} // namespace corlane::cormisc::payroll
