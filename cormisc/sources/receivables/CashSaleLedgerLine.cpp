#include "cormisc/sources/receivables/CashSaleLedgerLine.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/GeneralLedgerPrimitives.h"
#include "cormisc/posting/RunLog.h"

namespace corlane::cormisc {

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

int writeCashSaleLine(PostingRun& run, const CashSaleLine& spec)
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
    line.CustomerID = spec.customerId;
    line.ItemID = spec.itemId;
    line.SubsidiaryQuantity = spec.quantity;

    run.CurrentAccount = spec.account;
    if (spec.checkAccount) {
        run.AccountLabel = spec.nameText;
        ValidateAccount(run);
    }
    line.AccountNumber = run.CurrentAccount;
    line.CreditDebit = cashSaleDebit(spec.amount, spec.side) ? "D" : "C";
    line.Amount = spec.amount.abs();
    line.Description = spec.description.substr(0, 60);
    const int code = PostAndCountGLTransLine(run);
    if (code != 0)
        logError(run, "GLTrans Write Error" + std::to_string(code) + spec.tag, spec.tag.substr(2));
    return code;
}

} // namespace corlane::cormisc
