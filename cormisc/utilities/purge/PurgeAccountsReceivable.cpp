/*
 * Purges receivables history in a fixed order: invoices, then receipts, then the old receipts in
 * ARRNOLD. Removing an invoice marks its receipt links as purged but leaves them in place, and a
 * receipt counts as settled only when all its links carry that mark, so running receipts first
 * would hold back those whose invoices go in the same run. total() copies the settings that the
 * tests and the audit text read, so it comes before them. Since all helpers share the session's
 * table objects, rows are listed and judged before any of that stage are deleted.
 */
#include "cormisc/utilities/purge/PurgeAccountsReceivable.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRNOLD.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/utilities/purge/PurgePhrases.h"
#include "runtime/Strings.h"

#include <map>
#include <utility>

namespace corlane::cormisc {

namespace {

// The caller chooses the width because a single customer gets more room in the audit text than the
// two ends of a range. A table that cannot be opened or a customer not found gives an empty name,
// leaving only the number in the phrase.
std::string receivableCustomerName(data::Session& session, std::int32_t customer, std::size_t width)
{
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    if (customers.tryOpen() != 0)
        return {};
    customers.clear();
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(customer);
    if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0)
        return {};
    return clip(std::string(customers.rec().CustomerName.clip()).substr(0, width));
}

// A blank job id, or one with no JCHEADER row, counts as not open, so it does not hold anything
// back.
bool receivableJobIsOpen(data::Session& session, const std::string& job)
{
    if (job.empty())
        return false;
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = job;
    return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0 && jobs.rec().Closed == 0;
}

// The links of an invoice or of a receipt: (link id, the other side's id).
std::vector<std::pair<std::uint32_t, std::uint32_t>> receivableLinks(data::Session& session, bool ofInvoice,
                                                                     std::uint32_t owner)
{
    // The links are returned as a copy, so callers can fetch, update or delete ARINVREC rows while
    // going through them. Links marked InvoicePurged are included, so the invoice on the other
    // side may no longer exist.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> links;
    data::Table<data::ARINVREC>& table = session.access<data::ARINVREC>();
    table.clear();
    if (ofInvoice) {
        table.rec().InvoiceID = owner;
        table.setPrefix(data::ARINVREC::KeyInvoiceID, 1);
    } else {
        table.rec().ReceiptNumber = owner;
        table.setPrefix(data::ARINVREC::KeyReceiptNumber, 1);
    }
    while (table.tryNext() == 0)
        links.emplace_back(table.rec().RECORDID, ofInvoice ? table.rec().ReceiptNumber : table.rec().InvoiceID);
    return links;
}

// What the cut-off test needs to know of one invoice or receipt in a linked group; the map key
// beside it holds the id.
struct ReceivableMember {
    Date date = 0;
    std::uint32_t period = 0;
};

// On success the invoice is left as the current ARINV row, and callers go on to read or remove it
// from there. Whatever ARINV row was current before is lost.
bool fetchReceivableInvoice(data::Session& session, std::uint32_t invoice)
{
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    invoices.clear();
    invoices.rec().InvoiceID = invoice;
    return invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0;
}

bool fetchReceivableReceipt(data::Session& session, std::uint32_t receipt)
{
    data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
    receipts.clear();
    receipts.rec().ReceiptNumber = static_cast<std::int32_t>(receipt);
    return receipts.tryFetch(data::ARRCPT::KeyReceiptNumber) == 0;
}

std::string receivableRow(const char* kind, std::int64_t id)
{
    return std::string(kind) + " " + std::to_string(id);
}

} // namespace

// Take an invoice of 1000 with 100 retention and 900 received: the open retention is 100 and the
// balance is 1000 - 900 - 0 - 100 = 0, yet it is not settled. With 1000 and the 100 retention both
// reconciled, the two figures are 0 and it is. An overpaid invoice has a balance below 0, so it is
// not settled either.
bool receivableInvoiceSettled(const ReceivableInvoiceAmounts& invoice)
{
    const Decimal openRetention = invoice.retention - invoice.retentionReconciled - invoice.retentionBillingsApplied;
    const Decimal open = invoice.amount - invoice.amountReconciled - invoice.discountReconciled - openRetention;
    // Retention neither received nor billed is still owed, though the balance above leaves it out.
    return open.isZero() && openRetention.isZero();
}

