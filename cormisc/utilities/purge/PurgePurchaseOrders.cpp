/*
 * Removes fully reconciled purchase orders together with the rows that hang on them. Work lists
 * the reconciled orders, lets the cut-off date, vendor range and open-job rule decide which stay,
 * and only then starts deleting. Each order is taken apart from the bottom up: what belongs to a
 * line, the line, the notes and images, and last the order row. The first failure ends the run.
 * Images removed on the way are collected in a member that the later file-work step hands on, so
 * that step must follow work.
 */
#include "cormisc/utilities/purge/PurgePurchaseOrders.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/PODETSER.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"
#include "cormisc/utilities/purge/PurgeAccountsPayable.h"
#include "cormisc/utilities/purge/PurgePhrases.h"
#include "runtime/Strings.h"

#include <utility>

namespace corlane::cormisc {

namespace {

// Used as the key prefix both for the count in total and for the walk in work; the two must agree
// or the progress figures drift from the orders read.
constexpr std::uint8_t FullyReconciledOrder = 2;

// A job that cannot be fetched counts as not open, so it does not hold an order back.
bool purchaseJobIsOpen(data::Session& session, const std::string& job)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = job;
    return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0 && jobs.rec().Closed == 0;
}

// False here lets removeLine delete the receipt, so the answer decides whether a receipt survives.
bool purchaseInvoiceExists(data::Session& session, std::int32_t invoice)
{
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoice);
    return invoices.tryFetch(data::APINV::KeyInvoiceID) == 0;
}

// The order's lines as (line id, job line's job) pairs; the job is blank for other kinds.
std::vector<std::pair<std::int32_t, std::string>> purchaseOrderLines(data::Session& session, std::uint32_t order)
{
    // Returning a copied list lets callers fetch and remove PODETAIL rows while they go through
    // it. A "Job" line without a job id looks the same as a line of another kind.
    std::vector<std::pair<std::int32_t, std::string>> found;
    data::Table<data::PODETAIL>& lines = session.access<data::PODETAIL>();
    lines.clear();
    lines.rec().POID = static_cast<std::int32_t>(order);
    lines.setPrefix(data::PODETAIL::KeyPOID, 1);
    while (lines.tryNext() == 0)
        found.emplace_back(lines.rec().DetailID,
                           clip(lines.rec().DetailType.str()) == "Job" ? clip(lines.rec().JobID.str()) : "");
    return found;
}

} // namespace

std::vector<const data::TableDef*> PurgePurchaseOrders::tables() const
{
    return {&data::POMASTER::def(), &data::PODETAIL::def(), &data::PODETSER::def(), &data::POREC::def(),
            &data::NOTES::def(),    &data::IMAGES::def(),   &data::JCCOST::def(),   &data::JCHEADER::def(),
            &data::APINV::def()};
}

// Counts only the reconciled orders, the same set for which work calls run.read, so reads can
// reach the total exactly.
std::int64_t PurgePurchaseOrders::total(PurgeRun& run)
{
    settings_ = run.settings;
    data::Table<data::POMASTER>& orders = run.session.access<data::POMASTER>();
    orders.clear();
    orders.rec().Reconciled = FullyReconciledOrder;
    return run.startCounters(orders.prefixEntries(data::POMASTER::KeyReconciled, 1));
}

// Judges the POMASTER record that is current, so the caller must have fetched the order first. The
// cheap tests on the order itself come before the walk through its lines.
bool PurgePurchaseOrders::orderStays(PurgeRun& run) const
{
    const data::POMASTER::Record& order = run.session.access<data::POMASTER>().rec();
    // A cut-off of 0 sets no date limit, and an order issued on the cut-off day may go.
    if (settings_.dateTo != 0 && order.IssueDate > settings_.dateTo)
        return true;
    // Both bounds belong to the range: with 100 to 200, vendors 100 and 200 may go and 201 stays.
    if (settings_.selectVendors == 1 && (order.VENDORID < settings_.vendorFrom || order.VENDORID > settings_.vendorTo))
        return true;
    if (settings_.skipOpenJobs == 0)
        return false;
    const std::uint32_t id = order.POID;
    // One line on an open job is enough to keep the whole order.
    for (const auto& [line, job] : purchaseOrderLines(run.session, id))
        if (!job.empty() && purchaseJobIsOpen(run.session, job))
            return true;
    return false;
}

// Runs in three passes: collect the reconciled ids, decide on each, then remove. All decisions are
// made before the first deletion, and no walk is open while the same table is fetched from.
bool PurgePurchaseOrders::work(PurgeRun& run)
{
    removedImages_.clear();
    run.counters.processDescription = "Removing Purchase Orders";
    data::Table<data::POMASTER>& orders = run.session.access<data::POMASTER>();
    std::vector<std::uint32_t> gone;
    orders.clear();
    orders.rec().Reconciled = FullyReconciledOrder;
    orders.setPrefix(data::POMASTER::KeyReconciled, 1);
    std::vector<std::uint32_t> reconciled;
    while (orders.tryNext() == 0)
        reconciled.push_back(orders.rec().POID);
    for (const std::uint32_t id : reconciled) {
        run.read();
        orders.clear();
        orders.rec().POID = id;
        // An order that can no longer be fetched is passed over here, whereas in removeOrder a
        // failed fetch stops the purge.
        if (orders.tryFetch(data::POMASTER::KeyPOID) == 0 && !orderStays(run))
            gone.push_back(id);
    }
    for (const std::uint32_t id : gone)
        if (!removeOrder(run, id))
            return false;
    return true;
}

