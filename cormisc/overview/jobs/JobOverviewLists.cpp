/*
 * Reads a job's rows from the session's tables and turns them into display rows with totals. The
 * job loaders first copy the matching records out through one shared filtered read, then look up
 * names and notes per row, because those lookups use other tables of the same session. Each loader
 * builds its rows and sums in locals and hands them to the caller only after the main read has
 * succeeded. The journal lines of a cost line go another way: they are walked by key prefix and
 * turned into rows during the walk, with the names kept for the length of the list.
 */
#include "cormisc/overview/jobs/JobOverviewLists.h"

#include "cordata/ErrorCodes.h"
#include "cordata/ReadRun.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace {

// A journal's or line's number rounded to a whole number, added to `text`. A number without
// places that 64 bits hold is its own digits, as the decimal's text writes them.
void jobListsAddWholeNumber(std::string& text, const Decimal& number)
{
    // The mantissa is the number's own value only when it has no decimal places; with places it
    // also carries the fraction digits, so such a number must take the rounding path below. The
    // range test comes before the cast, which would otherwise drop high bits.
    const Int128 mantissa = number.mantissa();
    if (number.places() == 0 && mantissa >= Int128(std::numeric_limits<std::int64_t>::min()) &&
        mantissa <= Int128(std::numeric_limits<std::int64_t>::max())) {
        // The longest 64-bit text, the minimum with its minus sign, has 20 characters, so the
        // conversion always fits and its error code needs no check.
        std::array<char, 24> digits{};
        const std::to_chars_result written =
            std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::int64_t>(mantissa));
        text.append(digits.data(), written.ptr);
        return;
    }
    text += number.roundedTo(0).toString();
}

// A journal line as the lists name it, "A/P 1052-3", added to `text`: a list writes one into
// each of its rows.
void jobListsAddJournal(std::string& text, std::string_view journalId, const Decimal& journalNo,
                        const Decimal& lineNo)
{
    // An id padded to "AP  " has its last non-blank at index 1 and keeps two characters. An id of
    // blanks alone adds nothing, and the text then begins with the separating blank.
    const std::size_t last = journalId.find_last_not_of(' ');
    text.append(journalId.substr(0, last == std::string_view::npos ? 0 : last + 1));
    text += ' ';
    jobListsAddWholeNumber(text, journalNo);
    text += '-';
    jobListsAddWholeNumber(text, lineNo);
}