// ARCUST and JCHEADER are only read, for names and for the open-job test. The removal steps open
// no table themselves, so one newly used there has to be added here.
std::vector<const data::TableDef*> PurgeAccountsReceivable::tables() const
{
    return {&data::ARCUST::def(),   &data::ARINV::def(),   &data::ARRCPT::def(),
            &data::ARDETAIL::def(), &data::ARINVREC::def(), &data::ARRNOLD::def(),
            &data::NOTES::def(),    &data::IMAGES::def(),  &data::GLTRANS::def(), &data::JCHEADER::def()};
}

// Keeps the settings for all later steps. The sum matches one run.read() for each invoice, receipt
// and old receipt, so 200 invoices, 150 receipts and 50 old receipts give 400.
std::int64_t PurgeAccountsReceivable::total(PurgeRun& run)
{
    settings_ = run.settings;
    data::Session& session = run.session;
    return session.access<data::ARINV>().records() + session.access<data::ARRCPT>().records() +
           session.access<data::ARRNOLD>().records();
}

// The tests common to invoices, receipts and old receipts; true means the row must stay. A limit
// of 0 switches that limit off, and the limits are inclusive: with fpTo 12, period 12 can go and
// 13 stays. The job lookup comes last, so it is made only for rows that nothing else has held
// back.
bool PurgeAccountsReceivable::outsideCutoff(std::uint32_t period, Date date, std::int64_t customer,
                                            const std::string& job, data::Session& session) const
{
    if (settings_.fpTo != 0 && period > settings_.fpTo)
        return true;
    if (settings_.dateTo != 0 && date > settings_.dateTo)
        return true;
    if (settings_.selectCustomers == 1 && (customer < settings_.customerFrom || customer > settings_.customerTo))
        return true;
    return settings_.purgeOpenJobs == 0 && receivableJobIsOpen(session, job);
}

// Follows the links from the invoice to its receipts, from those to their other invoices, and so
// on, then tests every member found. If receipt 7 was applied to invoices 1 and 2 and invoice 2 is
// dated after the cut-off, invoice 1 is held too. The search replaces the current ARINV and ARRCPT
// rows.
bool PurgeAccountsReceivable::groupReachesPastCutoff(data::Session& session, std::uint32_t invoice) const
{
    std::map<std::uint32_t, ReceivableMember> invoices;
    std::map<std::uint32_t, ReceivableMember> receipts;
    if (fetchReceivableInvoice(session, invoice))
        invoices[invoice] = {session.rec<data::ARINV>().InvoiceDate,
                             static_cast<std::uint16_t>(session.rec<data::ARINV>().FPPosted)};
    // Another round is made only after a row not seen before was added, so links that lead back to
    // known members end the search instead of prolonging it. Ids whose row no longer exists are
    // not added and do not count as growth.
    bool grew = true;
    while (grew) {
        grew = false;
        std::vector<std::uint32_t> receiptIds;
        for (const auto& member : invoices)
            for (const auto& link : receivableLinks(session, true, member.first))
                if (!receipts.count(link.second))
                    receiptIds.push_back(link.second);
        // Two invoices sharing a receipt put its id in the list twice, so membership is checked
        // again before the fetch.
        for (const std::uint32_t receipt : receiptIds)
            if (!receipts.count(receipt) && fetchReceivableReceipt(session, receipt)) {
                receipts[receipt] = {session.rec<data::ARRCPT>().RECEIPTDATE, session.rec<data::ARRCPT>().FPPosted};
                grew = true;
            }
        std::vector<std::uint32_t> invoiceIds;
        for (const auto& member : receipts)
            for (const auto& link : receivableLinks(session, false, member.first))
                if (!invoices.count(link.second))
                    invoiceIds.push_back(link.second);
        for (const std::uint32_t other : invoiceIds)
            if (!invoices.count(other) && fetchReceivableInvoice(session, other)) {
                invoices[other] = {session.rec<data::ARINV>().InvoiceDate,
                                   static_cast<std::uint16_t>(session.rec<data::ARINV>().FPPosted)};
                grew = true;
            }
    }
    // Uses the same period and date limits as outsideCutoff(), but not the customer range or the
    // job: another member of the group holds the invoice only by being too recent.
    const auto late = [this](const ReceivableMember& member) {
        return (settings_.fpTo != 0 && member.period > settings_.fpTo) ||
               (settings_.dateTo != 0 && member.date > settings_.dateTo);
    };
    for (const auto& member : invoices)
        if (late(member.second))
            return true;
    for (const auto& member : receipts)
        if (late(member.second))
            return true;
    return false;
}

