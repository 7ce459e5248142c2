/*
 * Turns the totals and account queues gathered in ReceivablesWork into the last ledger lines of a
 * receivables run. ARInvFinal picks amount, account and side for each line, and ClosingLine fills
 * the session's GLTRANS buffer, has the account validated and posts the line. That buffer is
 * shared state: it must hold the run's last line on entry, and each closing line counts on from
 * the one before, so the order of the calls decides the line numbers and record ids. Write errors
 * go to the run log and the remaining lines are still written.
 */
#include "cormisc/posting/sources/receivables/ARInvFinal.h"

#include "cordata/Session.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

namespace {

// Names the side a positive amount falls on; a negative one goes to the other side without its
// sign. With CreditWhenPositive, -25.00 becomes a debit of 25.00.
enum class Side { CreditWhenPositive, DebitWhenPositive };

// One closing line over the line in the buffer. The fields of the line before that the closing
// lines do not set (vendor, employee, invoice ids, tax, group code, change order) stay.
class ClosingLine {
public:
    explicit ClosingLine(PostingRun& run) : run_(run) {}

    // Builds, validates and adds the line; answers the record id it took.
    std::int32_t write(std::string_view description, const FixedText& account, std::string_view context,
                       const Decimal& amount, Side side, std::string_view ending, std::string_view journalId = "S/J",
                       bool postNow = true)
    {
        data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
        line.Description = description;
        const bool debit = side == Side::DebitWhenPositive ? !amount.isNegative() : amount.isNegative();
        line.CreditDebit = debit ? "D" : "C";
        line.Amount = amount.abs();
        line.Posted = 1;
        // The account goes through the run's CurrentAccount and is read back after
        // ValidateAccount, so the line carries whatever the validation leaves there.
        run_.CurrentAccount = account;
        run_.AccountLabel = context;
        ValidateAccount(run_);
        line.AccountNumber = run_.CurrentAccount;
        line.LineNo = line.LineNo + Decimal(1);
        line.RecordID += 1;
        // The buffer is not cleared between lines, so a value of the line before has to be
        // overwritten here or it goes out with this one.
        line.CustomerID = 0;
        line.SubsidiaryID = "N";
        line.FiscalPeriodLabel = run_.globals().SELECTEDFPLABEL;
        line.CheckNo = "";
        line.ClearedStatus = "N";
        line.JournalID = journalId;
        line.FiscalPeriod = Decimal(static_cast<int>(run_.PostingPeriod));
        line.TransDate = run_.module.EFFECTIVEDATE;
        line.PostingDate = run_.today();
        line.PostingTime = run_.now();
        line.UserID = run_.globals().USERID;
        line.CostCategory = "";
        line.JobID = "";
        line.SubsidiaryQuantity = Decimal(0);
        line.SubsidiaryUnit = "";
        line.CostCode = "";
        line.EquipmentID = "";
        line.SubsidiaryCode = "";
        line.CostType = "";
        line.CodeTypeGroup = "";
        // Kept as a copy because post() may run after write() has returned, when the text behind
        // the view may be gone.
        pendingEnding_ = ending;
        if (postNow)
            post();
        return line.RecordID;
    }

    // Adds the line built by write(postNow = false).
    void post()
    {
        // The ending tells which closing line failed: code 5 on a cash-receipts line is logged as
        // "GLTrans Write Error5, ARInvFinal04".
        if (const int code = PostAndCountGLTransLine(run_))
            logError(run_, "GLTrans Write Error" + std::to_string(code) + pendingEnding_);
    }

private:
    PostingRun& run_;
    std::string pendingEnding_;
};

// The receivable account's context names the company's account or an assigned one.
std::string receivableContext(PostingRun& run, const String<12>& account)
{
    return account == run.session.rec<data::SYSTEMS>().AccountsReceivableTrade ? "SYS:AccountsReceivableTrade"
                                                                              : "Assigned A/R Account";
}

// The record id of the cash-receipts line on every receipt of the run deposited to its account.
void markReceipts(PostingRun& run, const ReceivablesWork& work, const String<12>& cashAccount, std::int32_t lineId)
{
    data::Table<data::ARRCPT>& receipts = run.session.access<data::ARRCPT>();
    // Receipts share the line of their account: if 11 and 12 went to account 1010 and 13 to 1020,
    // the call for 1010 stores its line id on 11 and 12 only. A receipt that cannot be read is
    // logged and the others go on.
    for (const ARReceiptEntry& entry : work.ARRQue) {
        if (entry.cashAccount != cashAccount)
            continue;
        receipts.clear();
        receipts.rec().ReceiptNumber = entry.receiptNumber;
        if (const int code = receipts.tryFetch(data::ARRCPT::KeyReceiptNumber)) {
            logError(run, "ARRcpt Read Error" + std::to_string(code) + ", ARInvFinal13");
            continue;
        }
        receipts.rec().GLTID = lineId;
        if (const int code = receipts.tryUpdate())
            logError(run, "ARRcpt Write Error" + std::to_string(code) + ", ARInvFinal14");
    }
}

void writeReceivables(PostingRun& run, ClosingLine& closing, const std::vector<ARAccountAmount>& queue,
                      std::string_view description, std::string_view ending)
{
    std::size_t position = 0;
    for (const ARAccountAmount& entry : queue) {
        // Counted before the zero test, so the number in the ending is the entry's place in the
        // queue: amounts 100, 0 and 50 give the endings .1 and .3.
        ++position;
        if (entry.amount.isZero())
            continue;
        closing.write(description, entry.account, receivableContext(run, entry.account), entry.amount,
                      Side::DebitWhenPositive, std::string(ending) + std::to_string(position));
    }
}

} // namespace

