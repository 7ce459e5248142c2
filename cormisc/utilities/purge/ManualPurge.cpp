/*
 * Deletes chosen receivable invoices, receivable receipts or payable invoices together with the
 * rows that hang on them. The three public functions differ only in their table list and their
 * per-id removal; runManualPurge gives them one shared frame of opening, transaction, confirmation
 * and commit. For each id the dependent rows go first and the owner last. The first failure ends
 * the work before the commit, so later ids are not tried. Removed images are collected along the
 * way, and the file steps wait until the commit has succeeded.
 */
#include "cormisc/utilities/purge/ManualPurge.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POREC.h"
#include "cordata/tables/PURGEFILE.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/purge/PurgeAccountsPayable.h"
#include "cormisc/utilities/purge/PurgeAttachedRows.h"
#include "cormisc/utilities/purge/PurgeFileSteps.h"
#include "cormisc/utilities/purge/PurgeFrame.h"

#include <functional>
#include <string>

namespace corlane::cormisc {

namespace {

// The links of one side (`ofInvoice`: an invoice's; else a receipt's), removed.
bool removeManualLinks(PurgeRun& run, bool ofInvoice, std::uint32_t owner, const std::string& row)
{
    // The ids are gathered first and the rows deleted in a second pass, because each delete clears
    // and refills the same record the tryNext loop depends on.
    std::vector<std::uint32_t> ids;
    data::Table<data::ARINVREC>& links = run.session.access<data::ARINVREC>();
    links.clear();
    if (ofInvoice) {
        links.rec().InvoiceID = owner;
        links.setPrefix(data::ARINVREC::KeyInvoiceID, 1);
    } else {
        links.rec().ReceiptNumber = owner;
        links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1);
    }
    while (links.tryNext() == 0)
        ids.push_back(links.rec().RECORDID);
    for (const std::uint32_t id : ids) {
        links.clear();
        links.rec().RECORDID = id;
        // A link that was listed a moment ago but can no longer be read counts as a failure,
        // unlike a missing owner row, which the callers pass over.
        if (links.tryFetch(data::ARINVREC::KeyRecordID) != 0 || links.tryRemove() != 0)
            return run.failed(" Deleting ARInvRec", row);
    }
    return true;
}

// Removes one invoice with its detail lines, notes, images and receipt links. A duplicate id in
// the list does no harm: the second time the row is gone and the function answers true.
bool removeManualInvoice(PurgeRun& run, std::uint32_t invoice, PurgedImages& images)
{
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    invoices.clear();
    invoices.rec().InvoiceID = invoice;
    if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0)
        return true; // deleted meanwhile
    const std::string row = "Invoice ID " + std::to_string(invoice);
    // Same two passes as in removeManualLinks: list the line ids, then fetch and remove each by
    // its own key.
    std::vector<std::uint32_t> lineIds;
    data::Table<data::ARDETAIL>& lines = run.session.access<data::ARDETAIL>();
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
    // Evaluated left to right and stopped at the first step that fails, so the invoice row below
    // is reached only when all three are done.
    if (!removeOwnedNotes(run, "ARInv", invoice, row) ||
        !removeOwnedImages(run, "ARInv", static_cast<std::int32_t>(invoice), row, images) ||
        !removeManualLinks(run, true, invoice, row))
        return false;
    // Fetched afresh because tryRemove works on the current record; here a missing row is an
    // error, as it was present at the start.
    invoices.clear();
    invoices.rec().InvoiceID = invoice;
    if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0 || invoices.tryRemove() != 0)
        return run.failed(" Deleting ARInv", row);
    return true;
}

// Works like removeManualInvoice, with only images and links as dependents. A receipt that is no
// longer on file counts as done.
bool removeManualReceipt(PurgeRun& run, std::int32_t receipt, PurgedImages& images)
{
    data::Table<data::ARRCPT>& receipts = run.session.access<data::ARRCPT>();
    receipts.clear();
    receipts.rec().ReceiptNumber = receipt;
    if (receipts.tryFetch(data::ARRCPT::KeyReceiptNumber) != 0)
        return true;
    const std::string row = "Receipt # " + std::to_string(receipt);
    // Links are removed from the receipt's side here, so the invoices they pointed to stay.
    if (!removeOwnedImages(run, "ARRcpt", receipt, row, images) ||
        !removeManualLinks(run, false, static_cast<std::uint32_t>(receipt), row))
        return false;
    receipts.clear();
    receipts.rec().ReceiptNumber = receipt;
    if (receipts.tryFetch(data::ARRCPT::KeyReceiptNumber) != 0 || receipts.tryRemove() != 0)
        return run.failed(" Deleting ARRcpt", row);
    return true;
}