// Removes one order line after its receipts, serial numbers and budget ties have been dealt with.
// The row text only names the order in failure messages.
bool PurgePurchaseOrders::removeLine(PurgeRun& run, std::int32_t line, const std::string& row)
{
    data::Session& session = run.session;
    // A receipt charged to an invoice that still exists stays with it.
    std::vector<std::int32_t> receiptIds;
    data::Table<data::POREC>& receipts = session.access<data::POREC>();
    receipts.clear();
    receipts.rec().DetailID = line;
    receipts.setPrefix(data::POREC::KeyDetailID, 1);
    while (receipts.tryNext() == 0)
        if (!purchaseInvoiceExists(session, receipts.rec().InvoiceID))
            receiptIds.push_back(receipts.rec().RecordID);
    // Deletion waits until the walk is over, because fetching by record id moves the same table
    // object.
    for (const std::int32_t id : receiptIds) {
        receipts.clear();
        receipts.rec().RecordID = id;
        if (receipts.tryFetch(data::POREC::KeyRecordID) != 0 || receipts.tryRemove() != 0)
            return run.failed(" Deleting PORec", row);
    }

    // Serial numbers have no invoice test; all those of the line go.
    std::vector<std::int32_t> serialIds;
    data::Table<data::PODETSER>& serials = session.access<data::PODETSER>();
    serials.clear();
    serials.rec().PODetailID = line;
    serials.setPrefix(data::PODETSER::KeyDetailID, 1);
    while (serials.tryNext() == 0)
        serialIds.push_back(serials.rec().RecordID);
    for (const std::int32_t id : serialIds) {
        serials.clear();
        serials.rec().RecordID = id;
        if (serials.tryFetch(data::PODETSER::KeyRecordID) != 0 || serials.tryRemove() != 0)
            return run.failed(" Deleting PODetSer", row);
    }

    data::Table<data::PODETAIL>& lines = session.access<data::PODETAIL>();
    lines.clear();
    lines.rec().DetailID = line;
    if (lines.tryFetch(data::PODETAIL::KeyDetailID) != 0)
        return run.failed(" Deleting PODetail", row);
    // Job and mask are copied out of the record because they are needed throughout the budget
    // walk, apart from whatever record is current.
    const std::string job = clip(lines.rec().DetailType.str()) == "Job" ? clip(lines.rec().JobID.str()) : "";
    const std::string mask = clip(lines.rec().CodeTypeGroup.str());
    if (!job.empty()) {
        std::vector<std::int32_t> tied;
        data::Table<data::JCCOST>& budget = session.access<data::JCCOST>();
        budget.clear();
        budget.rec().JobID = job;
        budget.setPrefix(data::JCCOST::KeyJobID, 1);
        while (budget.tryNext() == 0)
            if (clip(budget.rec().EntryMask.str()) == mask && budget.rec().PODetailID == line)
                tied.push_back(budget.rec().PrimaryRecordID);
        for (const std::int32_t id : tied) {
            budget.clear();
            budget.rec().PrimaryRecordID = id;
            if (budget.tryFetch(data::JCCOST::KeyPrimaryRecordID) != 0)
                return run.failed(" Saving JCCost", row);
            // The budget row itself is kept; only its link to the order line is set to 0.
            budget.rec().PODetailID = 0;
            if (budget.tryUpdate() != 0)
                return run.failed(" Saving JCCost", row);
        }
        // Makes the order line current again for tryRemove below. Without a job this block is
        // skipped and the first fetch still stands.
        lines.clear();
        lines.rec().DetailID = line;
        if (lines.tryFetch(data::PODETAIL::KeyDetailID) != 0)
            return run.failed(" Deleting PODetail", row);
    }
    if (lines.tryRemove() != 0)
        return run.failed(" Deleting PODetail", row);
    return true;
}

// The order row goes last, after everything found through its id. The remaining count drops only
// once that row is really removed, so the lines do not affect it.
bool PurgePurchaseOrders::removeOrder(PurgeRun& run, std::uint32_t order)
{
    const std::string row = "Purchase Order ID " + std::to_string(order);
    for (const auto& line : purchaseOrderLines(run.session, order))
        if (!removeLine(run, line.first, row))
            return false;
    if (!removeOwnedNotes(run, "POMaster", static_cast<std::int64_t>(order), row) ||
        !removeOwnedImages(run, "POMaster", static_cast<std::int32_t>(order), row, removedImages_))
        return false;
    data::Table<data::POMASTER>& orders = run.session.access<data::POMASTER>();
    orders.clear();
    orders.rec().POID = order;
    if (orders.tryFetch(data::POMASTER::KeyPOID) != 0 || orders.tryRemove() != 0)
        return run.failed(" Deleting POMaster", row);
    --run.counters.newRecordTotal;
    return true;
}

bool PurgePurchaseOrders::recordFileWork(PurgeRun& run)
{
    return recordRemovedImages(run, removedImages_);
}

// Borrows the vendor wording from the payables purge, so both audit texts describe a vendor range
// alike.
std::string PurgePurchaseOrders::auditText(data::Session& session) const
{
    std::string text = "Purged Purchase Orders for";
    text += PurgeAccountsPayable::vendorPhrase(session, settings_);
    appendCutoffDatePhrase(text, settings_.dateTo);
    return text;
}

} // namespace corlane::cormisc
