/*
 * Loads the AP invoices and the change orders that belong to one subcontract line of a job, and
 * formats an address line. Both loaders identify the subcontract by the line's job id and its
 * EntryMask, which is matched against the other tables' cost code. They collect into local
 * variables and hand the result over after a complete read, so a failed read leaves the caller's
 * data as it was.
 */
#include "cormisc/overview/jobs/SubcontractStatus.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// The end of the records is a success for both loaders; any other code is a real failure.
int subcontractReadEnd(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

SubcontractInvoiceRow subcontractInvoiceRow(const data::APINV::Record& invoice)
{
    SubcontractInvoiceRow row;
    row.invoiceId = invoice.InvoiceID;
    row.invoiceNo = clip(sub(invoice.InvoiceNo.str(), 1, 10));
    row.invoiceDate = invoice.INVOICEDATE;
    // The approved amount is the figure after back charges, so gross adds them back. With 900
    // approved, 100 back-charged, 90 retention of which 40 is applied, and payments of 500 and 40,
    // the row shows gross 1000, remaining retention 50, net 810 and paid 540.
    const Decimal approved(invoice.ApprovedAmount);
    row.backcharged = Decimal(invoice.BackCharged);
    row.originalRetention = Decimal(invoice.Retention);
    row.gross = approved + row.backcharged;
    row.remainingRetention = row.originalRetention - Decimal(invoice.RetentionBillingsApplied);
    row.net = approved - row.originalRetention;
    // Payments of the invoice and of its retention are recorded apart; both count as paid.
    row.paid = Decimal(invoice.Payments) + Decimal(invoice.RetentionPayments);
    return row;
}

} // namespace

int loadSubcontractInvoices(data::Session& session, const data::JCCOST::Record& line,
                            std::vector<SubcontractInvoiceRow>& rows, SubcontractInvoiceTotals& totals)
{
    const data::ReadRun reads(session);
    readyTable<data::APINV>(session);
    const data::TableDef& def = data::APINV::def();
    data::View view(session, def);
    view.setOrder(data::APINV::KeyInvoiceID);
    view.setFilter(data::filter::field(def, "JobID") == corlane::clip(line.JobID.str()) &&
                   data::filter::field(def, "CostCode") == corlane::clip(line.EntryMask.str()));
    // Refers to the buffer the view fills, so it shows a new invoice after each successful next.
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    std::vector<SubcontractInvoiceRow> read;
    SubcontractInvoiceTotals sums;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        SubcontractInvoiceRow row = subcontractInvoiceRow(invoice);
        // The totals are summed from the row's derived figures, so they agree with the rows shown.
        // This must come before the row is moved into the list below.
        sums.gross += row.gross;
        sums.originalRetention += row.originalRetention;
        sums.remainingRetention += row.remainingRetention;
        sums.backcharged += row.backcharged;
        sums.net += row.net;
        sums.paid += row.paid;
        read.push_back(std::move(row));
    }
    view.close();
    if ((code = subcontractReadEnd(code)) != 0)
        return code;
    sums.count = read.size();
    rows = std::move(read);
    totals = sums;
    return 0;
}

int loadSubcontractChangeOrders(data::Session& session, const data::JCCOST::Record& line,
                                std::vector<SubcontractChangeOrderRow>& rows)
{
    const data::ReadRun reads(session);
    data::Table<data::JCCOD>& lines = readyTable<data::JCCOD>(session);
    data::Table<data::JCCOH>& orders = readyTable<data::JCCOH>(session);
    lines.clear();
    lines.rec().JOBID = line.JobID.str();
    lines.rec().CostCode = line.EntryMask.str();
    // The 2 holds the walk to the job id and cost code just set, the key's first two parts.
    int code = lines.setPrefix(data::JCCOD::KeyJobCostCode, 2);
    std::vector<SubcontractChangeOrderRow> read;
    while (code == 0 && (code = lines.tryNext()) == 0) {
        const data::JCCOD::Record& each = lines.rec();
        SubcontractChangeOrderRow row;
        row.changeOrderId = clip(each.CHANGEORDERID.str());
        row.amount = Decimal(each.BUDGETREVISIONAMT);
        // The change order's header supplies just the description. When it cannot be fetched, the
        // row is still listed with its amount and a blank description.
        orders.clear();
        orders.rec().COID = each.COID;
        if (orders.tryFetch(data::JCCOH::KeyCOID) == 0)
            row.description = clip(sub(orders.rec().DESCRIPTION.str(), 1, 30));
        read.push_back(std::move(row));
    }
    if ((code = subcontractReadEnd(code)) != 0)
        return code;
    rows = std::move(read);
    return 0;
}

std::string subcontractCityStateZip(const std::string& city, const std::string& state, const std::string& zip)
{
    // City "Springfield", state "IL" and zip "62701" give "Springfield, IL  62701", cut at 40
    // characters. The comma is always added, so a blank city yields a text that begins with ", ".
    return sub(clip(city) + ", " + state + "  " + zip, 1, 40);
}

} // namespace corlane::cormisc
