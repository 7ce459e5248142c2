// One line of the general journal posting, from its batch line (GLTRANSB) to its posted line
// (GLTRANS) and the records it settles: depreciation, reconciliation, fiscal period, journal
// number, a check's refund or vendor payment, the balances. The job and equipment lines go on in
// GeneralJournalPostingSubsidiaries.cpp.

#include "cormisc/posting/sources/generaljournal/GeneralJournalPostingCourse.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLDEPR.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLRECDET.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/ApendAPHist.h"
#include "cormisc/posting/sources/course/MakeGLTGrpP.h"
#include "cormisc/frame/PlainNumber.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace corlane::cormisc {

namespace {

// The number after the first "Ref" of a depreciation credit's description ("Ref 1234"), or
// after its first two characters when it holds none; 0 when no digits follow.
std::int32_t depreciationReferenceIn(std::string_view description)
{
    const std::string text = clip(description);
    const int ref = instring("Ref", text);
    std::size_t at = ref > 0 ? static_cast<std::size_t>(ref - 1 + 3) : 2;
    while (at < text.size() && text[at] == ' ')
        ++at;
    std::int64_t number = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && number < 1'000'000'000; ++at)
        number = number * 10 + (text[at] - '0');
    return static_cast<std::int32_t>(number);
}

} // namespace

void GeneralJournalPostingCourse::postLine()
{
    PostingRun& run = postingRun();
    const data::GLTRANSGROUP::Record& entry = run.session.rec<data::GLTRANSGROUP>();
    data::Table<data::GLTRANSB>& batchLines = run.session.access<data::GLTRANSB>();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();

    const bool depreciation = entry.Depreciation == 1;
    if (depreciation && batchLines.rec().CreditDebit == "C")
        takeDepreciationReference();
    MakeGLTransRecord(run, nextGLRecordId, ownerRecords_);
    completeLine();
    // The balances and the running balance take the line as it is written; a line that was not
    // written settles nothing: no depreciation or reconciliation row, check, job or equipment
    // total follows it.
    const int notWritten = PostAndCountGLTransLine(run);
    if (notWritten != 0) {
        logError(run, "Error" + std::to_string(notWritten) + " - Cannot create a GLTrans Record:" +
                          std::to_string(nextGLRecordId));
    } else {
        if (depreciation && batchLines.rec().CreditDebit == "D")
            bookDepreciationRow();
        linkReconciliationRow();
    }
    ++nextGLRecordId;
    // The GLBATCH buffer holds the batch being posted (cleared but for its id when it has no row).
    if (batchLines.rec().Posted == 1 || run.session.rec<data::GLBATCH>().Repeating != 1) {
        // A failed delete would leave the line to be posted again by the next run.
        if (const int code = batchLines.tryRemove())
            logError(run, "GLTransB Delete Error" + std::to_string(code) + " on GLTB:RecordID=" +
                              std::to_string(batchLines.rec().RecordID) + ", GLposting",
                     "GLposting");
    }
    if (!lineFiscalPeriodOpen())
        return;
    noteFiscalPeriod();
    noteJournalNumber();
    if (notWritten == 0) {
        if (accountKinds_.of(run, line.AccountNumber).concernsDistribution())
            journalsToDistribute_.insert(line.JournalNo.toInt());
        if (entry.InstantCheck != 0)
            settleCheck();
        if (line.JournalID.empty())
            logError(run, "Journal ID must have a value, GLTrans Record:" + std::to_string(line.RecordID));
        if (line.SubsidiaryID == "J" && !line.JobID.empty())
            postJobLine();
        if (line.SubsidiaryID == "E" && !line.EquipmentID.empty())
            postEquipmentLine();
    }
    showLineProgress(line.RecordID, line.AccountNumber, line.Amount, line.TransDate, line.Description);
}

// The line as it is stored, in one write: its entry's journal number, the posting date, time and
// user, marked posted by this run but not yet on its report (2); a line without a subsidiary
// keeps none of the subsidiary fields; a check's line names its payee after its description.
void GeneralJournalPostingCourse::completeLine()
{
    PostingRun& run = postingRun();
    const data::GLTRANSGROUP::Record& entry = run.session.rec<data::GLTRANSGROUP>();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.JournalNo = entry.JournalNo;
    if (entry.InstantCheck != 0)
        line.Description = line.Description.str() + " " + run.session.rec<data::GLTGRPP>().Description.str();
    line.PostingDate = run.today();
    if (line.SubsidiaryID == "N") {
        line.SubsidiaryCode = "";
        line.JobID = "";
        line.CodeTypeGroup = "";
        line.CostCode = "";
        line.CostType = "";
        line.GroupCode = "";
    }
    line.PostingTime = run.now();
    line.UserID = run.globals().USERID;
    line.Posted = 2;
}

