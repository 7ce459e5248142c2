// The lines that close the posting phase of a receipt run: per A/R account the taxes, freight
// and charges that job invoices received and the part of the receipts applied to no invoice;
// then the discounts allowed, the refunds written and the card fees collected by the run.

#include "cormisc/posting/sources/receivables/ARReceiptSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/sources/receivables/ARLedgerLine.h"
#include "cormisc/posting/sources/receivables/ARReceiptLine.h"

namespace corlane::cormisc {

namespace {

// One line of the run: no customer, no job.
void writeSummaryLine(PostingRun& run, const FixedText& account, std::string_view label, const Decimal& amount,
                      LedgerSide side, std::string_view description, Date transDate, const std::string& failure,
                      std::string_view tag)
{
    primeReceiptLine(run);
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    setLedgerSide(line, amount, side);
    line.Description = description;
    line.TransDate = transDate;
    setReceiptLineAccount(run, account, label);
    writeReceiptLine(run, failure, tag);
}

// One line per A/R account whose `amount` rounds to other than 0, in the order the accounts
// were met; `step` is the step number of its label and tag.
template <class Amount>
void writeAccountLines(PostingRun& run, const ReceiptWork& receipt, Amount amount, std::string_view step,
                       std::string_view description, Date effectiveDate)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    int position = 0;
    for (const ARAccountQueueEntry& entry : receipt.arAccountQueue) {
        ++position;
        const Decimal value = amount(entry);
        if (value.round(Cent).isZero())
            continue;
        const std::string n = std::to_string(position);
        const std::string label = entry.account == setup.AccountsReceivableTrade
                                      ? std::string("SYS:AccountsReceivableTrade")
                                      : "Assigned A/R Account" + std::string(step) + "." + n;
        const std::string tag = "ARrecPosting" + std::string(step) + "." + n;
        writeSummaryLine(run, entry.account, label, value, LedgerSide::CreditUnlessNegative, description,
                         effectiveDate, ", " + tag, tag);
    }
}

} // namespace

void writeReceiptSummaryLines(PostingRun& run, const ReceiptWork& receipt, Date effectiveDate)
{
    writeAccountLines(
        run, receipt, [](const ARAccountQueueEntry& entry) { return entry.Charges; }, "36",
        "Sales Tax, Freight, MiscCharge", effectiveDate);
    writeAccountLines(
        run, receipt, [](const ARAccountQueueEntry& entry) { return entry.Unreconciled; }, "66",
        "Unreconciled Receipts", effectiveDate);
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    if (!receipt.DiscountTotal.round(Cent).isZero())
        writeSummaryLine(run, setup.DiscountsAllowed, "SYS:DiscountsAllowed", receipt.DiscountTotal,
                         LedgerSide::DebitUnlessNegative, "RCPTS: Discounts Allowed", effectiveDate,
                         ", ARrecPosting15", "ARrecPosting15");
    if (!receipt.RefundTotal.round(Cent).isZero())
        writeSummaryLine(run, setup.RefundsPayable, "SYS:RefundsPayable", receipt.RefundTotal,
                         LedgerSide::CreditUnlessNegative, "RCPTS: Refunds Written", effectiveDate,
                         ", ARrecPosting56", "ARrecPosting56");
    if (!receipt.CardFeeTotal.isZero())
        writeSummaryLine(run, setup.CreditCardFeeAccount, "SYS:CreditCardFeeAccount", receipt.CardFeeTotal,
                         LedgerSide::CreditUnlessNegative, "Credit Card Fees Collected",
                         receipt.lastReceiptDate != 0 ? receipt.lastReceiptDate : run.today(), ", ARrecPosting12",
                         "ARrecPosting12");
}

} // namespace corlane::cormisc
