// The prepaid amounts of the invoices a receipt pays: each becomes a generated invoice of the
// negative amount, a copy of the invoice that carries nothing but that amount (no taxes,
// charges, discount, retention, VAT, profit or accumulated amount), with a copy of the invoice's
// first line for it (relieving no stock and billing no equipment: the original line did that),
// posted at once by ARInvoicePost and ARInvFinal under the run's journal. The totals that
// ARInvFinal posted are emptied afterwards, so a second generated invoice of the run posts only
// its own. The invoice's application grows by the prepaid amount, and the generated invoice gets
// an application of the negative amount, which the application walk pays like any other.

#include "cormisc/posting/sources/receivables/ARReceiptApplication.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARIRALIAS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARInvFinal.h"
#include "cormisc/posting/sources/receivables/ARInvoicePost.h"
#include "cormisc/posting/sources/receivables/ARReceiptSteps.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t GeneratedInvoicePosted = 2;

// The next invoice id: above every invoice and every invoice a line names. False when either
// cannot be read.
bool nextInvoiceId(PostingRun& run, std::uint32_t& id)
{
    std::uint32_t highest = 0;
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    const data::ARINV::Record kept = invoices.rec();
    int code = invoices.last(data::ARINV::KeyInvoiceID);
    if (code == 0)
        highest = invoices.rec().InvoiceID;
    invoices.rec() = kept;
    if (code != 0 && code != data::ErrorCode::RecordNotAvailable)
        return false;
    data::Table<data::ARDETAIL>& lines = run.session.access<data::ARDETAIL>();
    code = lines.last(data::ARDETAIL::KeyInvoiceID);
    if (code == 0)
        highest = std::max(highest, lines.rec().InvoiceID);
    else if (code != data::ErrorCode::RecordNotAvailable)
        return false;
    id = highest + 1;
    return true;
}

// The invoice in the ARINV buffer becomes the generated invoice `id` of `amount`, posted by this
// run.
void makeGeneratedInvoice(PostingRun& run, const ReceiptWork& receipt, std::uint32_t id)
{
    data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const Decimal zero(0);
    invoice.InvoiceID = id;
    invoice.Posted = GeneratedInvoicePosted;
    invoice.FPPosted = static_cast<std::int16_t>(run.PostingPeriod);
    invoice.FPPostedLabel = run.globals().SELECTEDFPLABEL;
    invoice.POSTEDJOURNALNO = run.JournalNo.value().toInt();
    invoice.Amount = receipt.GeneratedAmount;
    invoice.ReceiptEntryAmount1 = receipt.GeneratedAmount;
    invoice.AmountInBatch = receipt.GeneratedOpenPart;
    for (auto* figure : {&invoice.AmountReconciled, &invoice.DiscountReconciled, &invoice.RetentionReconciled,
                         &invoice.DiscountInBatch, &invoice.RetentionInBatch, &invoice.DISCOUNT, &invoice.Retention,
                         &invoice.RetentionBillingsApplied, &invoice.RetentionBillingInBatch, &invoice.Tax1,
                         &invoice.Tax2, &invoice.Tax3, &invoice.Tax4, &invoice.Tax5, &invoice.ExtraAmount1,
                         &invoice.ExtraAmount2, &invoice.FREIGHT, &invoice.MISCCHARGE, &invoice.ReceiptEntryAmount2,
                         &invoice.VATax, &invoice.Profit, &invoice.ChargesReceived})
        *figure = zero;
    invoice.AccumAmount = zero;
    invoice.TaxRate1 = 0;
    invoice.TaxRate2 = 0;
    invoice.TaxRate3 = 0;
    invoice.TaxRate4 = 0;
}