// A walk ends with a non-zero code even when all went well. This turns the code for "no more
// records" into 0 and passes every other code on, so a job without rows is an empty list and not
// an error.
int jobListsEnd(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The filter compares this with the upper-cased job field, so case and trailing blanks in the
// caller's id do not matter. Both sides have to stay upper-cased for the match to work.
std::string jobListsJobKey(std::string_view jobId)
{
    return upper(corlane::clip(std::string(jobId)));
}

// Id 0 means no vendor and costs no read. A vendor that cannot be read also gives an empty name,
// so a missing vendor never stops a list. The lookup overwrites the vendor table's record buffer.
std::string jobListsVendorName(data::Session& session, std::int64_t vendorId)
{
    if (vendorId == 0)
        return {};
    data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(vendorId);
    return vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0 ? corlane::clip(vendors.rec().VendorName.str()) : std::string();
}

// The name is cut to 50 characters before its trailing blanks go, so a cut that lands after a
// blank leaves none behind. Unlike the vendor lookup, id 0 is looked up as any other id; a failed
// read gives an empty name.
std::string jobListsCustomerName(data::Session& session, std::int64_t customerId)
{
    data::Table<data::ARCUST>& customers = readyTable<data::ARCUST>(session);
    customers.clear();
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(customerId);
    return customers.tryFetch(data::ARCUST::KeyCustomerID) == 0 ? corlane::clip(sub(customers.rec().CustomerName.str(), 1, 50))
                                                               : std::string();
}

// The records of `Table` whose `jobField` names the job, in `order`, narrowed further by
// `narrow` where it is given; the records are copied out before the caller reads other tables.
template <class Table>
int readJobRecords(data::Session& session, std::string_view jobId, int order, const char* jobField,
                   std::vector<typename Table::Record>& found, const data::Predicate* narrow = nullptr)
{
    using namespace data::filter;
    readyTable<Table>(session);
    const data::TableDef& def = Table::def();
    data::View view(session, def);
    view.setOrder(order);
    // The job condition is always part of the filter; `narrow` can only take records away from the
    // job's own.
    data::Predicate filter = upper(field(def, jobField)) == jobListsJobKey(jobId);
    if (narrow != nullptr)
        filter = filter && *narrow;
    view.setFilter(filter);
    // This refers to the session's buffer, which each step of the view fills anew. The push below
    // therefore has to copy the record; keeping a reference would leave every entry showing the
    // last one read.
    const typename Table::Record& record = session.rec<Table>();
    int code = view.open();
    // A failed open skips the loop, and the first non-zero code ends it. After an error `found`
    // may already hold some records, so callers must look at the returned code before using it.
    while (code == 0 && (code = view.next()) == 0)
        found.push_back(record);
    view.close();
    return jobListsEnd(code);
}

// The job's cost lines in cost code order, each handed to `take`.
template <class Take>
int walkJobCostLines(data::Session& session, std::string_view jobId, Take take)
{
    // All lines are read before the first is handed over, so `take` may read other tables without
    // disturbing the walk, and it is not called at all when the read fails.
    std::vector<data::JCCOST::Record> read;
    if (const int code = readJobRecords<data::JCCOST>(session, jobId, data::JCCOST::KeyJobCodeType, "JobID", read);
        code != 0)
        return code;
    for (const data::JCCOST::Record& each : read)
        take(each);
    return 0;
}

// Whether an invoice row is listed: always, or with `openOnly` while it has an open amount or
// open retention.
template <class Row>
bool jobListsInvoiceListed(bool openOnly, const Row& row)
{
    // The test is for non-zero, not for above zero: an overpaid invoice with -25.00 open stays
    // listed, as does one with nothing open but 50.00 of retention.
    return !openOnly || row.open != Decimal() || row.openRetention != Decimal();
}

// A listed invoice row joins the list and its open totals.
template <class Row>
void jobListsAddInvoice(Row row, std::vector<Row>& read, JobOpenTotals& sums)
{
    // The sums are taken before the row is moved into the list. Since only listed rows come
    // through here, the totals always match what the list shows.
    sums.open += row.open;
    sums.openRetention += row.openRetention;
    read.push_back(std::move(row));
}

} // namespace