void GeneralJournalPostingCourse::takeDepreciationReference()
{
    depreciationReference = depreciationReferenceIn(postingRun().session.rec<data::GLTRANSB>().Description);
}

// The first depreciation row, in stored order, that the debit line books or that the entry's
// credit line releases; no other row changes.
void GeneralJournalPostingCourse::bookDepreciationRow()
{
    PostingRun& run = postingRun();
    const data::GLTRANSB::Record& batchLine = run.session.rec<data::GLTRANSB>();
    data::Table<data::GLDEPR>& rows = run.session.access<data::GLDEPR>();
    data::GLDEPR::Record& row = rows.rec();
    const std::string lineId = std::to_string(batchLine.RecordID);
    int code = rows.setStored();
    while (code == 0 && (code = rows.tryNext()) == 0) {
        if (row.GLTRecordID == batchLine.RecordID) {
            row.Posted = 1;
            row.FiscalPeriod = static_cast<std::int16_t>(batchLine.FiscalPeriod.toInt());
            row.FPLabel = batchLine.FiscalPeriodLabel;
            row.GLTRecordID = nextGLRecordId; // the id the line was written with
            row.Amount = batchLine.Amount;
            if (const int written = rows.tryUpdate())
                logError(run, "GLDepr Write Error" + std::to_string(written) + " on GLTB:RecordID=" + lineId +
                                  ", GLposting29",
                         "GLposting29");
            return;
        }
        if (depreciationReference > 0 && depreciationReference == row.GLTRecordID) {
            row.Posted = 0;
            row.FiscalPeriod = 0;
            row.FPLabel = "";
            row.GLTRecordID = 0;
            row.Amount = row.Amount - batchLine.Amount;
            if (const int written = rows.tryUpdate())
                logError(run, "GLDepr Write Error" + std::to_string(written) + " on GLTB:RecordID=" + lineId +
                                  ", GLposting37",
                         "GLposting37");
            return;
        }
    }
    logError(run, "GLDepr Read Error" + std::to_string(code) + " on GLTB:RecordID=" + lineId + ", GLposting28",
             "GLposting28");
}

void GeneralJournalPostingCourse::linkReconciliationRow()
{
    PostingRun& run = postingRun();
    const data::GLTRANSB::Record& batchLine = run.session.rec<data::GLTRANSB>();
    if (batchLine.ReconcileDetailID == 0)
        return;
    const std::string where = ", generated on GLTB:RecordID=" + std::to_string(batchLine.RecordID);
    data::Table<data::GLRECDET>& details = run.session.access<data::GLRECDET>();
    details.clear();
    details.rec().RecordID = batchLine.ReconcileDetailID;
    if (const int code = details.tryFetch(data::GLRECDET::KeyRecordID)) {
        logError(run, "GLRecDet Read Error" + std::to_string(code) + where + ", GLposting34", "GLposting34");
        return;
    }
    details.rec().BatchLineID = 0;
    details.rec().GLTRecordID = run.session.rec<data::GLTRANS>().RecordID;
    if (const int code = details.tryUpdate())
        logError(run, "GLRecDet Write Error" + std::to_string(code) + where + ", GLposting35", "GLposting35");
}

// Lines go only into an open fiscal period: a missing or closed one stops the run, which is
// then undone. A period found open is not read again for the run's later lines.
bool GeneralJournalPostingCourse::lineFiscalPeriodOpen()
{
    PostingRun& run = postingRun();
    const auto period = static_cast<std::uint16_t>(run.session.rec<data::GLTRANS>().FiscalPeriod.toInt());
    if (std::find(openPeriods_.begin(), openPeriods_.end(), period) != openPeriods_.end())
        return true;
    data::Table<data::GLFISCAL>& periods = run.session.access<data::GLFISCAL>();
    int code = periods.tryOpen();
    if (code == 0) {
        periods.clear();
        periods.rec().FiscalPeriod = period;
        code = periods.set(data::GLFISCAL::KeyFiscalPeriodDown);
        if (code == 0)
            code = periods.tryNext();
        if (code == 0 && periods.rec().FiscalPeriod != period)
            code = data::ErrorCode::RecordNotFound; // only an earlier period is there
    }
    if (code != 0) {
        run.HaltText = "GLFiscal Read Error" + std::to_string(code) + ".|";
        logError(run, "GLFiscal Read Error" + std::to_string(code));
        run.runState = RunState::Stopped;
        return false;
    }
    if (periods.rec().Status != "O") {
        run.HaltText = "Fiscal Period must be Open to Post G/L.|";
        logError(run, "Fiscal Period must be Open to Post G/L");
        run.runState = RunState::Stopped;
        return false;
    }
    openPeriods_.push_back(period);
    return true;
}

