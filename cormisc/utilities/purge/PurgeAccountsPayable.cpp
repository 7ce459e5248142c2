/*
 * Purges payables history in two stages: work() first deletes invoice lines and payments that
 * point at no invoice, then picks the invoices that no test holds back and deletes each with its
 * dependents. total() has to run before work() and auditText(), because it copies the run's
 * settings into the member they read. The session's table objects are shared by all the helpers,
 * so ids are gathered in a scan first and rows are fetched by id afterwards to be changed or
 * deleted. Attachments removed on the way collect in a member that recordFileWork() passes on once
 * the work is done.
 */
#include "cormisc/utilities/purge/PurgeAccountsPayable.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POREC.h"
#include "cormisc/utilities/purge/PurgePhrases.h"
#include "runtime/Strings.h"

#include <cstdlib>

namespace corlane::cormisc {

namespace {

std::string payablesRow(std::uint32_t invoice)
{
    return "Invoice ID " + std::to_string(invoice);
}

// Gives an empty string when the vendor table cannot be opened or the vendor is not found, so the
// audit phrase still forms, as in " vendor (5),". APVENDOR is not among tables(), hence the open
// here. The name is cut to 32 characters and clipped again, as the cut can fall on a blank inside
// the name.
std::string payablesVendorName(data::Session& session, std::int32_t vendor)
{
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    if (vendors.tryOpen() != 0)
        return {};
    vendors.clear();
    vendors.rec().VendorID = vendor;
    if (vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0)
        return {};
    return clip(std::string(vendors.rec().VendorName.clip()).substr(0, 32));
}

// The payments of an invoice line, then the line.
bool removePayablesLine(PurgeRun& run, std::uint32_t detail, const std::string& row)
{
    data::Table<data::APDETPMT>& payments = run.session.access<data::APDETPMT>();
    // The ids are gathered before the first delete, because fetching by KeyRecordID repositions
    // the same table object and would upset the walk along KeyDetailID.
    std::vector<std::int32_t> ids;
    payments.clear();
    payments.rec().DetailID = static_cast<std::int32_t>(detail);
    payments.setPrefix(data::APDETPMT::KeyDetailID, 1);
    while (payments.tryNext() == 0)
        ids.push_back(payments.rec().RecordID);
    for (const std::int32_t id : ids) {
        payments.clear();
        payments.rec().RecordID = id;
        if (payments.tryFetch(data::APDETPMT::KeyRecordID) != 0 || payments.tryRemove() != 0)
            return run.failed(" Deleting APDetPmt", row);
    }
    // A line that can no longer be fetched counts as a failure, not as already done.
    data::Table<data::APDETAIL>& lines = run.session.access<data::APDETAIL>();
    lines.clear();
    lines.rec().DetailID = detail;
    if (lines.tryFetch(data::APDETAIL::KeyDetailID) != 0 || lines.tryRemove() != 0)
        return run.failed(" Deleting APDetail", row);
    return true;
}

// The lookup replaces the current APINV row, so it must not be called inside a scan of APINV;
// removeOrphans() calls it while going through plain lists.
bool payablesInvoiceExists(data::Session& session, std::uint32_t invoice)
{
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = invoice;
    return invoices.tryFetch(data::APINV::KeyInvoiceID) == 0;
}

} // namespace

// JCHEADER and PODETAIL are only read, to decide what stays. The removal code opens no table
// itself, so a table newly used there belongs in this list too.
std::vector<const data::TableDef*> PurgeAccountsPayable::tables() const
{
    return {&data::APINV::def(),  &data::APDETAIL::def(), &data::APINVPMT::def(), &data::APDETPMT::def(),
            &data::POREC::def(),  &data::NOTES::def(),    &data::IMAGES::def(),   &data::GLTRANS::def(),
            &data::JCHEADER::def(), &data::PODETAIL::def()};
}

// Keeps the settings for invoiceStays() and auditText(). The sum counts each line and payment once
// for removeOrphans() and each invoice once for the reading in work(): 300 lines, 80 payments and
// 100 invoices give 480.
std::int64_t PurgeAccountsPayable::total(PurgeRun& run)
{
    settings_ = run.settings;
    data::Session& session = run.session;
    return session.access<data::APDETAIL>().records() + session.access<data::APINVPMT>().records() +
           session.access<data::APINV>().records();
}

// An orphan is a row whose InvoiceID finds no APINV row. The line payments of an orphan line go
// with it through removePayablesLine(); payments of the invoice as a whole are checked separately
// in the second half.
bool PurgeAccountsPayable::removeOrphans(PurgeRun& run)
{
    data::Session& session = run.session;
    run.counters.processDescription = "Removing Orphaned Accounts Payable Records";
    std::vector<std::uint32_t> lines;
    data::Table<data::APDETAIL>& detail = session.access<data::APDETAIL>();
    detail.setStored();
    // Both ids are copied out because removePayablesLine() moves the APDETAIL position that this
    // scan depends on.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> all;
    while (detail.tryNext() == 0)
        all.emplace_back(detail.rec().DetailID, detail.rec().InvoiceID);
    for (const auto& [line, invoice] : all) {
        run.progress.step();
        if (!payablesInvoiceExists(session, invoice) && !removePayablesLine(run, line, payablesRow(invoice)))
            return false;
    }
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    std::vector<std::pair<std::int32_t, std::uint32_t>> paid;
    payments.setStored();
    while (payments.tryNext() == 0)
        paid.emplace_back(payments.rec().RecordID, payments.rec().InvoiceID);
    for (const auto& [id, invoice] : paid) {
        run.progress.step();
        if (payablesInvoiceExists(session, invoice))
            continue;
        payments.clear();
        payments.rec().RecordID = id;
        if (payments.tryFetch(data::APINVPMT::KeyRecordID) != 0 || payments.tryRemove() != 0)
            return run.failed(" Deleting APInvPmt", payablesRow(invoice));
    }
    return true;
}

// Judges the current APINV row, not the id passed in, so the caller must have just read that row.
// Each test can only hold the invoice back; one that none of them holds is purged. A period or
// date limit of 0 means no limit, and the limits are inclusive: with fpTo 12, period 12 can go and
// period 13 stays.
bool PurgeAccountsPayable::invoiceStays(PurgeRun& run, std::uint32_t) const
{
    const data::APINV::Record& invoice = run.session.access<data::APINV>().rec();
    if (settings_.purgeOpenInvoices == 0 && clip(invoice.PayStatusFlag.str()) != "P")
        return true;
    if (settings_.fpTo != 0 && invoice.FPPosted > settings_.fpTo)
        return true;
    if (settings_.dateTo != 0 && invoice.INVOICEDATE > settings_.dateTo)
        return true;
    if (settings_.selectVendors == 1 &&
        (static_cast<std::int64_t>(invoice.VendorID) < settings_.vendorFrom ||
         static_cast<std::int64_t>(invoice.VendorID) > settings_.vendorTo))
        return true;
    // Only type S invoices are held by their job, and a job that is not found holds nothing back.
    // The lookup touches JCHEADER alone, so the APINV scan in work() is not disturbed.
    if (clip(invoice.Type.str()) == "S" && settings_.purgeOpenJobs == 0) {
        const std::string job = clip(invoice.JobID.str());
        data::Table<data::JCHEADER>& jobs = run.session.access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = job;
        if (jobs.tryFetch(data::JCHEADER::KeyJobID) == 0 && jobs.rec().Closed == 0)
            return true;
    }
    return false;
}

bool PurgeAccountsPayable::work(PurgeRun& run)
{
    // Emptied first, so that a second run does not carry over attachments of an earlier one.
    removedImages_.clear();
    if (!removeOrphans(run))
        return false;
    data::Session& session = run.session;
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    run.counters.processDescription = "Removing Accounts Payable Invoices";
    run.counters.oldRecordTotal = invoices.records();
    // Starts at the full count and drops by one in removeInvoice(): 100 invoices with 40 purged
    // end at 60.
    run.counters.newRecordTotal = run.counters.oldRecordTotal;
    // Selection finishes before the first deletion, since removePayablesInvoice() fetches from
    // APINV and would disturb this scan.
    std::vector<std::uint32_t> gone;
    invoices.clear();
    invoices.setFirst(data::APINV::KeyInvoiceID);
    while (invoices.tryNext() == 0) {
        run.read();
        if (!invoiceStays(run, invoices.rec().InvoiceID))
            gone.push_back(invoices.rec().InvoiceID);
    }
    for (const std::uint32_t invoice : gone)
        if (!removeInvoice(run, invoice))
            return false;
    return true;
}

// Leaves the invoice row and the journal alone; removePayablesInvoice() deals with those
// afterwards. The first failure ends it, and the later steps are not tried.
bool removePayablesInvoiceDetail(PurgeRun& run, std::uint32_t invoice, const std::string& row, PurgedImages& images)
{
    data::Session& session = run.session;
    std::vector<std::uint32_t> lineIds;
    data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = invoice;
    lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1);
    while (lines.tryNext() == 0)
        lineIds.push_back(lines.rec().DetailID);
    for (const std::uint32_t line : lineIds)
        if (!removePayablesLine(run, line, row))
            return false;