int loadJobCostLines(data::Session& session, std::string_view jobId, const JobCalculation& calculation,
                     bool remainingFromProjected, std::vector<JobCostLineRow>& rows)
{
    // The map holds addresses of the calculation's entries, so those must stay in place until the
    // walk below is done. Should two entries name the same cost line, the first is kept, because
    // emplace does not replace.
    std::map<std::string, const data::JobCostCalcEntry*> byLine;
    for (const data::JobCostCalcEntry& entry : calculation.entries())
        byLine.emplace(corlane::clip(entry.costLineId.str()), &entry);
    std::vector<JobCostLineRow> read;
    const int code = walkJobCostLines(session, jobId, [&](const data::JCCOST::Record& line) {
        JobCostLineRow row;
        row.recordId = corlane::clip(line.RecordID.str());
        row.entryMask = corlane::clip(line.EntryMask.str());
        row.description = corlane::clip(line.Description.str());
        row.originalBudget = Decimal(line.OriginalBudget);
        row.currentBudget = Decimal(line.CurrentBudget);
        row.budgetChangeOrders = row.currentBudget - row.originalBudget;
        row.costToDate = Decimal(line.CostToDate);
        row.inactive = line.Inactive == 1;
        // An empty cost type has no first character to take, so it becomes a blank.
        row.costType = line.CostType.str().empty() ? ' ' : line.CostType.str()[0];
        // A line without a calculated entry keeps 0 for percent complete, variance and projected
        // cost. The remaining cost below must come after this step, as it may depend on the
        // projected cost.
        const auto found = byLine.find(row.recordId);
        if (found != byLine.end()) {
            row.percentComplete = Decimal::fromDouble(found->second->percentComplete, 1);
            row.variance = Decimal(found->second->currentVariance);
            row.projectedCost = Decimal(found->second->projectedCost);
        }
        // With a budget of 1000, cost of 400 and projection of 1200, the remaining cost is 600
        // from the budget or 800 from the projection. Without a projection above 0 the second way
        // gives the full 1000, cost not deducted.
        if (!remainingFromProjected)
            row.costRemaining = row.currentBudget - row.costToDate;
        else
            row.costRemaining = row.projectedCost > Decimal() ? row.projectedCost - row.costToDate : row.currentBudget;
        row.vendorName = jobListsVendorName(session, line.VendorNo);
        read.push_back(std::move(row));
    });
    if (code != 0)
        return code;
    // The caller's list is replaced only here, after the error check, so a failed read leaves the
    // earlier rows standing.
    rows = std::move(read);
    return 0;
}

int loadJobSubcontracts(data::Session& session, std::string_view jobId, std::vector<JobSubcontractRow>& rows,
                        JobSubcontractTotals& totals)
{
    std::vector<JobSubcontractRow> read;
    JobSubcontractTotals sums;
    const int code = walkJobCostLines(session, jobId, [&](const data::JCCOST::Record& line) {
        // Other cost types leave before the vendor is looked up and before the sums, so the totals
        // cover subcontract lines alone. The comparison is exact: a lower-case "s" does not count.
        if (corlane::clip(line.CostType.str()) != "S")
            return;
        JobSubcontractRow row;
        row.primaryRecordId = line.PrimaryRecordID;
        row.entryMask = corlane::clip(line.EntryMask.str());
        row.description = corlane::clip(line.Description.str());
        row.vendorId = line.VendorNo;
        row.vendorName = jobListsVendorName(session, line.VendorNo);
        row.originalContract = Decimal(line.OriginalContract);
        row.changes = Decimal(line.ChangeOrders);
        // The current contract is the line's stored current budget; it is not computed from the
        // original contract and the changes shown beside it.
        row.currentContract = Decimal(line.CurrentBudget);
        row.costToDate = Decimal(line.CostToDate);
        sums.currentContract += row.currentContract;
        sums.costToDate += row.costToDate;
        read.push_back(std::move(row));
    });
    if (code != 0)
        return code;
    rows = std::move(read);
    totals = sums;
    return 0;
}