// One warning at most when the lines fall into more than one fiscal period.
void GeneralJournalPostingCourse::noteFiscalPeriod()
{
    PostingRun& run = postingRun();
    const auto period = static_cast<std::uint16_t>(run.session.rec<data::GLTRANS>().FiscalPeriod.toInt());
    if (run.PostingPeriod == 65535) {
        run.PostingPeriod = period;
    } else if (run.PostingPeriod != 0 && run.PostingPeriod != period) {
        logWarning(run, "WARNING: This posting contains transactions to more than one fiscal period.");
        run.PostingPeriod = 0;
    }
}

void GeneralJournalPostingCourse::noteJournalNumber()
{
    PostingRun& run = postingRun();
    const std::int64_t number = run.session.rec<data::GLTRANSGROUP>().JournalNo.toInt();
    if (journalsQueued_.insert(number).second) {
        journalQueue.push_back(number);
        // A full list keeps its first numbers: what would follow them is cut off (the list is
        // digits and commas, a byte each).
        if (std::string_view(run.JournalList).size() < static_cast<std::size_t>(run.JournalList.width())) {
            const std::string text = std::to_string(number);
            run.JournalList = run.JournalList.empty() ? text : run.JournalList.str() + "," + text;
        }
    }
    highestJournalNumber = std::max(highestJournalNumber, number);
}

// A check written from the journal: the line settles the refund of a customer's receipt, or is a
// payment to a vendor.
void GeneralJournalPostingCourse::settleCheck()
{
    PostingRun& run = postingRun();
    const data::GLTRANSGROUP::Record& entry = run.session.rec<data::GLTRANSGROUP>();
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    if (entry.ReceiptNumber > 0 && line.CustomerID == entry.CustomerID)
        settleRefund();
    else if (line.VendorID > 0)
        payVendor();
}

// The receipt is linked to the check only when it is the entry customer's and the line pays its
// refund to the cent.
void GeneralJournalPostingCourse::settleRefund()
{
    PostingRun& run = postingRun();
    const data::GLTRANSGROUP::Record& entry = run.session.rec<data::GLTRANSGROUP>();
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    data::Table<data::ARRCPT>& receipts = run.session.access<data::ARRCPT>();
    data::ARRCPT::Record& receipt = receipts.rec();
    receipts.clear();
    // The receipt number is the receipt's own auto-numbered id.
    receipt.ReceiptNumber = entry.ReceiptNumber;
    const int code = receipts.tryFetch(data::ARRCPT::KeyReceiptNumber);
    if (code != 0 || receipt.CUSTOMERID != entry.CustomerID || receipt.RefundAmount != line.Amount) {
        logError(run, "ARRcpt Read Error" + std::to_string(code) + ", GLposting32 Cus[" +
                          std::to_string(receipt.CUSTOMERID) + " " + std::to_string(entry.CustomerID) + "] Amt[" +
                          plainNumberText(receipt.RefundAmount) + " " + plainNumberText(line.Amount) + "]",
                 "GLposting32");
        return;
    }
    receipt.RefundGroupID = entry.CheckAmount > Decimal(0) ? run.session.rec<data::GLTGRPP>().GroupID : 0;
    if (const int written = receipts.tryUpdate())
        logError(run, "ARRcpt Write Error" + std::to_string(written) + ", GLposting33", "GLposting33");
}

void GeneralJournalPostingCourse::payVendor()
{
    PostingRun& run = postingRun();
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const std::string lineId = std::to_string(run.session.rec<data::GLTRANSB>().RecordID);
    data::Table<data::APVENDOR>& vendors = run.session.access<data::APVENDOR>();
    data::APVENDOR::Record& vendor = vendors.rec();
    vendors.clear();
    vendor.VendorID = line.VendorID;
    if (const int code = vendors.tryFetch(data::APVENDOR::KeyVendorID)) {
        logError(run, "APVendor Read Error" + std::to_string(code) + " on GLTB:RecordID=" + lineId + ", GLposting30",
                 "GLposting30");
        return;
    }
    vendor.PaidThisYear = vendor.PaidThisYear + line.Amount;
    vendor.CurrentBalance = vendor.CurrentBalance - line.Amount;
    if (const int code = vendors.tryUpdate())
        logError(run, "APVendor Write Error" + std::to_string(code) + " on GLTB:RecordID=" + lineId + ", GLposting31",
                 "GLposting31");
    ApendAPHist(run, {line.VendorID, static_cast<std::int16_t>(yearOf(line.TransDate)), line.Amount});
}

} // namespace corlane::cormisc