// The first line of invoice `sourceId`, copied for the generated invoice; its id, or 0 when the
// invoice has no line or the copy could not be written.
std::int32_t copyFirstLine(PostingRun& run, const ReceiptWork& receipt, std::uint32_t sourceId,
                           std::uint32_t generatedId)
{
    data::Table<data::ARDETAIL>& lines = run.session.access<data::ARDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = sourceId;
    if (lines.setPrefix(data::ARDETAIL::KeyInvoiceID, 1) != 0 || lines.tryNext() != 0)
        return 0;
    data::ARDETAIL::Record copy = lines.rec();
    lines.clear();
    lines.rec().DetailID = 0;
    if (lines.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing ARDetail, ARrecPosting47", "ARrecPosting47");
        return 0;
    }
    copy.DetailID = lines.rec().DetailID;
    copy.InvoiceID = generatedId;
    copy.Amount = receipt.GeneratedAmount;
    copy.RelieveInventory = 0;
    copy.EquipmentRental = 0;
    lines.rec() = copy;
    if (lines.tryInsert() != 0) {
        logError(run, "Error Inserting ARDetail record, ARrecPosting48", "ARrecPosting48");
        return 0;
    }
    return static_cast<std::int32_t>(copy.DetailID);
}

// ARInvoicePost and ARInvFinal post the generated invoice in the ARINV buffer on the run's
// lines; what ARInvFinal posted is emptied so that it reaches the ledger once.
void postGeneratedInvoice(PostingRun& run, ReceivablesWork& work, ReceiptWork& receipt, RunControl* control)
{
    receipt.InvoicesPosted = 1;
    work.clearTotals();
    work.receiptLinkId = receipt.GeneratedDetailID;
    ARInvoicePost(run, work, control);
    ARInvFinal(run, work);
    work.clearTotals();
}

// The application of the generated invoice: the negative amount, paid in this run.
void addGeneratedApplication(PostingRun& run, const ReceiptWork& receipt, const data::ARINVREC::Record& link,
                             std::uint32_t invoiceId)
{
    data::Table<data::ARIRALIAS>& links = run.session.access<data::ARIRALIAS>();
    links.clear();
    data::ARIRALIAS::Record& added = links.rec();
    added.ReceiptNumber = static_cast<std::uint32_t>(receipt.PostedReceiptNumber);
    added.InvoiceID = invoiceId;
    added.JobID = link.JobID;
    added.CustomerID = link.CustomerID;
    added.AmountReceived = receipt.GeneratedAmount;
    added.FiscalPeriod = static_cast<std::int16_t>(run.PostingPeriod);
    added.JournalNo = static_cast<std::int32_t>(run.JournalNo.value().toInt());
    if (links.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing ARIRAlias, ARIR1:RecordID=" + std::to_string(added.RECORDID) +
                          " - ARrecPosting54",
                 "ARrecPosting54");
        return;
    }
    if (links.tryInsert() != 0)
        logError(run, "Error Inserting ARIRAlias record, ARrecPosting55", "ARrecPosting55");
}

// The prepaid amount of the invoice in the ARINV buffer, paid by the application `linkId`.
void convertPrepaid(PostingRun& run, ReceivablesWork& work, ReceiptWork& receipt, std::uint32_t linkId,
                    RunControl* control)
{
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    data::ARINV::Record& invoice = invoices.rec();
    const std::string suffix = receiptSuffix(receipt);
    const Decimal prepaid(invoice.PrePaidAmount);
    receipt.GeneratedDetailID = 0;
    receipt.GeneratedAmount = -prepaid;
    receipt.GeneratedOpenPart = receipt.GeneratedAmount.sign() > 0 ? Decimal(0) : receipt.GeneratedAmount;
    invoice.AmountInBatch = Decimal(invoice.AmountInBatch) + prepaid;
    invoice.PrePaidAmount = Decimal(0);
    if (const int code = invoices.tryUpdate())
        logError(run, "ARInv Write Error" + std::to_string(code) + ", ARrecPosting46 - ARR:ReceiptNumber=" + suffix,
                 "ARrecPosting46");
    const std::uint32_t sourceId = invoice.InvoiceID;
    std::uint32_t generatedId = 0;
    if (!nextInvoiceId(run, generatedId)) {
        logError(run, "Error AutoIncrementing ARInv, ARrecPosting49", "ARrecPosting49");
    } else {
        makeGeneratedInvoice(run, receipt, generatedId);
        if (invoices.tryInsert() != 0) {
            logError(run, "Error Inserting ARInv record, ARrecPosting50", "ARrecPosting50");
        } else {
            receipt.GeneratedDetailID = copyFirstLine(run, receipt, sourceId, generatedId);
            postGeneratedInvoice(run, work, receipt, control);
        }
    }

    data::Table<data::ARINVREC>& links = run.session.access<data::ARINVREC>();
    links.clear();
    links.rec().RECORDID = linkId;
    int code = links.tryFetch(data::ARINVREC::KeyRecordID);
    if (code == 0) {
        links.rec().AmountReceived = Decimal(links.rec().AmountReceived) - receipt.GeneratedOpenPart;
        code = links.tryUpdate();
    }
    if (code != 0) {
        logError(run, "ARInvRec Write Error" + std::to_string(code) + ", ARrecPosting53 - ARR:ReceiptNumber=" + suffix,
                 "ARrecPosting53");
        return;
    }
    addGeneratedApplication(run, receipt, links.rec(), generatedId != 0 ? generatedId : sourceId);
}

} // namespace