    std::vector<std::int32_t> paymentIds;
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().InvoiceID = invoice;
    payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
    while (payments.tryNext() == 0)
        paymentIds.push_back(payments.rec().RecordID);
    for (const std::int32_t id : paymentIds) {
        payments.clear();
        payments.rec().RecordID = id;
        if (payments.tryFetch(data::APINVPMT::KeyRecordID) != 0 || payments.tryRemove() != 0)
            return run.failed(" Deleting APInvPmt", row);
    }

    // A receipt goes only when its purchase-order line is gone.
    std::vector<std::pair<std::int32_t, std::int32_t>> receipts;
    data::Table<data::POREC>& received = session.access<data::POREC>();
    received.clear();
    received.rec().InvoiceID = static_cast<std::int32_t>(invoice);
    received.setPrefix(data::POREC::KeyInvoiceID, 1);
    while (received.tryNext() == 0)
        receipts.emplace_back(received.rec().RecordID, received.rec().DetailID);
    data::Table<data::PODETAIL>& poLines = session.access<data::PODETAIL>();
    for (const auto& [id, detail] : receipts) {
        poLines.clear();
        poLines.rec().DetailID = detail;
        // A purchase-order line that is still found keeps the receipt as it is, its InvoiceID
        // included.
        if (poLines.tryFetch(data::PODETAIL::KeyDetailID) == 0)
            continue;
        received.clear();
        received.rec().RecordID = id;
        if (received.tryFetch(data::POREC::KeyRecordID) != 0 || received.tryRemove() != 0)
            return run.failed(" Deleting PORec", row);
    }