// Judges the current ARINV row, so the caller must have just fetched it. An unposted invoice stays
// whatever the settings are.
bool PurgeAccountsReceivable::invoiceStays(PurgeRun& run) const
{
    data::Session& session = run.session;
    // Copied rather than referenced, because groupReachesPastCutoff() loads other invoices into
    // the same record.
    const data::ARINV::Record invoice = session.rec<data::ARINV>();
    if (invoice.Posted == 0)
        return true;
    if (outsideCutoff(static_cast<std::uint16_t>(invoice.FPPosted), invoice.InvoiceDate, invoice.CustomerID,
                      clip(invoice.JobID.str()), session))
        return true;
    // With the open-invoice option off, being settled decides alone and the group is not looked
    // at. With it on, an unsettled invoice may go too, but then the whole linked group must lie
    // within the cut-off.
    if (settings_.purgeOpenInvoices == 0)
        return !receivableInvoiceSettled({invoice.Amount, invoice.AmountReconciled, invoice.DiscountReconciled,
                                          invoice.Retention, invoice.RetentionReconciled,
                                          invoice.RetentionBillingsApplied});
    return groupReachesPastCutoff(session, invoice.InvoiceID);
}

// The order matters: receiptSettled() depends on the marks that removeInvoices() sets. The first
// stage that fails ends the work, and the later ones are not run.
bool PurgeAccountsReceivable::work(PurgeRun& run)
{
    removedImages_.clear();
    return removeInvoices(run) && removeReceipts(run) && removeOldReceipts(run);
}

bool PurgeAccountsReceivable::removeInvoices(PurgeRun& run)
{
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    run.counters.processDescription = "Removing Accounts Receivable Invoices";
    run.counters.oldRecordTotal = invoices.records();
    run.counters.newRecordTotal = 0;
    // The scan only lists ids, because judging an invoice can fetch others from ARINV and would
    // lose the scan's place.
    std::vector<std::uint32_t> ids;
    invoices.setStored();
    while (invoices.tryNext() == 0)
        ids.push_back(invoices.rec().InvoiceID);
    // All invoices are judged before the first is removed. Otherwise an early removal would take a
    // member out of a linked group, and a later invoice would be judged on a smaller group than it
    // belongs to.
    std::vector<std::uint32_t> gone;
    for (const std::uint32_t id : ids) {
        run.read();
        if (fetchReceivableInvoice(run.session, id) && !invoiceStays(run))
            gone.push_back(id);
    }
    for (const std::uint32_t id : gone)
        if (!removeInvoice(run, id))
            return false;
    return true;
}