void findPrepaidInvoices(PostingRun& run, ReceiptWork& receipt)
{
    receipt.prepaidInvoices.reset();
    data::ARINV::Record& buffer = run.session.rec<data::ARINV>();
    const data::ARINV::Record kept = buffer;
    std::unordered_set<std::uint32_t> found;
    data::View view(run.session, data::ARINV::def());
    view.setFilter(data::filter::field(data::ARINV::def(), "PrePaidAmount") != 0);
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        found.insert(buffer.InvoiceID);
    view.close();
    buffer = kept;
    if (code == data::ErrorCode::RecordNotAvailable)
        receipt.prepaidInvoices = std::move(found);
}

// Whether the application's invoice must be read for its prepaid amount: it carried one when the
// walk began, or it may not exist (its read then logs why), or the prepaid invoices are unknown.
bool mayCarryPrepaidAmount(PostingRun& run, const ReceiptWork& receipt, std::uint32_t invoiceId)
{
    if (!receipt.prepaidInvoices || receipt.prepaidInvoices->count(invoiceId) != 0)
        return true;
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    const std::uint32_t kept = invoices.rec().InvoiceID;
    invoices.rec().InvoiceID = invoiceId;
    const std::int64_t found = invoices.prefixEntries(data::ARINV::KeyInvoiceID, 1);
    invoices.rec().InvoiceID = kept;
    return found != 1;
}

void convertPrepaidAmounts(PostingRun& run, ReceivablesWork& work, ReceiptWork& receipt, RunControl* control)
{
    // The applications (record id, invoice) are taken first: a conversion adds applications.
    // Those of a receipt the move wrote them for are known without reading them.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> applications;
    const auto moved = receipt.movedApplications.find(receipt.PostedReceiptNumber);
    if (moved != receipt.movedApplications.end()) {
        applications = moved->second;
    } else {
        data::Table<data::ARINVREC>& links = run.session.access<data::ARINVREC>();
        links.clear();
        links.rec().ReceiptNumber = static_cast<std::uint32_t>(receipt.PostedReceiptNumber);
        if (links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1) == 0)
            while (links.tryNext() == 0)
                applications.emplace_back(links.rec().RECORDID, links.rec().InvoiceID);
    }
    for (const auto& [id, invoiceId] : applications) {
        if (!mayCarryPrepaidAmount(run, receipt, invoiceId))
            continue;
        data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = invoiceId;
        if (const int code = invoices.tryFetch(data::ARINV::KeyInvoiceID)) {
            logError(run, "ARInv Read Error" + std::to_string(code) + ", ARrecPosting07 - ARR:ReceiptNumber=" +
                              receiptSuffix(receipt),
                     "ARrecPosting07");
            continue;
        }
        if (Decimal(invoices.rec().PrePaidAmount).isZero())
            continue;
        // The generated invoice's posting reads and writes its customer's row.
        writeHeldCustomer(run, receipt);
        convertPrepaid(run, work, receipt, id, control);
    }
}

} // namespace corlane::cormisc