    return removeOwnedNotes(run, "APInv", static_cast<long long>(invoice), row) &&
           removeOwnedImages(run, "APInv", static_cast<std::int32_t>(invoice), row, images);
}

bool removePayablesInvoice(PurgeRun& run, std::uint32_t invoice, PurgedImages& images)
{
    data::Session& session = run.session;
    const std::string row = payablesRow(invoice);
    if (!removePayablesInvoiceDetail(run, invoice, row, images))
        return false;

    // Every journal line that names the invoice loses the link, not only the first one found.
    std::vector<std::int32_t> linked;
    // Setting APInvoiceID to 0 takes a row out of the key range being walked, so the ids are
    // gathered before the first update. When no journal line names the invoice, the list is empty
    // and nothing is saved.
    data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
    journal.clear();
    journal.rec().APInvoiceID = static_cast<std::int32_t>(invoice);
    journal.setPrefix(data::GLTRANS::KeyAPInvoiceID, 1);
    while (journal.tryNext() == 0)
        linked.push_back(journal.rec().RecordID);
    for (const std::int32_t id : linked) {
        journal.clear();
        journal.rec().RecordID = id;
        if (journal.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            return run.failed(" Saving GLTrans", row);
        journal.rec().APInvoiceID = 0;
        if (journal.tryUpdate() != 0)
            return run.failed(" Saving GLTrans", row);
    }

    // The invoice row goes last, so it is deleted only after its dependents and journal links have
    // been dealt with.
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = invoice;
    if (invoices.tryFetch(data::APINV::KeyInvoiceID) != 0 || invoices.tryRemove() != 0)
        return run.failed(" Deleting APInv", row);
    return true;
}

bool PurgeAccountsPayable::removeInvoice(PurgeRun& run, std::uint32_t invoice)
{
    if (!removePayablesInvoice(run, invoice, removedImages_))
        return false;
    // Reached only when the whole removal succeeded, so a failed invoice still counts as
    // remaining.
    --run.counters.newRecordTotal;
    return true;
}

bool PurgeAccountsPayable::recordFileWork(PurgeRun& run)
{
    return recordRemovedImages(run, removedImages_);
}

// The leading blank and closing comma let auditText() place the phrase between its opening words
// and the cut-off phrases. Equal ends of the range give the single-vendor form.
std::string PurgeAccountsPayable::vendorPhrase(data::Session& session, const PurgeSettings& settings)
{
    if (settings.selectVendors != 1)
        return " all vendors,";
    const std::string first = std::to_string(settings.vendorFrom);
    if (settings.vendorFrom == settings.vendorTo)
        return " vendor (" + first + ")" + payablesVendorName(session, settings.vendorFrom) + ",";
    return " vendors (" + first + ")" + payablesVendorName(session, settings.vendorFrom) + " to (" +
           std::to_string(settings.vendorTo) + ")" + payablesVendorName(session, settings.vendorTo) + ",";
}

// Reads the settings kept by total(). With no vendor range the text begins "Purged AP History for
// all vendors," and the period and date phrases are appended to that.
std::string PurgeAccountsPayable::auditText(data::Session& session) const
{
    std::string text = "Purged AP History for" + vendorPhrase(session, settings_);
    appendCutoffPeriodPhrase(session, text, settings_.fpTo);
    appendCutoffDatePhrase(text, settings_.dateTo);
    return text;
}

} // namespace corlane::cormisc
