/*
 * Reads the ledger lines of one account and turns each into a row for the statement window. The
 * lines are first copied out of the view; after it is closed, each one's description is put
 * together from the vendor, customer, invoice or employee it names. Those lookups go through the
 * session's shared record buffers: a key is set in the buffer and the fetch uses that same buffer,
 * so a record held there before is lost.
 */
#include "cormisc/overview/statements/StatementTransactions.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/overview/accounting/TransactionViewer.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace statement_transactions_detail {

// The caller sets the key field in the session's record first. A table that can't be opened and a
// record that can't be fetched both give false, and the description then goes without that part.
template <class T>
bool fetchedForStatement(data::Session& session, int key)
{
    data::Table<T>& table = session.access<T>();
    return (table.manager().isOpen() || table.tryOpen() == 0) && table.tryFetch(key) == 0;
}

std::string documentText(const std::string& label, const std::string& number, const std::string& unnumbered)
{
    return clip(number).empty() ? " (" + unnumbered + ")" : " (" + label + clip(number) + ")";
}

std::string sourceText(data::Session& session, const data::GLTRANS::Record& line)
{
    const std::string journal = upper(clip(line.JournalID.str()));
    std::string text;
    // Vendor 57, Northern Supply Co, with invoice 1042 and a line described as Freight gives "(57)
    // Northern Supp (Inv#1042) - Freight". An id of 0 skips its lookup.
    if (journal == "A/P") {
        session.rec<data::APVENDOR>().VendorID = line.VendorID;
        if (line.VendorID != 0 && fetchedForStatement<data::APVENDOR>(session, data::APVENDOR::KeyVendorID))
            text = "(" + std::to_string(line.VendorID) + ") " + sub(session.rec<data::APVENDOR>().VendorName.str(), 1, 13);
        session.rec<data::APINV>().InvoiceID = static_cast<std::uint32_t>(line.APInvoiceID);
        if (line.APInvoiceID != 0 && fetchedForStatement<data::APINV>(session, data::APINV::KeyInvoiceID))
            text += documentText("Inv#", session.rec<data::APINV>().InvoiceNo.str(), "Unnumbered Invoice");
    } else if (journal == "A/R" || journal == "S/J" || journal == "C/R") {
        session.rec<data::ARCUST>().CUSTOMERID = static_cast<std::uint32_t>(line.CustomerID);
        if (line.CustomerID != 0 && fetchedForStatement<data::ARCUST>(session, data::ARCUST::KeyCustomerID))
            text = "(" + std::to_string(line.CustomerID) + ") " + sub(session.rec<data::ARCUST>().CustomerName.str(), 1, 13);
        session.rec<data::ARINV>().InvoiceID = static_cast<std::uint32_t>(line.ARInvoiceID);
        if (line.ARInvoiceID != 0 && fetchedForStatement<data::ARINV>(session, data::ARINV::KeyInvoiceID))
            text += documentText("Bill#", session.rec<data::ARINV>().InvoiceNo.str(), "Unnumbered Billing");
    } else if (journal == "P/R" && line.EmployeeID != 0 &&
               !payrollLineMasked(session, static_cast<std::uint32_t>(line.EmployeeID))) {
        // A masked line does not get here: it shows neither employee number nor name, only its own
        // description.
        session.rec<data::PREMP>().EmployeeID = static_cast<std::uint32_t>(line.EmployeeID);
        if (fetchedForStatement<data::PREMP>(session, data::PREMP::KeyEmployeeID))
            text = "(" + std::to_string(line.EmployeeID) + ") " + clip(session.rec<data::PREMP>().LastName.str()) + " " +
                   sub(session.rec<data::PREMP>().FirstName.str(), 1, 1);
    }
    const std::string own = clip(line.Description.str());
    if (!own.empty())
        text = text.empty() ? own : clip(text) + " - " + own;
    // The source stands first, so a long text loses the end of the line's own description.
    return clip(sub(text, 1, 60));
}

} // namespace statement_transactions_detail

int loadStatementTransactions(data::Session& session, const StatementTransactionRequest& request,
                              std::vector<StatementTransaction>& rows)
{
    using namespace data::filter;
    rows.clear();
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    data::View view(session, GLTRANS);
    view.setOrder(data::GLTRANS::KeyAccountFP);
    data::Predicate filter = field(GLTRANS, "AccountNumber") == request.account;
    // Both ends of the year-to-date range count: a year starting at period 13 with period 17
    // selected gives 13 to 17. All adds no condition beyond the account.
    if (request.filter == StatementTransactionFilter::SelectedPeriod)
        filter = filter && field(GLTRANS, "FiscalPeriod") == static_cast<long long>(request.selectedPeriod);
    else if (request.filter == StatementTransactionFilter::YearToDate)
        filter = filter && field(GLTRANS, "FiscalPeriod") >= static_cast<long long>(request.yearStart) &&
                 field(GLTRANS, "FiscalPeriod") <= static_cast<long long>(request.selectedPeriod);
    view.setFilter(filter);
    std::vector<data::GLTRANS::Record> lines;
    // This refers to the session's buffer, which the view refills for each row, so push_back has
    // to copy it.
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        lines.push_back(line);
    view.close();
    // Running out of rows is the normal end of the loop. Another code goes back to the caller with
    // rows left empty.
    if (code != data::ErrorCode::RecordNotAvailable && code != 0)
        return code;
    for (const data::GLTRANS::Record& read : lines) {
        // Only "C" puts the amount under credit; any other mark puts it under debit.
        StatementTransaction row;
        row.recordId = read.RecordID;
        row.date = read.TransDate;
        row.periodLabel = corlane::clip(read.FiscalPeriodLabel.str());
        row.journalNo = read.JournalNo.toInt();
        (corlane::upper(read.CreditDebit.str()) == "C" ? row.credit : row.debit) = read.Amount;
        row.description = statement_transactions_detail::sourceText(session, read);
        rows.push_back(std::move(row));
    }
    return 0;
}

std::string statementRecordCountText(std::size_t count)
{
    // The picture is 13 places wide, so the number is moved to the left and the blanks behind it
    // dropped.
    const std::string number = clip(left(format(Decimal(static_cast<long long>(count)), "@n13"), 13));
    return number + (count == 1 ? " Record" : " Records");
}

} // namespace corlane::cormisc