bool PurgeAccountsReceivable::removeInvoice(PurgeRun& run, std::uint32_t invoice)
{
    data::Session& session = run.session;
    const std::string row = receivableRow("Invoice ID", invoice);
    data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
    for (const auto& link : receivableLinks(session, true, invoice)) {
        links.clear();
        links.rec().RECORDID = link.first;
        if (links.tryFetch(data::ARINVREC::KeyRecordID) != 0)
            return run.failed(" Saving ARInvRec", row);
        // The link itself is kept, since receiptSettled() still needs its amounts. It is deleted
        // later, together with the receipt.
        links.rec().InvoicePurged = 1;
        if (links.tryUpdate() != 0)
            return run.failed(" Saving ARInvRec", row);
    }

    std::vector<std::uint32_t> lineIds;
    data::Table<data::ARDETAIL>& lines = session.access<data::ARDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = invoice;
    lines.setPrefix(data::ARDETAIL::KeyInvoiceID, 1);
    while (lines.tryNext() == 0)
        lineIds.push_back(lines.rec().DetailID);
    for (const std::uint32_t line : lineIds) {
        lines.clear();
        lines.rec().DetailID = line;
        if (lines.tryFetch(data::ARDETAIL::KeyDetailID) != 0 || lines.tryRemove() != 0)
            return run.failed(" Deleting ARDetail", row);
    }

    if (!removeOwnedNotes(run, "ARInv", static_cast<std::int64_t>(invoice), row) ||
        !removeOwnedImages(run, "ARInv", static_cast<std::int32_t>(invoice), row, removedImages_))
        return false;

    // Every journal line that names the invoice loses the link, not only the first one found.
    std::vector<std::int32_t> linked;
    // Setting ARInvoiceID to 0 takes a row out of the key range being walked, which is why the ids
    // are gathered before the first update.
    data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
    journal.clear();
    journal.rec().ARInvoiceID = static_cast<std::int32_t>(invoice);
    journal.setPrefix(data::GLTRANS::KeyARInvoiceID, 1);
    while (journal.tryNext() == 0)
        linked.push_back(journal.rec().RecordID);
    for (const std::int32_t id : linked) {
        journal.clear();
        journal.rec().RecordID = id;
        if (journal.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            return run.failed(" Saving GLTrans", row);
        journal.rec().ARInvoiceID = 0;
        if (journal.tryUpdate() != 0)
            return run.failed(" Saving GLTrans", row);
    }

    // The invoice is fetched again right before the removal, since after the judging pass the
    // current ARINV row may be a different invoice.
    if (!fetchReceivableInvoice(session, invoice) || session.access<data::ARINV>().tryRemove() != 0)
        return run.failed(" Deleting ARInv", row);
    ++run.counters.newRecordTotal;
    return true;
}

// Judges the current ARRCPT row. The receipt is settled when every invoice it was applied to has
// been purged and nothing of its amounts is left over. It replaces the current ARINVREC and ARINV
// rows but leaves ARRCPT where it is.
bool PurgeAccountsReceivable::receiptSettled(data::Session& session) const
{
    const data::ARRCPT::Record receipt = session.rec<data::ARRCPT>();
    const std::uint32_t number = static_cast<std::uint32_t>(receipt.ReceiptNumber);
    std::vector<data::ARINVREC::Record> links;
    data::Table<data::ARINVREC>& table = session.access<data::ARINVREC>();
    table.clear();
    table.rec().ReceiptNumber = number;
    table.setPrefix(data::ARINVREC::KeyReceiptNumber, 1);
    while (table.tryNext() == 0)
        links.push_back(table.rec());
    for (const data::ARINVREC::Record& link : links)
        if (link.InvoicePurged == 0)
            return false; // an invoice it was applied to is still there
    // A refund has to be matched by link amounts of the opposite sign: a RefundAmount of 200 with
    // links adding up to -200 gives 0. Retention and discount are not looked at in this case.
    if (!receipt.RefundAmount.isZero()) {
        Decimal refund = receipt.RefundAmount;
        for (const data::ARINVREC::Record& link : links)
            refund += link.AmountReceived;
        return refund.isZero();
    }
    // The links are taken off the receipt's own figures: an amount of 500 with links of 300 and
    // 200 ends at 0. Retention and discount run down the same way and all three must reach 0, so a
    // receipt with a part not yet applied stays. One without links is settled only if its three
    // amounts are 0 already.
    Decimal amount = receipt.Amount;
    Decimal retention = receipt.Retention;
    Decimal discount = receipt.Discount;
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    for (const data::ARINVREC::Record& link : links) {
        amount -= link.AmountReceived;
        retention -= link.RetentionReceived;
        discount -= link.Discount;
        invoices.clear();
        invoices.rec().InvoiceID = link.InvoiceID;
        if (invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0 && invoices.rec().ReceiptNumber == number) {
            amount += invoices.rec().ReceiptAmount;
            retention += invoices.rec().ReceiptRetention;
        }
    }
    return amount.isZero() && retention.isZero() && discount.isZero();
}

// An unposted receipt stays in any case. A miscellaneous one is judged by the cut-offs, customer
// and job alone; any other must also be settled, unless the open-invoice option is on.
bool PurgeAccountsReceivable::receiptStays(PurgeRun& run) const
{
    data::Session& session = run.session;
    // This refers to the session's current record. The checks below read other tables, so it still
    // holds the same receipt afterwards, and removeReceipts() relies on that when it reads
    // MiscReceipt after the call.
    const data::ARRCPT::Record& receipt = session.rec<data::ARRCPT>();
    if (receipt.Posted == 0)
        return true;
    const bool miscellaneous = receipt.MiscReceipt != 0;
    if (outsideCutoff(receipt.FPPosted, receipt.RECEIPTDATE, receipt.CUSTOMERID, clip(receipt.JobID.str()), session))
        return true;
    return !miscellaneous && settings_.purgeOpenInvoices == 0 && !receiptSettled(session);
}

bool PurgeAccountsReceivable::removeReceipts(PurgeRun& run)
{
    data::Session& session = run.session;
    data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
    run.counters.processDescription = "Removing Accounts Receivable Receipts";
    // Covers both receipt tables, because removeOldReceipts() carries on with these counters
    // without resetting them.
    run.counters.oldRecordTotal = receipts.records() + session.access<data::ARRNOLD>().records();
    run.counters.recordsRead = 0;
    run.counters.newRecordTotal = 0;
    std::vector<std::int32_t> ids;
    receipts.setStored();
    while (receipts.tryNext() == 0)
        ids.push_back(receipts.rec().ReceiptNumber);
    // The miscellaneous flag is kept with the id, so removeReceipt() knows whether to delete links
    // without reading the receipt first.
    std::vector<std::pair<std::int32_t, bool>> gone;
    for (const std::int32_t id : ids) {
        run.read();
        if (fetchReceivableReceipt(session, static_cast<std::uint32_t>(id)) && !receiptStays(run))
            gone.emplace_back(id, session.rec<data::ARRCPT>().MiscReceipt != 0);
    }
    for (const auto& [id, miscellaneous] : gone)
        if (!removeReceipt(run, id, miscellaneous))
            return false;
    return true;
}

bool PurgeAccountsReceivable::removeReceipt(PurgeRun& run, std::int32_t receipt, bool miscellaneous)
{
    data::Session& session = run.session;
    const std::string row = receivableRow("Receipt #", receipt);
    // The links are deleted only for receipts that are not miscellaneous. They go before the
    // receipt row, and one that cannot be fetched any more counts as a failure.
    if (!miscellaneous) {
        data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
        for (const auto& link : receivableLinks(session, false, static_cast<std::uint32_t>(receipt))) {
            links.clear();
            links.rec().RECORDID = link.first;
            if (links.tryFetch(data::ARINVREC::KeyRecordID) != 0 || links.tryRemove() != 0)
                return run.failed(" Deleting ARInvRec", row);
        }
    }
    if (!removeOwnedImages(run, "ARRcpt", receipt, row, removedImages_))
        return false;
    if (!fetchReceivableReceipt(session, static_cast<std::uint32_t>(receipt)) ||
        session.access<data::ARRCPT>().tryRemove() != 0)
        return run.failed(" Deleting ARRcpt", row);
    ++run.counters.newRecordTotal;
    return true;
}

// Old receipts are judged by cut-off, customer and job only; there is no posted or settled test,
// and no links or attachments are removed with them.
bool PurgeAccountsReceivable::removeOldReceipts(PurgeRun& run)
{
    data::Session& session = run.session;
    data::Table<data::ARRNOLD>& old = session.access<data::ARRNOLD>();
    std::vector<std::uint32_t> gone;
    old.setStored();
    while (old.tryNext() == 0) {
        run.read();
        const data::ARRNOLD::Record& receipt = old.rec();
        // The check reads at most JCHEADER, so it can be made during the ARRNOLD scan without
        // losing the place. The deletions wait until the scan is over, since they fetch from the
        // same table.
        if (!outsideCutoff(receipt.FPPosted, receipt.ReceiptDate, receipt.CustomerID, clip(receipt.JobID.str()),
                           session))
            gone.push_back(receipt.RecordID);
    }
    for (const std::uint32_t id : gone) {
        old.clear();
        old.rec().RecordID = id;
        if (old.tryFetch(data::ARRNOLD::KeyRecordID) != 0 || old.tryRemove() != 0)
            return run.failed(" Deleting ARRNOld", receivableRow("Old receipt", id));
        ++run.counters.newRecordTotal;
    }
    return true;
}

// The list holds attachments of both invoices and receipts, gathered during work(), so this has to
// follow it.
bool PurgeAccountsReceivable::recordFileWork(PurgeRun& run)
{
    return recordRemovedImages(run, removedImages_);
}

// The leading blank and closing comma fit the phrase into auditText(). Equal ends of the range
// give the single form with up to 50 characters of the name; otherwise each end gets up to 32, as
// in " customers (3)First to (9)Last,".
std::string PurgeAccountsReceivable::customerPhrase(data::Session& session, const PurgeSettings& settings)
{
    if (settings.selectCustomers != 1)
        return " all customers,";
    const std::string first = std::to_string(settings.customerFrom);
    if (settings.customerFrom == settings.customerTo)
        return " customer (" + first + ")" + receivableCustomerName(session, settings.customerFrom, 50) + ",";
    return " customers (" + first + ")" + receivableCustomerName(session, settings.customerFrom, 32) + " to (" +
           std::to_string(settings.customerTo) + ")" + receivableCustomerName(session, settings.customerTo, 32) + ",";
}

std::string PurgeAccountsReceivable::auditText(data::Session& session) const
{
    std::string text = "Purged AR History for" + customerPhrase(session, settings_);
    appendCutoffPeriodPhrase(session, text, settings_.fpTo);
    appendCutoffDatePhrase(text, settings_.dateTo);
    return text;
}

} // namespace corlane::cormisc
