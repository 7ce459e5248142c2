/*
 * Finds out which tabs of a job have content by running the reads that fill them and testing for
 * rows. The invoice, purchase order and subcontract markers use the list loaders and throw the
 * rows away, while receipts and notes stop at the first record found. A marker for open items is
 * worked out after the one for the whole list, and depends on it.
 */
#include "cormisc/overview/jobs/JobTabMarkers.h"

#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/jobs/JobOverviewLists.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

bool jobMarkersHasReceipt(data::Session& session, std::string_view jobId)
{
    using namespace data::filter;
    // The table is made ready before the view over it opens.
    readyTable<data::ARRCPT>(session);
    const data::TableDef& ARRCPT = data::ARRCPT::def();
    data::View view(session, ARRCPT);
    view.setOrder(data::ARRCPT::KeyReceiptNumber);
    // Both sides are upper-cased and the id is clipped, so "ab12 " finds receipts stored under
    // "AB12".
    view.setFilter(upper(field(ARRCPT, "JobID")) == corlane::upper(corlane::clip(std::string(jobId))));
    // One successful step is enough. An empty result and a failed read both give false, and the
    // view is closed in either case.
    const bool found = view.open() == 0 && view.next() == 0;
    view.close();
    return found;
}

bool jobMarkersHasNote(data::Session& session, std::string_view jobId)
{
    data::Table<data::NOTES>& notes = readyTable<data::NOTES>(session);
    notes.clear();
    notes.rec().Filename = "JCHeader";
    notes.rec().EntityID = corlane::clip(std::string(jobId));
    // The 2 limits the walk to the key's first two parts, the file name and entity id set above,
    // so the first record reached is already a note of this job.
    return notes.setPrefix(data::NOTES::KeyEntityID, 2) == 0 && notes.tryNext() == 0;
}

} // namespace

JobTabMarkers readJobTabMarkers(data::Session& session, std::string_view jobId)
{
    JobTabMarkers markers;
    JobOpenTotals openTotals;
    std::vector<JobApInvoiceRow> apRows;
    markers.apInvoices = loadJobApInvoices(session, jobId, false, apRows, openTotals) == 0 && !apRows.empty();
    // The open invoices are read only when the full list had rows, which saves a second read for a
    // job without invoices. The row vector is reused; because the code is tested first, rows left
    // from the earlier read are not mistaken for open ones.
    markers.apOpenInvoices =
        markers.apInvoices && loadJobApInvoices(session, jobId, true, apRows, openTotals) == 0 && !apRows.empty();
    std::vector<JobArInvoiceRow> arRows;
    markers.arInvoices = loadJobArInvoices(session, jobId, false, arRows, openTotals) == 0 && !arRows.empty();
    markers.arOpenInvoices =
        markers.arInvoices && loadJobArInvoices(session, jobId, true, arRows, openTotals) == 0 && !arRows.empty();
    markers.receipts = jobMarkersHasReceipt(session, jobId);
    std::vector<JobPurchaseOrderRow> orders;
    Decimal openAmount;
    markers.purchaseOrders = loadJobPurchaseOrders(session, jobId, false, orders, openAmount) == 0 && !orders.empty();
    markers.openPurchaseOrders = markers.purchaseOrders &&
                                 loadJobPurchaseOrders(session, jobId, true, orders, openAmount) == 0 && !orders.empty();
    std::vector<JobSubcontractRow> subcontracts;
    JobSubcontractTotals subcontractTotals;
    markers.subcontracts =
        loadJobSubcontracts(session, jobId, subcontracts, subcontractTotals) == 0 && !subcontracts.empty();
    markers.notes = jobMarkersHasNote(session, jobId);
    return markers;
}

} // namespace corlane::cormisc
