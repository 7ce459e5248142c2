// The steps of one moved invoice of the AR invoice posting before its ledger lines: the batch id
// it came from, its amortisation schedules, its stamp, the retention a retention billing
// settles, the customer's totals, a prepaid invoice's receipt and its sales commissions.

#include "cormisc/posting/sources/receivables/ARInvPostingCourse.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVALIAS.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/MakeCSAuth.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Differs from the 0 that countLines searches for, so writing it takes the invoice out of the
// waiting ones.
constexpr std::uint8_t InvoicePostedByRun = 2;
// Decides two things: settleBilledRetention runs for this type, and raiseCustomer leaves balance
// and year's sales alone when such a billing is not prepaid.
constexpr std::uint8_t RetentionBillingType = 3;

// The posted and batch ids that end the step's messages: "5 (2)".
std::string invoiceIds(const ReceivablesWork& work, std::int32_t postedId)
{
    // The batch id reads 0 when the id map had no pair for the invoice, so a message ending in "5
    // (0)" points to a failed lookup.
    return std::to_string(postedId) + " (" + std::to_string(work.batchInvoiceId) + ")";
}

// The batch id of the posted invoice from the run's id map; false when the move left none.
bool findBatchInvoiceId(PostingRun& run, ReceivablesWork& work, std::int32_t postedId)
{
    // Searches the pairs recorded during this run's move and takes the first match. An ARINV row
    // that was waiting from elsewhere has no pair here and ends in the logged error.
    for (const ARInvoiceIdPair& pair : work.QuePTR) {
        if (pair.postedInvoiceId == postedId) {
            work.batchInvoiceId = pair.batchInvoiceId;
            return true;
        }
    }
    // No table is read here. The error number is borrowed so that the message looks like those of
    // a failed fetch.
    logError(run, "QuePTR Read Error" + std::to_string(data::ErrorCode::RecordNotAvailable) +
                      ", ARInvPosting54 - ARI:InvoiceID=" + invoiceIds(work, postedId),
             "ARInvPosting54");
    return false;
}

// The schedules entered with the batch invoice belong to the posted one from now on.
void linkAmortisation(PostingRun& run, const ReceivablesWork& work, std::int32_t postedId)
{
    data::Table<data::GLAMORT>& schedules = run.session.access<data::GLAMORT>();
    // The ids are gathered first because the update changes ARInvoiceID, the key being walked.
    // Rewriting rows during the walk could make it skip or revisit some.
    std::vector<std::int32_t> ids;
    schedules.clear();
    schedules.rec().ARInvoiceID = work.batchInvoiceId;
    if (schedules.setPrefix(data::GLAMORT::KeyARInvoiceID, 1) == 0)
        while (schedules.tryNext() == 0)
            if (schedules.rec().Posted == 0)
                ids.push_back(schedules.rec().RecordID);
    for (const std::int32_t id : ids) {
        schedules.clear();
        schedules.rec().RecordID = id;
        int code = schedules.tryFetch(data::GLAMORT::KeyRecordID);
        if (code == 0) {
            data::GLAMORT::Record& schedule = schedules.rec();
            schedule.Posted = 1;
            // For batch invoice 2 posted as 5, the schedule goes from invoice 2, not posted, to
            // invoice 5, posted. Both fields have to change together, since the flag tells which
            // kind of id is stored.
            schedule.ARInvoiceID = postedId;
            schedule.FiscalPeriod = static_cast<std::int16_t>(run.PostingPeriod);
            schedule.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
            code = schedules.tryUpdate();
        }
        // Catches the failed fetch as well as the failed update, so the logged write error can
        // also mean that the row could not be read again.
        if (code != 0)
            logError(run, "GLAmort Write Error" + std::to_string(code) + ", ARInvPosting57 - ARI:InvoiceID=" +
                              invoiceIds(work, postedId),
                     "ARInvPosting57");
    }
}