int ARInvFinal(PostingRun& run, ReceivablesWork& work)
{
    // No row is read here; the SYSTEMS buffer must already hold the setup, since the accounts
    // below come from it.
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    ClosingLine closing(run);
    const auto total = [&](const Decimal& amount, std::string_view description, const FixedText& account,
                           std::string_view context, Side side, std::string_view ending) {
        if (!amount.isZero())
            closing.write(description, account, context, amount, side, ending);
    };
    total(work.salesTaxTotal, "A/R Posting: Sales Tax", setup.SalesTaxPayable, "SYS:SalesTaxPayable",
          Side::CreditWhenPositive, ", ARInvFinal01");
    total(work.vatTotal, "A/R Posting: " + std::string(setup.VATaxDescription.clip()), setup.VATaxAccount,
          "SYS:VATaxAccount", Side::CreditWhenPositive, ", ARInvFinal20");
    total(work.freightTotal, "A/R Posting: Freight", setup.FreightIncome, "SYS:FreightIncome",
          Side::CreditWhenPositive, ", ARInvFinal02");
    total(work.otherChargesTotal, "A/R Posting: Other", setup.MiscIncome, "SYS:MiscIncome", Side::CreditWhenPositive,
          ", ARInvFinal03");
    for (const ARAccountAmount& entry : work.ARcheckQue) {
        if (entry.amount.isZero())
            continue;
        // Built without posting, so the id is known first; post() must follow before the next
        // write(), which would overwrite the line in the buffer.
        const std::int32_t lineId =
            closing.write("A/R Posting: Cash Receipts", entry.account, "ARcheckAcc=" + std::string(entry.account.clip()),
                          entry.amount, Side::DebitWhenPositive, ", ARInvFinal04", "C/R", false);
        closing.post();
        markReceipts(run, work, entry.account, lineId);
    }
    // Calls write() directly, past the zero test in total, so an entry of 0 adds a credit line of
    // 0 and uses up a record id.
    for (const ARAccountAmount& entry : work.AccountValues)
        closing.write("Relieve Inventory", entry.account, "INM:GLAccount", entry.amount, Side::CreditWhenPositive,
                      ", ARInvFinal16");
    // Emptied only after the inventory lines are written from it.
    work.AccountValues.clear();
    work.DetailIDQue.clear();
    total(work.cogsTotal, "A/R Posting: Cost of Goods Sold", setup.CostOfGoodsSold, "SYS:CostOfGoodsSold",
          Side::DebitWhenPositive, ", ARInvFinal17");
    for (const ARAccountAmount& entry : work.COGSque)
        total(entry.amount, "A/R Posting: Dept Cost of Goods Sold", entry.account, "SYS:CostOfGoodsSold(Dept)",
              Side::DebitWhenPositive, ", ARInvFinal19");
    total(work.retentionTotal, "A/R Posting: Retention", setup.RetentionReceivable, "SYS:RetentionReceivable",
          Side::DebitWhenPositive, ", ARInvFinal05");
    writeReceivables(run, closing, work.ARPrePaidQue, "A/R Posting: PrePaid Invoices", ", ARInvFinal10.");
    writeReceivables(run, closing, work.ARInvoiceQue, "A/R Posting: Invoices", ", ARInvFinal06.");
    writeReceivables(run, closing, work.ARProgressQue, "A/R Posting: Progress Billing", ", ARInvFinal07.");
    writeReceivables(run, closing, work.ARRetentionQue, "Final Retention Billing", ", ARInvFinal08.");
    // Both run before the discount line, which takes its numbers from whatever line they leave in
    // the GLTRANS buffer.
    AddBurden(run);
    AddBurdenContra(run);
    if (!work.discountTotal.isZero()) {
        data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
        // write() leaves these three ids as it finds them and posts in the same call, so they must
        // be zeroed beforehand to keep an earlier line's ids off the discount line.
        line.EmployeeID = 0;
        line.APInvoiceID = 0;
        line.ARInvoiceID = 0;
        closing.write("PrePaid: Discounts Taken", setup.DiscountsAllowed, "SYS:DiscountsAllowed", work.discountTotal,
                      Side::DebitWhenPositive, ", ARInvFinal09");
    }
    return 0;
}

} // namespace corlane::cormisc