bool removeManualPayable(PurgeRun& run, std::uint32_t invoice, PurgedImages& images)
{
    data::Table<data::APINV>& invoices = run.session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = invoice;
    if (invoices.tryFetch(data::APINV::KeyInvoiceID) != 0)
        return true; // deleted meanwhile
    const std::string row = "Invoice ID " + std::to_string(invoice);
    // Takes care of the payable's dependent rows, so it must succeed before the invoice row is
    // removed.
    if (!removePayablesInvoiceDetail(run, invoice, row, images))
        return false;
    invoices.clear();
    invoices.rec().InvoiceID = invoice;
    if (invoices.tryFetch(data::APINV::KeyInvoiceID) != 0 || invoices.tryRemove() != 0)
        return run.failed(" Deleting APInv", row);
    return true;
}

// Runs work inside one transaction. Refused means the tables could not be opened, the transaction
// could not begin, or the attachments question was answered no; Failed means a removal, the image
// record or the commit did not succeed. Work returns false to stop.
ManualPurgeResult runManualPurge(data::Session& session, std::vector<const data::TableDef*> tables,
                                 const std::function<bool(PurgeRun&, PurgedImages&)>& work)
{
    // Added here for every caller, so the table is both opened and part of the transaction; the
    // list is taken by value for this reason.
    tables.push_back(&data::PURGEFILE::def());
    if (!openUtilityTables(session, tables))
        return ManualPurgeResult::Refused;
    UtilityTransaction transaction(session, "Manual Purge");
    if (!transaction.begin(tables))
        return ManualPurgeResult::Refused;
    const PurgeSettings settings;
    UtilityProgress progress;
    PurgeCounters counters;
    PurgeRun run(session, settings, transaction, progress, counters);
    PurgedImages images;
    if (!work(run, images))
        return ManualPurgeResult::Failed;
    // Asked after the removals but before the commit, so a refusal here still leaves the deletions
    // uncommitted.
    if (!mayRemovePurgedAttachments(run))
        return ManualPurgeResult::Refused;
    // The images are recorded before the commit so that the record and the deletions stand or fall
    // together; if recording fails, commit is not called.
    if (!recordRemovedImages(run, images) || !transaction.commit())
        return ManualPurgeResult::Failed;
    // Only after a successful commit, since files removed earlier could not be brought back if the
    // rows stayed.
    finishPurgeFileSteps(session);
    return ManualPurgeResult::Deleted;
}

} // namespace

// The table list must cover every table removeManualInvoice touches. An empty id list removes
// nothing but still passes through the whole frame, and can answer Deleted.
ManualPurgeResult deleteReceivableInvoices(data::Session& session, const std::vector<std::uint32_t>& ids)
{
    return runManualPurge(session,
                          {&data::ARINV::def(), &data::ARDETAIL::def(), &data::NOTES::def(), &data::IMAGES::def(),
                           &data::ARINVREC::def()},
                          [&](PurgeRun& run, PurgedImages& images) {
                              for (const std::uint32_t id : ids)
                                  if (!removeManualInvoice(run, id, images))
                                      return false;
                              return true;
                          });
}

ManualPurgeResult deleteReceivableReceipts(data::Session& session, const std::vector<std::int32_t>& ids)
{
    return runManualPurge(session, {&data::ARRCPT::def(), &data::IMAGES::def(), &data::ARINVREC::def()},
                          [&](PurgeRun& run, PurgedImages& images) {
                              for (const std::int32_t id : ids)
                                  if (!removeManualReceipt(run, id, images))
                                      return false;
                              return true;
                          });
}

// Needs the longest list, because a payable's removal reaches beyond its own lines to payments and
// purchase order tables.
ManualPurgeResult deletePayableInvoices(data::Session& session, const std::vector<std::uint32_t>& ids)
{
    return runManualPurge(session,
                          {&data::APINV::def(), &data::APDETAIL::def(), &data::APDETPMT::def(), &data::APINVPMT::def(),
                           &data::POREC::def(), &data::PODETAIL::def(), &data::NOTES::def(), &data::IMAGES::def()},
                          [&](PurgeRun& run, PurgedImages& images) {
                              for (const std::uint32_t id : ids)
                                  if (!removeManualPayable(run, id, images))
                                      return false;
                              return true;
                          });
}

} // namespace corlane::cormisc