// Posted by this run, in its period and journal; false when the stamp could not be written.
bool stampInvoice(PostingRun& run, const ReceivablesWork& work)
{
    // Works on the current ARINV row, read by postInvoice. If the write fails, the stamped values
    // remain in the buffer and the later steps still see them.
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    data::ARINV::Record& invoice = invoices.rec();
    invoice.Posted = InvoicePostedByRun;
    invoice.FPPosted = static_cast<std::int16_t>(run.PostingPeriod);
    invoice.FPPostedLabel = run.globals().SELECTEDFPLABEL;
    invoice.POSTEDJOURNALNO = static_cast<std::int32_t>(run.JournalNo.value().toInt());
    if (const int code = invoices.tryUpdate()) {
        logError(run, "ARInv Write Error" + std::to_string(code) + ", ARInvPosting07 - ARI:InvoiceID=" +
                          invoiceIds(work, static_cast<std::int32_t>(invoice.InvoiceID)),
                 "ARInvPosting07");
        return false;
    }
    return true;
}

// A retention billing settles, on each invoice whose retention it bills, the amount it bills of
// that invoice: the retention the billing applied is moved from "in a batch" to "applied" and
// reconciled. Only the billing's own amount moves; other billings of the same invoice that wait
// in their batches keep theirs.
void settleBilledRetention(PostingRun& run, const ReceivablesWork& work)
{
    const data::ARINV::Record& billing = run.session.rec<data::ARINV>();
    const auto billingId = static_cast<std::int32_t>(billing.InvoiceID);
    data::Table<data::ARRETREC>& rows = run.session.access<data::ARRETREC>();
    struct Billed {
        std::int32_t invoiceId;
        Decimal amount;
    };
    // Here InvoiceID is the billing and InvoiceReconciled the earlier invoice whose retention it
    // bills. One billing can list several invoices.
    std::vector<Billed> billed;
    rows.clear();
    rows.rec().InvoiceID = billingId;
    if (rows.setPrefix(data::ARRETREC::KeyInvoiceID, 1) == 0)
        while (rows.tryNext() == 0)
            billed.push_back({rows.rec().InvoiceReconciled, Decimal(rows.rec().Amount)});
    // The earlier invoices are read through the alias so that the billing stays current in the
    // ARINV buffer, which the later steps and ARInvoicePost still need.
    data::Table<data::ARINVALIAS>& earlier = run.session.access<data::ARINVALIAS>();
    for (const Billed& row : billed) {
        // The invoice is fetched anew for each row, so two rows naming the same earlier invoice
        // add up instead of the second overwriting the first.
        earlier.clear();
        earlier.rec().InvoiceID = static_cast<std::uint32_t>(row.invoiceId);
        int code = earlier.tryFetch(data::ARINVALIAS::KeyInvoiceID);
        if (code != 0) {
            logError(run, "ARInvAlias Read Error" + std::to_string(code) + ", Inv#" + std::to_string(row.invoiceId) +
                              ", ARInvPosting48 - ARI:InvoiceID=" + invoiceIds(work, billingId),
                     "ARInvPosting48");
            continue;
        }
        data::ARINVALIAS::Record& invoice = earlier.rec();
        Decimal inBatch = Decimal(invoice.RetentionBillingInBatch) - row.amount;
        // Keeps the waiting amount from crossing zero. With 500 in batch and 200 billed, 300
        // stays. With 100 in batch and 130 billed, the result of -30 has changed sign and becomes
        // 0. The test compares signs, so a negative amount in batch is held at zero in the same
        // way.
        if (inBatch.isNegative() != Decimal(invoice.RetentionBillingInBatch).isNegative())
            inBatch = Decimal(0);
        // The applied and reconciled amounts rise by the full billed amount even where the amount
        // in batch was cut off at zero: in the case of 130 against 100, both rise by 130.
        invoice.RetentionBillingsApplied = Decimal(invoice.RetentionBillingsApplied) + row.amount;
        invoice.AmountReconciled = Decimal(invoice.AmountReconciled) + row.amount;
        invoice.RetentionBillingInBatch = inBatch;
        if ((code = earlier.tryUpdate()) != 0)
            logError(run, "ARInvAlias Write Error" + std::to_string(code) + ", Inv#" + std::to_string(row.invoiceId) +
                              ", ARInvPosting49 - ARI:InvoiceID=" + invoiceIds(work, billingId),
                     "ARInvPosting49");
    }
}

