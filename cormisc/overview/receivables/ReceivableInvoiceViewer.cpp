/*
 * Works out what is displayed for one invoice: amounts and text lines from the invoice record
 * alone, and job, journal date and tab rows from further tables. The table readers share one
 * pattern: clear the record, set the key fields, then fetch one row or walk the rows under a key
 * prefix. In the walks, running out of rows is the normal end and becomes 0, while another error
 * code goes back to the caller. The single lookups for job and journal answer blank or 0 on any
 * failure. Open amounts and retention come from the shared receivable rules, so they agree with
 * the overview lists that use them.
 */
#include "cormisc/overview/receivables/ReceivableInvoiceViewer.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/receivables/ReceivableRules.h"
#include "cormisc/overview/receivables/ReceivableViewerFigures.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

// The parts tie together: open equals net less received less DiscountReconciled. For a type 2
// invoice with Amount 1000, taxes 80, Retention 100, AmountReconciled 540 and RetentionReconciled
// 40, net is 980, received 500, open retention 60 and open 480.
InvoiceViewerAmounts invoiceViewerAmounts(const data::ARINV::Record& invoice)
{
    InvoiceViewerAmounts amounts;
    amounts.tax = invoice.Tax1 + invoice.Tax2 + invoice.Tax3 + invoice.Tax4 + invoice.Tax5;
    amounts.net = receivableGross(invoice) - invoice.Retention;
    // AmountReconciled includes the retention parts, so they are taken off here and shown on their
    // own as reconciledRetention.
    amounts.received = invoice.AmountReconciled - invoice.RetentionReconciled - invoice.RetentionBillingsApplied;
    amounts.open = receivableOpenAmount(invoice);
    amounts.openRetention = receivableOpenRetention(invoice);
    amounts.reconciledRetention = invoice.RetentionReconciled + invoice.RetentionBillingsApplied;
    amounts.subtotal = invoice.Amount - invoice.Profit - invoice.MISCCHARGE - invoice.FREIGHT - amounts.tax;
    return amounts;
}

bool invoiceIsBilling(const data::ARINV::Record& invoice)
{
    return invoice.Type == 2 || invoice.Type == 3;
}

std::string shipToNameLine(const data::ARINV::Record& invoice)
{
    const std::string name = clip(invoice.ShipToName.str());
    return name.empty() ? std::string("None") : clip(sub(name, 1, 25));
}

std::string shipToCityLine(const data::ARINV::Record& invoice)
{
    // Decided by the name, not the city: without a ship-to name the first line reads "None", and a
    // city left in the record must not appear beneath it.
    if (clip(invoice.ShipToName.str()).empty())
        return {};
    return cityStateZipLine(invoice.ShipToCity.str(), invoice.ShipToState.padded(), invoice.ShipToZip.padded(), 30);
}

// At most one prompt changes; the other keeps its default. Type 2 with code "TX" gives "Sales Tax
// (TX):" for billing and leaves trade at "Tax:".
InvoiceTaxPrompts invoiceTaxPrompts(const data::ARINV::Record& invoice)
{
    InvoiceTaxPrompts prompts;
    const std::string code = clip(invoice.TAXCODE.str());
    if (code.empty())
        return prompts;
    if (invoice.Type == 2)
        prompts.billing = "Sales Tax (" + code + "):";
    else
        prompts.trade = "Tax (" + code + "):";
    return prompts;
}

std::string invoiceJobLine(data::Session& session, const std::string& jobId)
{
    data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session);
    jobs.clear();
    jobs.rec().JobID = jobId;
    // A failed read gives a blank line just as a missing job does. The cut at 60 below counts the
    // id and its brackets too.
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0)
        return {};
    return clip(sub("(" + clip(jobs.rec().JobID.str()) + ") " + clip(jobs.rec().JobName.str()), 1, 60));
}

Date invoiceJournalPostingDate(data::Session& session, std::int32_t journalNo)
{
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    lines.clear();
    lines.rec().JournalNo = Decimal(static_cast<long long>(journalNo));
    int code = lines.setPrefix(data::GLTRANS::KeyJournalNo, 1);
    // The first ledger line under the journal number supplies the date; the others are not read. A
    // read error also ends as 0.
    if (code == 0)
        code = lines.tryNext();
    return code == 0 ? lines.rec().PostingDate : 0;
}

