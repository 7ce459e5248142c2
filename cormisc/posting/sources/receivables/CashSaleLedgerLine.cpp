/*
 * Writes one ledger line of a cash sale from a request that carries a signed amount and a side
 * rule. The GLTRANS buffer is the state between calls: each line takes its numbers from the one
 * left there, so the buffer must be prepared before the first call and not be reused for other
 * rows in between.
 */
#include "cormisc/posting/sources/receivables/CashSaleLedgerLine.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

namespace corlane::cormisc {

// The rules differ in pairs only at zero: it is a debit under the two "Unless" rules and a credit
// under the two "When" rules.
bool cashSaleDebit(const Decimal& amount, CashSaleSide side)
{
    switch (side) {
    case CashSaleSide::DebitWhenNegative: return amount.isNegative();
    case CashSaleSide::DebitUnlessNegative: return !amount.isNegative();
    case CashSaleSide::DebitUnlessPositive: return !(amount > Decimal(0));
    case CashSaleSide::DebitWhenPositive: return amount > Decimal(0);
    }
    return false;
}

int writeCashSaleLine(PostingRun& run, const CashSaleLine& request)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const std::int32_t recordId = line.RecordID;
    const Decimal lineNo = line.LineNo;
    const Decimal journalNo = line.JournalNo;
    line = data::GLTRANS::Record();
    line.RecordID = recordId + 1;
    line.LineNo = lineNo + Decimal(1);
    line.JournalNo = journalNo;
    line.JournalID = "C/S";
    line.FiscalPeriod = Decimal(static_cast<int>(run.PostingPeriod));
    line.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
    line.TransDate = run.module.EFFECTIVEDATE;
    line.PostingDate = run.today();
    line.PostingTime = run.now();
    line.UserID = run.globals().USERID;
    line.Posted = 1;
    line.ClearedStatus = "N";
    line.SubsidiaryID = "N";
    line.CustomerID = request.customerId;
    line.ItemID = request.itemId;
    line.SubsidiaryQuantity = request.quantity;

    run.CurrentAccount = request.account;
    if (request.checkAccount) {
        run.AccountLabel = request.nameText;
        ValidateAccount(run);
    }
    // Taken from the run and not from the request, because ValidateAccount may have put another
    // account there.
    line.AccountNumber = run.CurrentAccount;
    line.CreditDebit = cashSaleDebit(request.amount, request.side) ? "D" : "C";
    // The sign is already spent on the side: -12.50 under DebitWhenNegative becomes a debit of
    // 12.50.
    line.Amount = request.amount.abs();
    line.Description = request.description.substr(0, 60);
    const int code = PostAndCountGLTransLine(run);
    // The tag must begin with its two separator characters: ", CashSales28" is logged as
    // "CashSales28", and a tag shorter than two would make substr throw.
    if (code != 0)
        logError(run, "GLTrans Write Error" + std::to_string(code) + request.tag, request.tag.substr(2));
    return code;
}

} // namespace corlane::cormisc
