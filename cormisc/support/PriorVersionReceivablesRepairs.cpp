/*
 * Builds the accounts-receivable repairs and one check of the older support toolbox, covering
 * invoices, receipts and the ARINVREC links between them. A walk passes over a file and hands its
 * rows to a function that answers with Leave, Write or Remove; lookups and link deletions in other
 * tables happen inside that function. The repairs are built once and shared, whereas the check is
 * built anew for each caller because it fills that caller's list. Deleting orphans needs two
 * walks, invoices first and receipts second.
 */
#include "cormisc/support/PriorVersionReceivablesRepairs.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/support/PriorVersionFrame.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

RepairDescriptor buildPriorClearOldReceivedValues()
{
    RepairDescriptor repair;
    repair.title = "6.  Clear ARI Old Received Values";
    repair.confirmation = priorVersionWarning(
        "This program will zero out receipt values which should not appear in the ARInvoice file.", "  ");
    repair.taken = {&data::ARINV::def()};
    repair.walks = {repairWalkInFileOrder<data::ARINV>(" Saving ARInv", [](data::Session&, data::ARINV::Record& invoice) {
        // An invoice that still refers to a receipt keeps its values, and one whose two values are
        // both zero is not written needlessly.
        if (invoice.ReceiptRef != 0 || (invoice.ReceiptValue1.isZero() && invoice.ReceiptValue2.isZero()))
            return RowVerdict::Leave;
        invoice.ReceiptValue1 = Decimal(0);
        invoice.ReceiptValue2 = Decimal(0);
        return RowVerdict::Write;
    })};
    return repair;
}

// Reconciled retention is taken out of the reconciled amount, so the two parts are judged apart.
// An invoice of 1000 with 100 retention and 900 reconciled has 0 open but 100 retention open, and
// gets "O". Once 1000 is reconciled, 100 of it as retention, both are 0 and it gets "P".
RowVerdict setPriorPayStatus(data::Session&, data::ARINV::Record& invoice)
{
    const Decimal open = (invoice.Amount - invoice.Retention + invoice.DiscountReconciled) -
                         (invoice.AmountReconciled - invoice.RetentionReconciled);
    const Decimal openRetention = invoice.Retention - invoice.RetentionReconciled;
    // Dropping the fraction lets small differences count as settled: 0.75 and -0.75 both become 0,
    // while 1.00 or -5.00 keeps the invoice open. The two amounts are tested separately, so
    // opposite signs cannot cancel out.
    const bool stillOpen = !open.truncatedTo(0).isZero() || !openRetention.truncatedTo(0).isZero();
    invoice.PayStatusFlag = stillOpen ? "O" : "P";
    return RowVerdict::Write;
}

RepairDescriptor buildPriorPayStatus()
{
    RepairDescriptor repair;
    repair.title = "7.  Reset ARI:PayStatusFlag";
    repair.confirmation =
        priorVersionWarning("This program will properly set the pay status flag for all AR Invoices.", "  ");
    repair.taken = {&data::ARINV::def()};
    repair.walks = {repairWalkInFileOrder<data::ARINV>(" Saving ARInv", setPriorPayStatus)};
    return repair;
}

// One successful `next` within the invoice's prefix is enough; further links are not read.
bool priorInvoiceHasLink(data::Session& session, std::uint32_t invoiceId)
{
    data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
    links.clear();
    links.rec().InvoiceID = invoiceId;
    return links.setPrefix(data::ARINVREC::KeyInvoiceID, 1) == 0 && links.next() == 0;
}