// The customer's balance, year's sales, carried total and last payment.
void raiseCustomer(PostingRun& run, const ReceivablesWork& work)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const auto postedId = static_cast<std::int32_t>(invoice.InvoiceID);
    // Set before the customer is read, so the GLTRANS buffer names this invoice's customer even
    // when the read below fails and the step ends early.
    run.session.rec<data::GLTRANS>().CustomerID = static_cast<std::int32_t>(invoice.CustomerID);
    data::Table<data::ARCUST>& customers = run.session.access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = invoice.CustomerID;
    if (const int code = customers.tryFetch(data::ARCUST::KeyCustomerID)) {
        logError(run, "ARCust Read Error" + std::to_string(code) + ", ARInvPosting08 Cus#" +
                          std::to_string(invoice.CustomerID) + " - ARI:InvoiceID=" + invoiceIds(work, postedId),
                 "ARInvPosting08");
        return;
    }
    data::ARCUST::Record& customer = customers.rec();
    const Decimal amount(invoice.Amount);
    if (!Decimal(invoice.AccumAmount).isZero())
        customer.AccumTotal = Decimal(customer.AccumTotal) + Decimal(invoice.AccumAmount);
    // For a prepaid invoice of 1,000 with 100 retention, the last payment becomes 900, the balance
    // rises by the 100 still owed and the year's sales by the full 1,000.
    if (invoice.PaidWithInvoice == 1) {
        customer.DATELASTPAYMENT = run.today();
        customer.AMOUNTLASTPAYMENT = amount - Decimal(invoice.Retention);
        customer.CurrentBalance = Decimal(customer.CurrentBalance) + Decimal(invoice.Retention);
        customer.Ytd = Decimal(customer.Ytd) + amount;
    } else if (invoice.Type != RetentionBillingType) {
        customer.CurrentBalance = Decimal(customer.CurrentBalance) + amount;
        customer.Ytd = Decimal(customer.Ytd) + amount;
    }
    if (const int code = customers.tryUpdate())
        logError(run, "ARCust Write Error" + std::to_string(code) + ", ARInvPosting09 Cus#" +
                          std::to_string(invoice.CustomerID) + " - ARI:InvoiceID=" + invoiceIds(work, postedId),
                 "ARInvPosting09");
}

// The card authorisation entered with the batch invoice, filed as posted; the batch row goes only
// once its posted row is in.
void fileCardAuthorisation(PostingRun& run, const ReceivablesWork& work, std::int32_t postedId)
{
    data::Table<data::CSAUTHB>& authorisations = run.session.access<data::CSAUTHB>();
    authorisations.clear();
    authorisations.rec().InvoiceID = work.batchInvoiceId;
    // Finding no authorisation is the normal case for an invoice not paid by card, so the step
    // ends without a message. Only the first row found for the batch invoice is filed.
    if (authorisations.setPrefix(data::CSAUTHB::KeyInvoiceID, 1) != 0 || authorisations.tryNext() != 0)
        return;
    // MakeCSAuth receives only the run, so the row just read has to be current in the CSAUTHB
    // buffer. If it answers false, the batch row stays where it is.
    if (!MakeCSAuth(run))
        return;
    // Deletes the current CSAUTHB row, the one found above, so nothing between the read and this
    // call may move that buffer to another row.
    if (const int code = authorisations.tryRemove())
        logError(run, "CSAuthB Delete Error" + std::to_string(code) + ", ARInvPosting58 - ARI:InvoiceID=" +
                          invoiceIds(work, postedId),
                 "ARInvPosting58");
}

