/*
 * Lists the journal lines behind one row of the billing phase list, in two passes. The first walks
 * GLTRANS by job and copies the lines of the row's code; the second drops those of the wrong
 * change order, looks up the names and builds the display rows. The lookups go through the
 * session's table buffers and come back as blank or partial text when a record is not found, so
 * they do not stop the list. The caller's rows are replaced only when the whole list is ready.
 */
#include "cormisc/overview/jobs/JobPhaseTransactions.h"

#include "cordata/ErrorCodes.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/jobs/JobOverviewLists.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// The first id that is not zero decides, in the order employee, vendor, customer: a line with
// employee 12 and vendor 310 names the employee. When the record is not found the number still
// shows, with no name after it.
std::string phaseTransactionsWho(data::Session& session, const data::GLTRANS::Record& line)
{
    if (line.EmployeeID != 0) {
        data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(line.EmployeeID);
        std::string name;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0) {
            const data::PREMP::Record& employee = employees.rec();
            // A preferred name takes the place of the first name: Lopez, Raymond with the
            // preferred name Ray gives "Lopez, Ray".
            const std::string preferred = clip(employee.PreferredName.str());
            name = clip(employee.LastName.str()) + ", " + (preferred.empty() ? clip(employee.FirstName.str()) : preferred);
        }
        return "(" + std::to_string(line.EmployeeID) + ") " + name;
    }
    if (line.VendorID != 0) {
        data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
        vendors.clear();
        vendors.rec().VendorID = static_cast<std::int32_t>(line.VendorID);
        const std::string name = vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0 ? clip(vendors.rec().VendorName.str()) : "";
        return "(" + std::to_string(line.VendorID) + ") " + name;
    }
    if (line.CustomerID != 0) {
        data::Table<data::ARCUST>& customers = readyTable<data::ARCUST>(session);
        customers.clear();
        customers.rec().CUSTOMERID = static_cast<std::uint32_t>(line.CustomerID);
        const std::string name =
            customers.tryFetch(data::ARCUST::KeyCustomerID) == 0 ? clip(customers.rec().CustomerName.str()) : "";
        return "(" + std::to_string(line.CustomerID) + ") " + name;
    }
    return {};
}

// The payable invoice is tried before the receivable one. An invoice that is not found, or has no
// number, gives the general wording, so the line still shows which kind of invoice it belongs to.
std::string phaseTransactionsInvoice(data::Session& session, const data::GLTRANS::Record& line)
{
    if (line.APInvoiceID != 0) {
        data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(line.APInvoiceID);
        const std::string number =
            invoices.tryFetch(data::APINV::KeyInvoiceID) == 0 ? clip(invoices.rec().InvoiceNo.str()) : "";
        return number.empty() ? "AP Invoice - " : "APInv#" + number + " - ";
    }
    if (line.ARInvoiceID != 0) {
        data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(line.ARInvoiceID);
        const std::string number =
            invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0 ? clip(invoices.rec().InvoiceNo.str()) : "";
        return number.empty() ? "AR Billing - " : "ARInv#" + number + " - ";
    }
    return {};
}

// A blank answer, for another journal, a line with no item or an item not found, makes
// phaseTransactionDescription keep the line's own wording.
std::string phaseTransactionsItemName(data::Session& session, const data::GLTRANS::Record& line)
{
    const std::string item = clip(line.ItemID.str());
    if (clip(line.JournalID.str()) != "INV" || item.empty())
        return {};
    data::Table<data::INMASTER>& items = readyTable<data::INMASTER>(session);
    items.clear();
    items.rec().ItemID = item;
    return items.tryFetch(data::INMASTER::KeyItemID) == 0 ? clip(items.rec().DESCRIPTION.str()) : "";
}

} // namespace

bool isBillingPhaseDetailRow(const BillingPhaseRow& row)
{
    // The subtotal is compared unclipped, five leading blanks included; a code of plain "Total"
    // would count as a code row.
    return clip(row.type).empty() && !clip(row.code).empty() && row.code != "     Total";
}

