/*
 * Walks invoices and receipts by job or customer key and gathers them into rows, totals and aging
 * figures, writes one customer flag, and formats short customer texts. The walks share one shape:
 * clear the record, fill the leading key field, set a prefix of one key field, then read until a
 * nonzero code comes back. RecordNotAvailable is the normal end and is turned into 0, so a job or
 * customer without records gives empty results and no error. Results are emptied at the start and
 * filled along the way, so after an error code they may hold only part of the data.
 */
#include "cormisc/overview/receivables/ReceivableViewerFigures.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <span>

namespace corlane::cormisc {

int listJobInvoices(data::Session& session, const std::string& jobId, std::vector<data::ARINV::Record>& rows)
{
    rows.clear();
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    invoices.clear();
    invoices.rec().JobID = jobId;
    int code = invoices.setPrefix(data::ARINV::KeyJobID, 1);
    // A code from setPrefix skips the loop and goes through the same mapping as a code from
    // tryNext. The rows are copied out because the next read refills the record.
    while (code == 0 && (code = invoices.tryNext()) == 0)
        rows.push_back(invoices.rec());
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int computeJobInvoiceTotals(data::Session& session, const std::string& jobId, JobInvoiceTotals& totals)
{
    totals = {};
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    invoices.clear();
    invoices.rec().JobID = jobId;
    int code = invoices.setPrefix(data::ARINV::KeyJobID, 1);
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        const data::ARINV::Record& invoice = invoices.rec();
        ++totals.count;
        totals.originalAmount += invoice.Amount;
        totals.originalRetention += invoice.Retention;
        // Retention is not taken off here: a gross of 1000 with 300 reconciled and 20 of discount
        // adds 680, even if 100 of it is retention. That 100 shows up in openRetention as well, so
        // the two totals overlap and must not be added together.
        totals.openAmount += receivableGross(invoice) - (invoice.AmountReconciled + invoice.DiscountReconciled);
        totals.openRetention += receivableOpenRetention(invoice);
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

namespace receivable_viewer_figures_detail {

// Due after today: current; otherwise the first period whose limit the due date is within.
int customerViewerPeriod(Date dueDate, Date today, const AgingLimits& limits)
{
    if (dueDate > today)
        return 0;
    // The limits are tried in order and the boundary day belongs to the nearer period, so they
    // have to ascend. With limits of 30 and 60 and today as day 100, a due date of day 70 gives
    // period 1 and day 69 gives period 2.
    for (int period = 1; period < 5; ++period)
        if (static_cast<long>(dueDate) >= static_cast<long>(today) - limits[static_cast<std::size_t>(period - 1)])
            return period;
    // Older than the fourth limit. The loop stops at period 4, so a fifth limit would not be read.
    return 5;
}

} // namespace receivable_viewer_figures_detail

int computeCustomerViewerFigures(data::Session& session, std::uint32_t customerId, Date today,
                                 const AgingLimits& limits, CustomerViewerFigures& figures)
{
    figures = {};
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    invoices.clear();
    invoices.rec().CustomerID = customerId;
    int code = invoices.setPrefix(data::ARINV::KeyCustomerID, 1);
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        const data::ARINV::Record& invoice = invoices.rec();
        // Skips more than paid invoices: a credit of -50 with nothing reconciled is not greater
        // than 0 and is left out too.
        if (!(invoice.Amount > invoice.AmountReconciled))
            continue;
        const Decimal open = receivableOpenAmount(invoice);
        figures.totalOpen += open;
        const int period = receivable_viewer_figures_detail::customerViewerPeriod(invoice.DueDate, today, limits);
        if (period == 0)
            figures.currentOpen += open;
        else
            figures.aging[static_cast<std::size_t>(period - 1)] += open;
    }
    // The loop ends only on a nonzero code, so anything but the normal end is a failed read.
    // Returning here keeps the receipts from being set against incomplete invoice figures.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;

    data::Table<data::ARRCPT>& receipts = readyTable<data::ARRCPT>(session);
    receipts.clear();
    receipts.rec().CUSTOMERID = static_cast<std::int32_t>(customerId);
    code = receipts.setPrefix(data::ARRCPT::KeyCustomerID, 1);
    while (code == 0 && (code = receipts.tryNext()) == 0) {
        if (receipts.rec().MiscReceipt != 0)
            continue;
        // Copied, so the values handed to the helper do not depend on the table's current record
        // while it reads through the same session.
        const data::ARRCPT::Record receipt = receipts.rec();
        Decimal unapplied;
        if (const int failed = readReceiptUnappliedAmount(session, receipt, unapplied); failed != 0)
            return failed;
        // Current may go below zero. With 500 current, 300 in the first period and 200 unapplied,
        // the total stays 800 while current becomes 300; current, aging and unreconciled receipts
        // together make up the total again.
        figures.currentOpen -= unapplied;
        figures.unreconciledReceipts += unapplied;
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The figures above do not look at Posted, so the listed invoices need not add up to totalOpen.
bool customerViewerListsInvoice(const data::ARINV::Record& invoice)
{
    return invoice.Posted != 0 && receivableIsOpen(invoice);
}

int listCustomerViewerInvoices(data::Session& session, std::uint32_t customerId, std::vector<data::ARINV::Record>& rows)
{
    rows.clear();
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    invoices.clear();
    invoices.rec().CustomerID = customerId;
    int code = invoices.setPrefix(data::ARINV::KeyCustomerInvoiceNo, 1);
    while (code == 0 && (code = invoices.tryNext()) == 0)
        if (customerViewerListsInvoice(invoices.rec()))
            rows.push_back(invoices.rec());
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int writeCustomerAttachmentsFlag(data::Session& session, std::uint32_t customerId, std::uint8_t attachments)
{
    data::Table<data::ARCUST>& customers = readyTable<data::ARCUST>(session);
    data::Transaction transaction(session);
    // The transaction starts before the fetch, so the comparison and the update work on a record
    // read inside it. The returns before commit leave it uncommitted.
    if (const int code = transaction.begin(5, {&data::ARCUST::def()}); code != 0)
        return code;
    customers.clear();
    customers.rec().CUSTOMERID = customerId;
    if (const int code = customers.tryFetch(data::ARCUST::KeyCustomerID); code != 0)
        return code;
    if (customers.rec().ATTACHMENTS == attachments)
        return 0;
    customers.rec().ATTACHMENTS = attachments;
    const int field = data::ARCUST::F::ATTACHMENTS;
    if (const int code = customers.tryUpdateFields(std::span<const int>(&field, 1)); code != 0)
        return code;
    return transaction.commit();
}

std::string cityStateZipLine(const std::string& city, const std::string& state, const std::string& zip, int width)
{
    const std::string clippedCity = clip(city);
    std::string line;
    if (!clippedCity.empty()) {
        line = clippedCity + ", " + state + "  " + zip;
    } else {
        line = state + "  " + zip;
        const std::size_t first = line.find_first_not_of(' ');
        // A blank padded state would leave leading blanks, so they are dropped. With state and ZIP
        // both blank there is nothing to find, and substr from npos would throw, hence the
        // separate case.
        line = first == std::string::npos ? std::string() : line.substr(first);
    }
    // The cut falls on the finished line, so a long city pushes out the rest: at width 30, a city
    // of 28 characters leaves room for the comma and blank but not for the state.
    return clip(sub(line, 1, width));
}

std::string customerCityLine(const data::ARCUST::Record& customer, int width)
{
    return cityStateZipLine(customer.City.str(), customer.State.padded(), customer.Zip.padded(), width);
}

std::string customerCaptionText(const data::ARCUST::Record& customer)
{
    // The prefix counts towards the 50: "Customer 12 - " takes 14 characters and leaves 36 for the
    // name.
    return clip(sub("Customer " + std::to_string(customer.CUSTOMERID) + " - " + clip(customer.CustomerName.str()), 1, 50));
}

std::string customerTypeDescription(const data::ARCUST::Record& customer)
{
    return customer.BalanceType.str() == "O" ? "Open Item" : "Balance Forward";
}

} // namespace corlane::cormisc