// The prepaid invoice's receipt, its deposit for the cash-receipts lines, its card
// authorisation, its link to the invoice, and the invoice paid (or open while retention is owed).
void receivePrepaidInvoice(PostingRun& run, ReceivablesWork& work)
{
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    const auto postedId = static_cast<std::int32_t>(invoices.rec().InvoiceID);
    data::Table<data::ARRCPT>& receipts = run.session.access<data::ARRCPT>();
    receipts.clear();
    if (receipts.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing ARRcpt, ARInvPosting50 - ARI:InvoiceID=" + invoiceIds(work, postedId),
                 "ARInvPosting50");
    {
        const data::ARINV::Record& invoice = invoices.rec();
        data::ARRCPT::Record& receipt = receipts.rec();
        receipt.CUSTOMERID = static_cast<std::int32_t>(invoice.CustomerID);
        receipt.JobID = invoice.JobID;
        // The amount is the money actually received: for an invoice of 1,000 with 100 retention
        // and a 20 discount it is 880.
        receipt.Amount = Decimal(invoice.Amount) - Decimal(invoice.Retention) - Decimal(invoice.DISCOUNT);
        receipt.Discount = invoice.DISCOUNT;
        // The receipt covers none of the retention, which stays owed by the customer. The invoice
        // is kept open below for that reason.
        receipt.Retention = Decimal(0);
        receipt.CheckNumber = invoice.PaymentCheckNo;
        receipt.RECEIPTDATE = invoice.PaymentDate;
        // The receipt is created as already posted, in this run's period, and does not pass
        // through a receipts batch.
        receipt.Posted = 1;
        receipt.FPPosted = run.PostingPeriod;
        receipt.FPPostedLabel = run.globals().SELECTEDFPLABEL;
        receipt.InvoiceEntryFlag = invoice.EntryFlag;
        receipt.GLAccount = invoice.PaymentAccount;
        receipt.DepositRef = invoice.PaymentDepositRef;
    }
    if (receipts.tryInsert() != 0)
        logError(run, "Error Inserting ARRcpt record, ARInvPosting51 - ARI:InvoiceID=" + invoiceIds(work, postedId),
                 "ARInvPosting51");
    // Refers to the ARRCPT buffer itself and is not a copy. The link and the invoice below still
    // read the number and amount through it, so fileCardAuthorisation and anything added before
    // them must not clear or reload that buffer.
    const data::ARRCPT::Record& receipt = receipts.rec();
    // Pairs the receipt number with the account the payment went to. The number is the one in the
    // buffer after priming and inserting, so this cannot move further up.
    work.ARRQue.push_back({receipt.ReceiptNumber, String<12>(invoices.rec().PaymentAccount)});
    fileCardAuthorisation(run, work, postedId);

    data::Table<data::ARINVREC>& links = run.session.access<data::ARINVREC>();
    links.clear();
    if (links.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing ARInvRec, ARInvPosting52.1", "ARInvPosting52.1");
    {
        const data::ARINV::Record& invoice = invoices.rec();
        data::ARINVREC::Record& link = links.rec();
        link.ReceiptNumber = static_cast<std::uint32_t>(receipt.ReceiptNumber);
        link.InvoiceID = invoice.InvoiceID;
        link.CustomerID = static_cast<std::int32_t>(invoice.CustomerID);
        // Takes the receipt's net amount, not the invoice's, so link and receipt agree: 880
        // received with a 20 discount in the example above.
        link.AmountReceived = receipt.Amount;
        link.Discount = invoice.DISCOUNT;
        link.FiscalPeriod = static_cast<std::int16_t>(run.PostingPeriod);
        link.JobID = invoice.JobID;
    }
    if (links.tryInsert() != 0)
        logError(run, "Error Inserting ARInvRec record, ARInvPosting52.2", "ARInvPosting52.2");

    data::ARINV::Record& invoice = invoices.rec();
    // In the example, 880 and 20 are reconciled and the 100 of retention is left of the 1,000, so
    // the status is "O". Without retention the payment and discount cover the whole invoice and it
    // is "P".
    invoice.PayStatusFlag = Decimal(invoice.Retention).isZero() ? "P" : "O";
    invoice.AmountReconciled = receipt.Amount;
    invoice.DiscountReconciled = invoice.DISCOUNT;
    // The second write of this row, after stampInvoice. It relies on the invoice still being
    // current in the ARINV buffer.
    if (const int code = invoices.tryUpdate())
        logError(run, "ARInv Write Error" + std::to_string(code) + ", ARInvPosting53 - ARI:InvoiceID=" +
                          invoiceIds(work, postedId),
                 "ARInvPosting53");
}

// The commissions entered with the batch invoice belong to the posted one from now on.
void linkCommissions(PostingRun& run, const ReceivablesWork& work, std::int32_t postedId)
{
    data::Table<data::ARINVC>& commissions = run.session.access<data::ARINVC>();
    // Gathered before any change because INVOICEID, rewritten below, is the key of this walk.
    std::vector<std::int32_t> ids;
    commissions.clear();
    commissions.rec().INVOICEID = work.batchInvoiceId;
    if (commissions.setPrefix(data::ARINVC::KeyInvoiceID, 1) == 0)
        while (commissions.tryNext() == 0)
            if (commissions.rec().InvoicePosted == 0)
                ids.push_back(commissions.rec().COMMISSIONID);
    for (const std::int32_t id : ids) {
        commissions.clear();
        commissions.rec().COMMISSIONID = id;
        int code = commissions.tryFetch(data::ARINVC::KeyCommissionID);
        if (code == 0) {
            commissions.rec().INVOICEID = postedId;
            commissions.rec().InvoicePosted = 1;
            code = commissions.tryUpdate();
        }
        // One message serves both a commission that could not be read again and one that could not
        // be written. The remaining commissions are still handled.
        if (code != 0)
            logError(run, "ARInvC Write Error" + std::to_string(code) + ", ARInvPosting55 - ARI:InvoiceID=" +
                              invoiceIds(work, postedId),
                     "ARInvPosting55");
    }
}

} // namespace