// A read that fails part way leaves the rows gathered so far in `rows`, so the returned code has
// to be checked before they are shown. The receipt and commission lists behave the same way.
int listInvoiceDetailLines(data::Session& session, std::uint32_t invoiceId, std::vector<InvoiceDetailLine>& rows)
{
    rows.clear();
    data::Table<data::ARDETAIL>& lines = readyTable<data::ARDETAIL>(session);
    lines.clear();
    lines.rec().InvoiceID = invoiceId;
    int code = lines.setPrefix(data::ARDETAIL::KeyInvoiceID, 1);
    while (code == 0 && (code = lines.tryNext()) == 0) {
        const data::ARDETAIL::Record& line = lines.rec();
        if (line.TextFlag != 0)
            continue;
        rows.push_back({clip(line.Description.str()), line.Quantity, line.Amount, line.DetailID, line.SequenceNo});
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// Walks the applications of the invoice and looks up the receipt of each. The amount comes from
// the application, not the receipt: a receipt of 1000 with 300 applied here is listed with 300.
int listInvoiceReceipts(data::Session& session, std::uint32_t invoiceId, std::vector<InvoiceReceiptLine>& rows)
{
    rows.clear();
    data::Table<data::ARINVREC>& links = readyTable<data::ARINVREC>(session);
    data::Table<data::ARRCPT>& receipts = readyTable<data::ARRCPT>(session);
    links.clear();
    links.rec().InvoiceID = invoiceId;
    int code = links.setPrefix(data::ARINVREC::KeyInvoiceID, 1);
    while (code == 0 && (code = links.tryNext()) == 0) {
        const data::ARINVREC::Record link = links.rec();
        receipts.clear();
        receipts.rec().ReceiptNumber = static_cast<std::int32_t>(link.ReceiptNumber);
        const int found = receipts.tryFetch(data::ARRCPT::KeyReceiptNumber);
        // An application whose receipt is gone is left out, whereas a read that truly failed ends
        // the list with its code.
        if (found == data::ErrorCode::RecordNotAvailable)
            continue;
        if (found != 0)
            return found;
        const data::ARRCPT::Record& receipt = receipts.rec();
        if (receipt.Posted == 0)
            continue;
        rows.push_back({clip(receipt.DepositRef.str()), receipt.RECEIPTDATE, clip(receipt.CheckNumber.str()),
                        link.AmountReceived, clip(receipt.GLAccount.str()), link.RECORDID, receipt.ReceiptNumber});
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int listInvoiceCommissions(data::Session& session, std::uint32_t invoiceId, std::vector<InvoiceCommissionLine>& rows)
{
    rows.clear();
    data::Table<data::ARINVC>& commissions = readyTable<data::ARINVC>(session);
    data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
    commissions.clear();
    commissions.rec().INVOICEID = static_cast<std::int32_t>(invoiceId);
    int code = commissions.setPrefix(data::ARINVC::KeyInvoiceID, 1);
    while (code == 0 && (code = commissions.tryNext()) == 0) {
        const data::ARINVC::Record& commission = commissions.rec();
        if (commission.InvoicePosted != 1)
            continue;
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(commission.EmployeeID);
        // Unlike the receipt lookup, a failed employee read does not end the list or drop the row;
        // the commission still counts and shows the bare id, such as "(12)".
        const std::string name = employees.tryFetch(data::PREMP::KeyEmployeeID) == 0
                                     ? " " + clip(employees.rec().FullName.str())
                                     : std::string();
        rows.push_back({clip(sub("(" + std::to_string(commission.EmployeeID) + ")" + name, 1, 40)),
                        commission.COMMISSIONAMOUNT, commission.COMMISSIONID});
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

namespace receivable_invoice_viewer_detail {

// 1 when the key's prefix holds a row, 0 when not, else the read's error code.
template <class T>
int anyRowUnder(data::Table<T>& table, int key)
{
    // An error is answered negated, to keep it apart from the 1 that means a row was found; the
    // caller turns the sign back. One row is enough, so the walk stops at the first.
    int code = table.setPrefix(key, 1);
    if (code == 0)
        code = table.tryNext();
    if (code == 0)
        return 1;
    return code == data::ErrorCode::RecordNotAvailable ? 0 : -code;
}

} // namespace receivable_invoice_viewer_detail

// Looks at neither the receipt's Posted nor the commission's InvoicePosted, which the lists do
// filter on, so a tab can be marked as having content while its list is empty.
int readInvoiceTabContents(data::Session& session, std::uint32_t invoiceId, InvoiceTabContents& contents)
{
    using receivable_invoice_viewer_detail::anyRowUnder;
    data::Table<data::ARINVREC>& links = readyTable<data::ARINVREC>(session);
    links.clear();
    links.rec().InvoiceID = invoiceId;
    const int receipts = anyRowUnder(links, data::ARINVREC::KeyInvoiceID);
    if (receipts < 0)
        return -receipts;
    data::Table<data::ARINVC>& commissions = readyTable<data::ARINVC>(session);
    commissions.clear();
    commissions.rec().INVOICEID = static_cast<std::int32_t>(invoiceId);
    const int booked = anyRowUnder(commissions, data::ARINVC::KeyInvoiceID);
    if (booked < 0)
        return -booked;
    // Set only once both reads have succeeded; on an error `contents` stays as the caller passed
    // it.
    contents.receipts = receipts == 1;
    contents.commissions = booked == 1;
    return 0;
}

} // namespace corlane::cormisc
