/*
 * Turns one ReceiptVoidLine into a general ledger line on the session's GLTRANS buffer and writes
 * it. The buffer carries the numbering from line to line, so lines must be written one after
 * another, with no other code replacing its record id, line number or journal number in between.
 * The account passes through the run, where ValidateAccount checks it.
 */
#include "cormisc/posting/sources/receivables/ARrecVoidLine.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARLedgerLine.h"
#include "runtime/FixedText.h"

namespace corlane::cormisc {

namespace {
constexpr const char* NoCostCode = "0000000000";
} // namespace

// Job "1042" gives a subsidiary code of twenty characters: the job padded to ten, then ten zeros.
void setJobWithoutCostCode(ReceiptVoidLine& line, std::string_view job)
{
    line.job = std::string(job);
    line.costCode = NoCostCode;
    line.subsidiaryCode = String<10>(job).padded() + NoCostCode;
}

std::int32_t writeReceiptVoidLine(PostingRun& run, const ReceiptVoidLine& request)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // These three values are saved because the reset on the next step empties the whole record,
    // and with it any field the line before had filled.
    const std::int32_t recordId = line.RecordID;
    const Decimal lineNo = line.LineNo;
    const Decimal journalNo = line.JournalNo;
    line = data::GLTRANS::Record();
    line.RecordID = recordId;
    line.LineNo = lineNo;
    line.JournalNo = journalNo;
    line.JournalID = "C/R";
    line.FiscalPeriod = Decimal(static_cast<int>(run.PostingPeriod));
    line.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
    line.Posted = 1;
    line.PostingDate = run.today();
    line.PostingTime = run.now();
    line.UserID = run.globals().USERID;
    line.ClearedStatus = "N";

    run.CurrentAccount = request.account;
    run.AccountLabel = request.accountLabel;
    ValidateAccount(run);
    // Read back from the run after the check, so that the line carries the account ValidateAccount
    // left there.
    line.AccountNumber = run.CurrentAccount;

    setLedgerSide(line, request.amount,
                  request.debitWhenPositive ? LedgerSide::DebitUnlessNegative : LedgerSide::CreditUnlessNegative);
    line.Description = request.description;
    line.CustomerID = request.customerId;
    line.JobID = request.job;
    line.CostCode = request.costCode;
    line.CostType = request.costType;
    line.GroupCode = request.groupCode;
    line.CodeTypeGroup = request.codeTypeGroup;
    line.SubsidiaryCode = request.subsidiaryCode;
    line.SubsidiaryID = request.job.empty() ? "N" : "J";
    line.TransDate = request.transDate;
    // The numbers are raised before the insert, so the returned id is the one this line was
    // written under.
    line.RecordID += 1;
    line.LineNo = Decimal(line.LineNo) + Decimal(1);
    const int code =
        request.postsBalance ? PostAndCountGLTransLine(run) : run.session.access<data::GLTRANS>().tryInsert();
    if (code != 0)
        logError(run, "GLTrans Write Error" + std::to_string(code) + ", " + request.tag + request.tagSuffix, request.tag);
    return line.RecordID;
}

} // namespace corlane::cormisc