// Puts the invoice first, then the name, then the line's own text: "Concrete" becomes "APInv#1052
// - (310) Prairie Ready Mix Concrete". Item wording is replaced last, on the joined text.
std::string phaseTransactionDescription(std::string_view journalId, std::string_view lineDescription,
                                        const PhaseTransactionNames& names)
{
    const std::string own = clip(sub(std::string(lineDescription), 1, 60));
    std::string text = names.who.empty() ? own : names.who + " " + own;
    text = names.invoice + text;
    if (clip(std::string(journalId)) == "INV" && !names.itemName.empty()) {
        // "Item: 4410, 12 bags" becomes "(4410)Portland cement, 12 bags".
        const std::size_t start = text.find_first_not_of(' ');
        // "Item:" must open the joined text, so a line that was given a name or an invoice in
        // front keeps its wording.
        if (start != std::string::npos && text.compare(start, 5, "Item:") == 0) {
            const std::size_t comma = text.find(',', start);
            // With no comma the rest of the text is the item number and nothing follows the name:
            // "Item: 4410" becomes "(4410)Portland cement".
            const std::size_t end = comma == std::string::npos ? text.size() : comma;
            // The 5 steps over "Item:". In "Item: 4410, 12 bags" the comma is at 10, so five
            // characters, " 4410", are taken and the leading blank is dropped below.
            const std::string item = clip(text.substr(start + 5, end - start - 5));
            const std::size_t first = item.find_first_not_of(' ');
            text = "(" + (first == std::string::npos ? std::string() : item.substr(first)) + ")" + names.itemName +
                   (comma == std::string::npos ? std::string() : text.substr(comma));
        }
    }
    if (clip(text).empty())
        text = own;
    // Cut again because the additions can push the text past 60; being in front, they stay and the
    // end of the description is lost.
    return clip(sub(text, 1, 60));
}

int ShowPhaseTransactions(data::Session& session, std::string_view jobId, const BillingPhaseRow& row,
                          bool internalInBase, std::vector<PhaseTransactionRow>& rows)
{
    // A subtotal or heading row counts as success with an empty list, so lines of an earlier
    // selection do not remain.
    if (!isBillingPhaseDetailRow(row)) {
        rows.clear();
        return 0;
    }
    const data::ReadRun reads(session);
    const std::string jobKey = upper(clip(std::string(jobId)));
    const std::string code = clip(row.code);
    const std::string rowOrder = clip(row.changeOrder);
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    lines.clear();
    lines.rec().JobID = std::string(jobId);
    int walk = lines.setPrefix(data::GLTRANS::KeyJobID, 1);
    std::vector<data::GLTRANS::Record> kept;
    // A code from setPrefix or from tryNext ends the walk and stays in `walk` for the test after
    // the loop.
    while (walk == 0 && (walk = lines.tryNext()) == 0) {
        const data::GLTRANS::Record& line = lines.rec();
        if (upper(clip(line.JobID.str())) != jobKey || clip(line.CodeTypeGroup.str()) != code)
            continue;
        // Copied, because the next tryNext reuses the buffer that `line` refers to.
        kept.push_back(line);
    }
    // RecordNotAvailable is the normal end of the walk; any other code is a failed read and goes
    // back before `rows` is touched.
    if (walk != data::ErrorCode::RecordNotAvailable)
        return walk;
    std::vector<PhaseTransactionRow> built;
    for (const data::GLTRANS::Record& line : kept) {
        const std::string lineOrder = clip(line.ChangeOrder.str());
        // A change order's row lists its own lines; the base contract's its lines of no change
        // order, and those of the change orders too while they are kept in the base costs.
        const bool listed = !rowOrder.empty() ? lineOrder == rowOrder : lineOrder.empty() || internalInBase;
        if (!listed)
            continue;
        PhaseTransactionRow shown;
        shown.journal = jobJournalString(line.JournalID.str(), Decimal(line.JournalNo), Decimal(line.LineNo));
        shown.date = line.TransDate;
        shown.description = phaseTransactionDescription(
            line.JournalID.str(), line.Description.str(),
            {phaseTransactionsWho(session, line), phaseTransactionsInvoice(session, line),
             phaseTransactionsItemName(session, line)});
        // Anything other than "D" counts as a credit: quantity 12.5 and amount 100 are shown as
        // -12.50 and -100. Only the quantity is rounded.
        const bool debit = clip(line.CreditDebit.str()) == "D";
        const Decimal quantity = Decimal(line.SubsidiaryQuantity).roundedTo(2);
        shown.quantity = debit ? quantity : -quantity;
        shown.amount = debit ? Decimal(line.Amount) : -Decimal(line.Amount);
        shown.unit = clip(line.SubsidiaryUnit.str());
        built.push_back(std::move(shown));
    }
    rows = std::move(built);
    return 0;
}

std::string phaseRecordCountText(std::size_t count)
{
    // Zero takes the plural, "0 Records".
    return std::to_string(count) + (count == 1 ? " Record" : " Records");
}

} // namespace corlane::cormisc