int loadJobApInvoices(data::Session& session, std::string_view jobId, bool openOnly,
                      std::vector<JobApInvoiceRow>& rows, JobOpenTotals& totals)
{
    std::vector<data::APINV::Record> found;
    // The read is in invoice id order, which is the final order of an open-only list and decides
    // between equal vendor names in the full one.
    if (const int code = readJobRecords<data::APINV>(session, jobId, data::APINV::KeyInvoiceID, "JobID", found);
        code != 0)
        return code;
    std::vector<JobApInvoiceRow> read;
    JobOpenTotals sums;
    for (const data::APINV::Record& each : found) {
        JobApInvoiceRow row;
        row.invoiceId = each.InvoiceID;
        row.vendorId = each.VendorID;
        row.invoiceNo = corlane::clip(sub(each.InvoiceNo.str(), 1, 30));
        row.invoiceDate = each.INVOICEDATE;
        row.dueDate = each.DueDate;
        row.amount = Decimal(each.ApprovedAmount);
        // With 1000 approved, 600 paid, 20 discount and 100 retention billings applied, 280 stays
        // open. If the retention is 150, the open retention below is 150 - 100 = 50.
        row.open = Decimal(each.ApprovedAmount) - Decimal(each.Payments) - Decimal(each.DiscountTaken) -
                   Decimal(each.RetentionBillingsApplied);
        row.retention = Decimal(each.Retention);
        row.openRetention = Decimal(each.Retention) - Decimal(each.RetentionBillingsApplied);
        // Unlisted invoices are dropped before the vendor and notes are read, which saves those
        // lookups. The test needs both open amounts, so it cannot move further up.
        if (!jobListsInvoiceListed(openOnly, row))
            continue;
        row.vendorName = jobListsVendorName(session, each.VendorID);
        row.notes = jobOwnerNotesText(session, "APInv", each.InvoiceID);
        jobListsAddInvoice(std::move(row), read, sums);
    }
    // The stable sort keeps the invoices of one vendor in the id order they were read in. Vendors
    // without a name compare as empty text and come first.
    if (!openOnly)
        std::stable_sort(read.begin(), read.end(),
                         [](const JobApInvoiceRow& a, const JobApInvoiceRow& b) { return a.vendorName < b.vendorName; });
    rows = std::move(read);
    totals = sums;
    return 0;
}

namespace {

// What the order's lines reconciled; a failed read of the lines counts nothing.
Decimal jobListsOrderReconciled(data::Session& session, std::uint32_t poId)
{
    data::Table<data::PODETAIL>& lines = readyTable<data::PODETAIL>(session);
    lines.clear();
    // The order's id goes into the cleared buffer as the first part of the key, and the prefix of
    // one part then holds the walk to this order's lines.
    lines.rec().POID = static_cast<std::int32_t>(poId);
    Decimal reconciled;
    if (lines.setPrefix(data::PODETAIL::KeyPOID, 1) != 0)
        return reconciled;
    while (lines.tryNext() == 0)
        reconciled += Decimal(lines.rec().AmountReconciled);
    return reconciled;
}

} // namespace

int loadJobPurchaseOrders(data::Session& session, std::string_view jobId, bool openOnly,
                          std::vector<JobPurchaseOrderRow>& rows, Decimal& openTotal)
{
    using namespace data::filter;
    // State 2 stands for fully reconciled, so states 0 and 1 pass. The condition rests on a single
    // stored field and can go into the read itself, whereas the invoice lists must first work out
    // their open amounts.
    const data::Predicate notFullyReconciled = field(data::POMASTER::def(), "Reconciled") < std::int64_t(2);
    std::vector<data::POMASTER::Record> found;
    // An order belongs to the job through its default job field; the jobs of its separate lines
    // are not looked at.
    if (const int code = readJobRecords<data::POMASTER>(session, jobId, data::POMASTER::KeyPOID, "DefaultJob", found,
                                                        openOnly ? &notFullyReconciled : nullptr);
        code != 0)
        return code;
    std::vector<JobPurchaseOrderRow> read;
    Decimal open;
    for (const data::POMASTER::Record& each : found) {
        JobPurchaseOrderRow row;
        row.poId = each.POID;
        // The stored state and the icon number differ: state 1, partly reconciled, gives icon 3,
        // state 2 gives icon 2, and anything else gives icon 1.
        row.icon = each.Reconciled == 1 ? 3 : each.Reconciled == 2 ? 2 : 1;
        row.vendorId = each.VENDORID;
        row.vendorName = jobListsVendorName(session, each.VENDORID);
        row.poNumber = corlane::clip(each.PONumber.str());
        row.issueDate = each.IssueDate;
        row.amount = Decimal(each.POAmount);
        row.reconciled = jobListsOrderReconciled(session, each.POID);
        // The stored state outranks the sum of the lines. For an order of 500 with 480 reconciled,
        // state 1 leaves 20 open, but state 2 leaves 0.
        row.open = each.Reconciled == 2 ? Decimal() : row.amount - row.reconciled;
        row.notes = jobOwnerNotesText(session, "POMaster", each.POID);
        open += row.open;
        read.push_back(std::move(row));
    }
    if (!openOnly)
        std::stable_sort(read.begin(), read.end(), [](const JobPurchaseOrderRow& a, const JobPurchaseOrderRow& b) {
            // Orders of the same vendor follow by number, compared as text, so "10" comes before
            // "9".
            return a.vendorName != b.vendorName ? a.vendorName < b.vendorName : a.poNumber < b.poNumber;
        });
    rows = std::move(read);
    openTotal = open;
    return 0;
}

