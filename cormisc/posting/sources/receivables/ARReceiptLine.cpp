/*
 * Builds and adds the receipt posting's ledger lines in the one GLTRANS buffer of the session.
 * Callers prime the buffer, fill in their own fields, set the account and write. The numbering
 * lives in that buffer too, so it passes from one line to the next through the priming.
 */
#include "cormisc/posting/sources/receivables/ARReceiptLine.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

void primeReceiptLine(PostingRun& run)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // These three survive the reset: losing them would restart the numbering and drop the journal
    // number.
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
    line.SubsidiaryID = "N";
}

void setReceiptLineAccount(PostingRun& run, const FixedText& account, std::string_view label)
{
    run.CurrentAccount = account.str();
    run.AccountLabel = label;
    ValidateAccount(run);
    // Read back from the run, not from `account`, because ValidateAccount may have put another
    // account there.
    run.session.rec<data::GLTRANS>().AccountNumber = run.CurrentAccount;
}

int writeReceiptLine(PostingRun& run, std::string_view failure, std::string_view tag)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // Both numbers advance before the insert, so the buffer holds the last number used, not the
    // next free one.
    line.RecordID += 1;
    line.LineNo = line.LineNo + Decimal(1);
    const int code = PostAndCountGLTransLine(run);
    if (code != 0)
        logError(run, "GLTrans Write Error" + std::to_string(code) + std::string(failure), tag);
    return code;
}

} // namespace corlane::cormisc