// The row function and the start function both hold `rows`, so the list lives as long as the walk
// does, even if the caller lets go of its own pointer.
RepairDescriptor buildPriorMissingReceiptLinks(std::shared_ptr<BadInvoiceRows> rows)
{
    RepairDescriptor repair;
    repair.title = "8.  Check for missing ARIR Records";
    repair.confirmation = priorVersionWarning(
        "This program will look for ARInv records with a reconcile amount but no supporting ARIR Records.", "  ");
    repair.read = {&data::ARINV::def(), &data::ARINVREC::def()};
    RepairWalk walk = repairWalkInFileOrder<data::ARINV>(
        " Saving ARInv", [rows](data::Session& session, data::ARINV::Record& invoice) {
            // The link lookup runs only for invoices with a reconciled amount, which spares a
            // search for the others.
            if (invoice.AmountReconciled.isZero() || priorInvoiceHasLink(session, invoice.InvoiceID))
                return RowVerdict::Leave;
            BadInvoiceRow row;
            row.invoiceId = invoice.InvoiceID;
            row.customerId = invoice.CustomerID;
            row.invoiceAmount = invoice.Amount;
            row.compareAmount = invoice.AmountReconciled;
            rows->push_back(std::move(row));
            return RowVerdict::Leave;
        });
    // The original start is copied before `walk.start` is replaced, because the new function has
    // to call it. Emptying the list first keeps a second run of the same descriptor from listing
    // its invoices twice.
    const auto start = walk.start;
    walk.start = [rows, start](data::Session& session) {
        rows->clear();
        return start(session);
    };
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::None;
    return repair;
}

// Period 0 counts as not filled, and links with another value are left alone. If the receipt is
// not found the link keeps its 0, so a later run tries it again.
RepairDescriptor buildPriorLinkFiscalPeriod()
{
    RepairDescriptor repair;
    repair.title = "9.  Fill ARIR:FiscalPeriod";
    repair.confirmation = priorVersionWarning("This program will look for ARInvRec records with no fiscal period and "
                                              "retrieve the fiscal period from the ARRecpt file.",
                                              "  ||");
    repair.taken = {&data::ARINVREC::def()};
    repair.read = {&data::ARRCPT::def()};
    repair.walks = {repairWalkInFileOrder<data::ARINVREC>(
        " Saving ARInvRec", [](data::Session& session, data::ARINVREC::Record& link) {
            if (link.FiscalPeriod != 0)
                return RowVerdict::Leave;
            data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
            receipts.clear();
            // The receipt number is unsigned in the link and signed in the receipt, hence the cast
            // here and the opposite one in the orphan repair.
            receipts.rec().ReceiptNumber = static_cast<std::int32_t>(link.ReceiptNumber);
            if (receipts.tryFetch(data::ARRCPT::KeyReceiptNumber) != 0)
                return RowVerdict::Leave;
            link.FiscalPeriod = static_cast<std::int16_t>(receipts.rec().FPPosted);
            return RowVerdict::Write;
        })};
    return repair;
}

bool priorCustomerExists(data::Session& session, std::uint32_t customerId)
{
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = customerId;
    return customers.tryFetch(data::ARCUST::KeyCustomerID) == 0;
}

// Every link of `key` whose first component `prime` sets is deleted; a failed delete is told.
void priorDeleteReceiptLinks(data::Session& session, int key, const std::function<void(data::ARINVREC::Record&)>& prime)
{
    // The ids are gathered before anything is deleted, since the deletions clear and refetch the
    // same table's record and would lose the position of the scan.
    std::vector<std::uint32_t> ids;
    data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
    links.clear();
    // `prime` must run after `clear`, which would wipe the key value it sets.
    prime(links.rec());
    if (links.setPrefix(key, 1) == 0) {
        while (links.next() == 0)
            ids.push_back(links.rec().RECORDID);
    }
    for (const std::uint32_t id : ids) {
        links.clear();
        links.rec().RECORDID = id;
        // A link that can no longer be fetched is passed over without a message.
        if (links.tryFetch(data::ARINVREC::KeyRecordID) != 0)
            continue;
        if (links.tryRemove() != 0)
            tellPriorVersionFailure(session, " Deleting ARInvRec");
    }
}