int loadJobArInvoices(data::Session& session, std::string_view jobId, bool openOnly,
                      std::vector<JobArInvoiceRow>& rows, JobOpenTotals& totals)
{
    std::vector<data::ARINV::Record> found;
    if (const int code = readJobRecords<data::ARINV>(session, jobId, data::ARINV::KeyJobID, "JobID", found); code != 0)
        return code;
    std::vector<JobArInvoiceRow> read;
    JobOpenTotals sums;
    for (const data::ARINV::Record& each : found) {
        JobArInvoiceRow row;
        row.invoiceId = each.InvoiceID;
        row.customerId = each.CustomerID;
        row.invoiceNo = corlane::clip(each.InvoiceNo.str());
        row.invoiceDate = each.InvoiceDate;
        row.dueDate = each.DueDate;
        // Take an amount of 1000 with 400 reconciled and no discount, a retention of 100 with 30
        // reconciled, and 20 applied. The invoice amount is 980, open 600, retention 80, open
        // retention 50, and the amount due 600 - 50 = 550.
        const Decimal amount(each.Amount);
        const Decimal retention(each.Retention);
        const Decimal applied(each.RetentionBillingsApplied);
        row.invoiceAmount = amount - applied;
        row.open = amount - Decimal(each.AmountReconciled) - Decimal(each.DiscountReconciled);
        row.retention = retention - applied;
        row.openRetention = retention - Decimal(each.RetentionReconciled) - applied;
        row.amountDue = row.open - row.openRetention;
        if (!jobListsInvoiceListed(openOnly, row))
            continue;
        row.customerName = jobListsCustomerName(session, each.CustomerID);
        row.notes = jobOwnerNotesText(session, "ARInv", each.InvoiceID);
        jobListsAddInvoice(std::move(row), read, sums);
    }
    // The full list is ordered by invoice number as text, with equal numbers kept in the order
    // read. The open-only list stays in the order of the job key.
    if (!openOnly)
        std::stable_sort(read.begin(), read.end(),
                         [](const JobArInvoiceRow& a, const JobArInvoiceRow& b) { return a.invoiceNo < b.invoiceNo; });
    rows = std::move(read);
    totals = sums;
    return 0;
}