// Runs the steps in an order that matters: the batch id comes first because the later steps search
// or log by it, and the stamp comes before the retention it releases. Each step has to leave the
// ARINV buffer on this invoice, since the next one and then ARInvoicePost read it from there.
void postARInvoiceStamp(PostingRun& run, ReceivablesWork& work)
{
    const auto postedId = static_cast<std::int32_t>(run.session.rec<data::ARINV>().InvoiceID);
    // Clears the previous invoice's batch id. If the lookup fails, the messages then show 0 and
    // not an id that belongs to another invoice.
    work.batchInvoiceId = 0;
    if (findBatchInvoiceId(run, work, postedId))
        linkAmortisation(run, work, postedId);
    // The order of the test matters: the stamp is attempted for each invoice, but retention is
    // settled only once the stamp is written, so earlier invoices are not credited by a billing
    // that is not marked as posted.
    if (stampInvoice(run, work) && run.session.rec<data::ARINV>().Type == RetentionBillingType)
        settleBilledRetention(run, work);
    // Not tied to the result of the stamp: the customer's totals are raised even when the stamp
    // could not be written, as ARInvoicePost still follows for this invoice.
    raiseCustomer(run, work);
    if (run.session.rec<data::ARINV>().PaidWithInvoice == 1)
        receivePrepaidInvoice(run, work);
    linkCommissions(run, work, postedId);
}

} // namespace corlane::cormisc
