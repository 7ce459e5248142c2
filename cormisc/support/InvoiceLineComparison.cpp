/*
 * Finds AR invoices whose amount differs from the sum of their detail lines, freight and
 * miscellaneous charge, and gathers them in a list shared with the caller. The walk over ARINV is
 * wrapped at both ends: its start empties the list, and the first nonzero code from its next sorts
 * it. The visit answers Leave on each path, so no invoice is handed on for writing.
 */
#include "cormisc/support/InvoiceLineComparison.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/support/RepairWalks.h"

#include <algorithm>
#include <utility>

namespace corlane::cormisc {

namespace {

// An invoice without lines, or whose lines cannot be positioned on, totals 0 and so has to be
// covered by freight and miscellaneous charge alone to pass.
Decimal invoiceLineTotal(data::Session& session, std::uint32_t invoiceId)
{
    Decimal total(0);
    data::Table<data::ARDETAIL>& lines = session.access<data::ARDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = invoiceId;
    if (lines.setPrefix(data::ARDETAIL::KeyInvoiceID, 1) != 0)
        return total;
    while (lines.next() == 0) {
        if (lines.rec().TextFlag == 0)
            total = total + Decimal(lines.rec().Amount);
    }
    return total;
}

// An unknown customer gives an empty name; the invoice is still listed.
std::string comparedCustomerName(data::Session& session, std::uint32_t customerId)
{
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = customerId;
    if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0)
        return {};
    return customers.rec().CustomerName.str();
}

RowVerdict compareInvoiceWithLines(data::Session& session, BadInvoiceRows& rows, const data::ARINV::Record& invoice)
{
    if (invoice.Type != 0)
        return RowVerdict::Leave;
    const Decimal lines = invoiceLineTotal(session, invoice.InvoiceID);
    // The comparison is exact, without a tolerance. With an amount of 110, freight 6, charge 4 and
    // lines of 95, 110 is not 105, and the row shows 100 against 95 with a difference of 5.
    if (Decimal(invoice.Amount) == lines + Decimal(invoice.FREIGHT) + Decimal(invoice.MISCCHARGE))
        return RowVerdict::Leave;
    BadInvoiceRow row;
    row.invoiceId = invoice.InvoiceID;
    row.customerId = invoice.CustomerID;
    row.invoiceAmount = Decimal(invoice.Amount) - Decimal(invoice.FREIGHT) - Decimal(invoice.MISCCHARGE);
    row.compareAmount = lines;
    row.difference = row.invoiceAmount - lines;
    row.customerName = comparedCustomerName(session, invoice.CustomerID);
    row.invoiceDate = invoice.InvoiceDate;
    row.invoiceNo = invoice.InvoiceNo.str();
    rows.push_back(std::move(row));
    return RowVerdict::Leave;
}

} // namespace

RepairDescriptor invoiceLineComparison(std::shared_ptr<BadInvoiceRows> rows)
{
    RepairDescriptor repair;
    repair.title = "22. Compare ARInv to ARDetail";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Proceed With Comparison?";
    repair.confirmation.text = "This program will search for instances |where AR Invoice Line Item totals do not |add "
                               "up to the same number found in the |Total field of the AR Invoice Header record. |If "
                               "any are found, a report will be printed |showing the discrepancies.";
    repair.confirmation.yesIsDefault = true;
    repair.read = {&data::ARINV::def(), &data::ARDETAIL::def(), &data::ARCUST::def()};
    RepairWalk walk = repairWalkInFileOrder<data::ARINV>(
        " Saving ARInv", [rows](data::Session& session, data::ARINV::Record& invoice) {
            return compareInvoiceWithLines(session, *rows, invoice);
        });
    const auto start = walk.start;
    // Without the clearing, a second run on the same list would add its rows to those of the
    // first.
    walk.start = [rows, start](data::Session& session) {
        rows->clear();
        return start(session);
    };
    const auto next = walk.next;
    walk.next = [rows, next](data::Session& session) {
        const int code = next(session);
        // A nonzero code ends the walk, whether at the end of the file or on an error, so the rows
        // found up to then are sorted in both cases.
        if (code != 0)
            std::stable_sort(rows->begin(), rows->end(), [](const BadInvoiceRow& a, const BadInvoiceRow& b) {
                // Invoice numbers are compared as text, so "10" comes before "9". Rows equal in
                // both keys keep their file order, as the sort is stable.
                return a.customerId != b.customerId ? a.customerId < b.customerId : a.invoiceNo < b.invoiceNo;
            });
        return code;
    };
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::None;
    return repair;
}

} // namespace corlane::cormisc