// The job's applications are read first and gathered into one row per receipt. The first
// application of a receipt looks up the receipt and its customer; later ones only add their
// amounts to that row.
int loadJobReceipts(data::Session& session, std::string_view jobId, std::vector<JobReceiptRow>& rows,
                    JobReceiptTotals& totals)
{
    std::vector<data::ARINVREC::Record> found;
    if (const int code = readJobRecords<data::ARINVREC>(session, jobId, data::ARINVREC::KeyJobID, "JobID", found);
        code != 0)
        return code;
    std::vector<JobReceiptRow> read;
    JobReceiptTotals sums;
    data::Table<data::ARRCPT>& receipts = readyTable<data::ARRCPT>(session);
    for (const data::ARINVREC::Record& each : found) {
        // The totals are added before the receipt is looked up, so they take in every application
        // of the job, including one whose receipt cannot be read and which therefore has no row.
        sums.amount += Decimal(each.AmountReceived);
        sums.retention += Decimal(each.RetentionReceived);
        // Two applications of 300 and 200 to receipt 77 make one row of 500. The rows are searched
        // from the start for each application, which the unsorted list requires; sorting waits
        // until all are merged.
        const auto same = std::find_if(read.begin(), read.end(), [&](const JobReceiptRow& row) {
            return row.receiptNumber == static_cast<std::int32_t>(each.ReceiptNumber);
        });
        if (same != read.end()) {
            same->amount += Decimal(each.AmountReceived);
            same->retention += Decimal(each.RetentionReceived);
            continue;
        }
        receipts.clear();
        receipts.rec().ReceiptNumber = static_cast<std::int32_t>(each.ReceiptNumber);
        if (receipts.tryFetch(data::ARRCPT::KeyReceiptNumber) != 0)
            continue; // an application without its receipt is not shown
        JobReceiptRow row;
        row.receiptNumber = receipts.rec().ReceiptNumber;
        row.customerId = receipts.rec().CUSTOMERID;
        row.date = receipts.rec().RECEIPTDATE;
        row.checkNumber = corlane::clip(sub(receipts.rec().CheckNumber.str(), 1, 15));
        row.depositRef = corlane::clip(sub(receipts.rec().DepositRef.str(), 1, 15));
        row.customerName = jobListsCustomerName(session, row.customerId);
        row.amount = Decimal(each.AmountReceived);
        row.retention = Decimal(each.RetentionReceived);
        read.push_back(std::move(row));
    }
    // Receipts of the same date keep the order in which their first application was read.
    std::stable_sort(read.begin(), read.end(),
                     [](const JobReceiptRow& a, const JobReceiptRow& b) { return a.date < b.date; });
    rows = std::move(read);
    totals = sums;
    return 0;
}

namespace {

// The names a list of journal lines shows, each read once a list: the lines of one cost line
// mostly name the same few employees, vendors and customers, and every line reads them as of
// the list's one moment.
class JobListsLineNames {
public:
    explicit JobListsLineNames(data::Session& session) : session_(session) {}

    struct Employee {
        // The default counts as executive so that an employee whose record is not found keeps the
        // stricter treatment when the name is shown.
        bool executive = true;
        std::string fullName;
    };
    const Employee& employee(std::int64_t employeeId)
    {
        const auto known = employees_.find(employeeId);
        if (known != employees_.end())
            return known->second;
        data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session_);
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(employeeId);
        // An employee that cannot be read counts as an executive.
        Employee read;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0) {
            read.executive = employees.rec().Executive == 1;
            read.fullName = corlane::clip(employees.rec().FullName.str());
        }
        // A failed read is stored as well, so an unknown id is looked up only once per list. The
        // returned reference stays good while further names are added, since a std::map does not
        // move its entries.
        return employees_.emplace(employeeId, std::move(read)).first->second;
    }
    const std::string& vendor(std::int64_t vendorId)
    {
        const auto known = vendors_.find(vendorId);
        if (known != vendors_.end())
            return known->second;
        return vendors_.emplace(vendorId, jobListsVendorName(session_, vendorId)).first->second;
    }
    const std::string& customer(std::int64_t customerId)
    {
        const auto known = customers_.find(customerId);
        if (known != customers_.end())
            return known->second;
        return customers_.emplace(customerId, jobListsCustomerName(session_, customerId)).first->second;
    }

private:
    // Only a reference is held, so the session must outlive this object. The object itself is
    // meant for one list: names are never refreshed once stored.
    data::Session& session_;
    std::map<std::int64_t, Employee> employees_;
    std::map<std::int64_t, std::string> vendors_;
    std::map<std::int64_t, std::string> customers_;
};

// "(id) " and the name, added to `text`.
void jobListsAddNamed(std::string& text, std::int64_t id, std::string_view name)
{
    text += '(';
    text += std::to_string(id);
    text += ") ";
    text += name;
}