// In both walks the links go before their invoice or receipt is removed. A link joining an orphan
// invoice to a living customer's receipt is deleted with the invoice, while that receipt stays.
// Links left on an orphan receipt are deleted by the second walk.
RepairDescriptor buildPriorOrphanReceivables()
{
    RepairDescriptor repair;
    repair.title = "15. Remove Orphan Receivables";
    repair.confirmation = priorVersionWarning("This process will remove all AR Invoices and Receipts belonging to "
                                              "Customers who have been removed from the Customer File.",
                                              "||");
    repair.taken = {&data::ARINV::def(), &data::ARRCPT::def(), &data::ARINVREC::def()};
    repair.read = {&data::ARCUST::def()};
    RepairWalk invoices = repairWalkInFileOrder<data::ARINV>(
        " Saving ARInv", [](data::Session& session, data::ARINV::Record& invoice) {
            if (priorCustomerExists(session, invoice.CustomerID))
                return RowVerdict::Leave;
            // The id is copied out, so the function that sets the key does not depend on the
            // invoice record.
            const std::uint32_t invoiceId = invoice.InvoiceID;
            priorDeleteReceiptLinks(session, data::ARINVREC::KeyInvoiceID,
                               [invoiceId](data::ARINVREC::Record& link) { link.InvoiceID = invoiceId; });
            return RowVerdict::Remove;
        });
    RepairWalk receipts = repairWalkInFileOrder<data::ARRCPT>(
        " Saving ARRcpt", [](data::Session& session, data::ARRCPT::Record& receipt) {
            if (priorCustomerExists(session, static_cast<std::uint32_t>(receipt.CUSTOMERID)))
                return RowVerdict::Leave;
            const auto receiptNumber = static_cast<std::uint32_t>(receipt.ReceiptNumber);
            priorDeleteReceiptLinks(session, data::ARINVREC::KeyReceiptNumber,
                               [receiptNumber](data::ARINVREC::Record& link) { link.ReceiptNumber = receiptNumber; });
            return RowVerdict::Remove;
        });
    repair.walks = {invoices, receipts};
    return repair;
}

// The job id is overwritten even where the link already has one, so links follow an invoice whose
// job has changed. A link whose invoice is not found keeps its old value.
RepairDescriptor buildPriorLinkJob()
{
    RepairDescriptor repair;
    repair.title = "18. Fill ARIR:JobID field";
    repair.confirmation = priorVersionWarning("This program will reset the JobID field in the ARInvRec file.", "  ||");
    repair.taken = {&data::ARINVREC::def()};
    repair.read = {&data::ARINV::def()};
    repair.walks = {repairWalkInFileOrder<data::ARINVREC>(
        " Saving ARInvRec", [](data::Session& session, data::ARINVREC::Record& link) {
            data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
            invoices.clear();
            invoices.rec().InvoiceID = link.InvoiceID;
            if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0)
                return RowVerdict::Leave;
            link.JobID = invoices.rec().JobID.str();
            return RowVerdict::Write;
        })};
    return repair;
}

} // namespace

const RepairDescriptor& priorClearOldReceivedValuesRepair()
{
    static const RepairDescriptor repair = buildPriorClearOldReceivedValues();
    return repair;
}

const RepairDescriptor& priorPayStatusRepair()
{
    static const RepairDescriptor repair = buildPriorPayStatus();
    return repair;
}

// Returned by value and not kept in a static: a shared descriptor would stay bound to the first
// caller's list.
RepairDescriptor priorMissingReceiptLinksCheck(std::shared_ptr<BadInvoiceRows> rows)
{
    return buildPriorMissingReceiptLinks(std::move(rows));
}

const RepairDescriptor& priorLinkFiscalPeriodRepair()
{
    static const RepairDescriptor repair = buildPriorLinkFiscalPeriod();
    return repair;
}

const RepairDescriptor& priorOrphanReceivablesRepair()
{
    static const RepairDescriptor repair = buildPriorOrphanReceivables();
    return repair;
}

const RepairDescriptor& priorLinkJobRepair()
{
    static const RepairDescriptor repair = buildPriorLinkJob();
    return repair;
}

} // namespace corlane::cormisc