// Who a journal line is about, added to `text`; an employee's name only to a user who may see it.
void jobListsAddWho(data::Session& session, JobListsLineNames& names, const data::GLTRANS::Record& line,
                    std::string& text)
{
    // One party is named per line, tried in the order employee, vendor, customer. A line with none
    // of the three ids adds nothing.
    if (line.EmployeeID != 0) {
        // The line's own description follows the employee: only an employee's line shows it.
        const std::string description = corlane::clip(sub(line.Description.str(), 1, 60));
        const data::USERFILE::Record& user = session.rec<data::USERFILE>();
        const JobListsLineNames::Employee& employee = names.employee(line.EmployeeID);
        // The wage right is needed in every case, and the executive right in addition for an
        // executive. With wages allowed but no executive right, an ordinary employee appears as
        // "(17) Name - text" and an executive as "Employee text".
        if (user.ViewWages != 0 && (user.PRExecutive != 0 || !employee.executive)) {
            jobListsAddNamed(text, line.EmployeeID, employee.fullName);
            text += " - ";
            text += description;
            return;
        }
        text += "Employee ";
        text += description;
        return;
    }
    if (line.VendorID != 0)
        jobListsAddNamed(text, line.VendorID, names.vendor(line.VendorID));
    else if (line.CustomerID != 0)
        jobListsAddNamed(text, line.CustomerID, names.customer(line.CustomerID));
}

// The most characters a row's description shows.
constexpr std::size_t JobTransactionDescriptionCharacters = 100;

// "APInv #1042 - " for an invoice's number, `unnumbered` for an invoice without one, added to
// `text`.
void jobListsAddNumbered(std::string& text, std::string_view number, std::string_view unnumbered,
                         std::string_view numbered)
{
    if (number.empty()) {
        text += unnumbered;
        return;
    }
    text += numbered;
    text += number;
    text += " - ";
}

// The invoice a journal line comes from, added to `text`.
void jobListsAddInvoicePrefix(data::Session& session, const data::GLTRANS::Record& line, std::string& text)
{
    // A line that carries both invoice ids is shown by its AP invoice alone, as this branch
    // returns.
    if (line.APInvoiceID != 0) {
        data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(line.APInvoiceID);
        // The number is a view into the invoice buffer, not a copy, so it has to be written to the
        // text before that table is read again. An invoice that cannot be read is treated like one
        // without a number.
        const std::string_view number =
            invoices.tryFetch(data::APINV::KeyInvoiceID) == 0 ? invoices.rec().InvoiceNo.clip() : std::string_view();
        jobListsAddNumbered(text, number, "AP Invoice - ", "APInv #");
        return;
    }
    if (line.ARInvoiceID != 0) {
        data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(line.ARInvoiceID);
        const std::string_view number =
            invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0 ? invoices.rec().InvoiceNo.clip() : std::string_view();
        jobListsAddNumbered(text, number, "AR Billing - ", "ARInv #");
    }
}

} // namespace

int loadCostLineTransactions(data::Session& session, std::string_view costLineId, std::vector<JobTransactionRow>& rows)
{
    // The fields a row of the list is made of: the walk reads no other column of the wide line.
    using F = data::GLTRANS::F;
    // Each column used in the loop or in the helpers that receive the line must be named here, and
    // the array size kept in step; a column left out is not read by the walk.
    static constexpr std::array<int, 15> Fields = {
        F::RecordID,   F::JournalID,  F::JournalNo,   F::LineNo,      F::TransDate,
        F::Description, F::EmployeeID, F::VendorID,   F::CustomerID,  F::APInvoiceID,
        F::ARInvoiceID, F::CreditDebit, F::Amount,    F::SubsidiaryQuantity, F::SubsidiaryUnit};
    // The lines and the names they show are read as of one moment.
    const data::ReadRun reads(session);
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    lines.clear();
    lines.rec().SubsidiaryCode = costLineId;
    // The key part must be in the buffer before the prefix is set, and the walk is narrowed and
    // paged before its first step. Each step runs only if the one before succeeded, so the first
    // error code reaches the end unchanged.
    int code = lines.setPrefix(data::GLTRANS::KeySubsidiaryCode, 1);
    if (code == 0)
        code = lines.narrowWalk(Fields);
    // The list shows every line of the cost line: a cost line's lines are read by one statement.
    if (code == 0)
        code = lines.readWholePages();
    // Each row is made as the walk reads its line: the names it shows come from other tables,
    // which the walk does not meet.
    const data::GLTRANS::Record& line = lines.rec();
    std::vector<JobTransactionRow> read;
    JobListsLineNames names(session);
    while (code == 0 && (code = lines.tryNext()) == 0) {
        // The row is made in its place in the list, its texts written into it: a row moved in
        // would be copied.
        JobTransactionRow& row = read.emplace_back();
        // The reference into the list is good only until the next row is added, because the vector
        // may then move its storage; each row is finished within its own turn.
        row.recordId = line.RecordID;
        jobListsAddJournal(row.journal, line.JournalID.clip(), line.JournalNo, line.LineNo);
        row.date = line.TransDate;
        // The invoice comes before the party, giving for example "APInv #1042 - (17) Acme". The
        // length limit below applies to the joined text, so a long one loses its end and keeps the
        // invoice number.
        jobListsAddInvoicePrefix(session, line, row.description);
        jobListsAddWho(session, names, line, row.description);
        // A text of at most 100 bytes holds at most 100 characters: only a longer one is cut.
        if (row.description.size() > JobTransactionDescriptionCharacters)
            row.description = sub(row.description, 1, static_cast<int>(JobTransactionDescriptionCharacters));
        // A field's text holds no trailing blanks.
        row.unit = line.SubsidiaryUnit.clip();
        // Only "D" counts as a debit; any other mark is taken as a credit. A credit of 250.00 for
        // 3 units thus shows -250.00 and -3.
        const bool debit = line.CreditDebit.clip() == "D";
        row.amount = debit ? Decimal(line.Amount) : -Decimal(line.Amount);
        // Rounding comes before the sign is turned, so a debit and a credit of the same quantity
        // show the same digits and cancel out.
        const Decimal quantity = Decimal(line.SubsidiaryQuantity).roundedTo(2);
        row.quantity = debit ? quantity : -quantity;
    }
    // The loop can end only with a non-zero code, so the normal end must be turned into 0 here
    // before the rows are handed over.
    if ((code = jobListsEnd(code)) != 0)
        return code;
    rows = std::move(read);
    return 0;
}

std::string jobOwnerNotesText(data::Session& session, std::string_view kind, std::int64_t ownerId)
{
    data::Table<data::NOTES>& notes = readyTable<data::NOTES>(session);
    notes.clear();
    notes.rec().Filename = std::string(kind);
    // The owner's id is kept as text in the notes, so it is converted for the key. The prefix
    // takes both parts, because the same id may occur under another kind of owner.
    notes.rec().EntityID = std::to_string(ownerId);
    std::string text;
    if (notes.setPrefix(data::NOTES::KeyEntityID, 2) != 0)
        return text;
    while (notes.tryNext() == 0) {
        const data::NOTES::Record& note = notes.rec();
        // Each turn trims the text so far, adds four blanks and the next note, and cuts the whole
        // to 250 characters; once it is full, later notes no longer show. A note without a date
        // leaves its date part empty instead of formatting 0.
        text = sub(corlane::clip(text) + "    " + (note.Date == 0 ? std::string() : corlane::clip(format(Decimal(note.Date), "@d2"))) + " - " +
                       corlane::clip(note.Note.str()),
                   1, 250);
    }
    // The first note also gets the four blanks in front, and they are removed only now. They count
    // towards the 250, so at most 246 characters are returned.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string jobJournalString(std::string_view journalId, const Decimal& journalNo, const Decimal& lineNo)
{
    std::string text;
    // The transactions list writes its journal text with the same helper, so both always name a
    // line alike.
    jobListsAddJournal(text, journalId, journalNo, lineNo);
    return text;
}

} // namespace corlane::cormisc
