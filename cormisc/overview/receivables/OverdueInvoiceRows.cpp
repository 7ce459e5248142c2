/*
 * Serves the view of one receivable period, chosen by an index: 0 for current, 1 to 5 for the
 * aging buckets, and two further values for month and year to date. The same index decides which
 * customer flag counts, which texts and company total the view shows, and how an invoice's open
 * amount is figured. It therefore has to be the same in all these calls, or rows and totals will
 * describe different periods.
 */
#include "cormisc/overview/receivables/OverdueInvoiceRows.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

// A flag counts only when it is exactly 1, and an index outside the known ones flags no customer.
bool customerFlaggedForPeriod(const data::ARCUST::Record& customer, int index)
{
    switch (index) {
    case 0:
        return customer.Aging0 == 1;
    case 1:
        return customer.Aging1 == 1;
    case 2:
        return customer.Aging2 == 1;
    case 3:
        return customer.Aging3 == 1;
    case 4:
        return customer.Aging4 == 1;
    case 5:
        return customer.Aging5 == 1;
    case MonthToDateIndex:
        return customer.Mtd == 1;
    case YearToDateIndex:
        return customer.YtdFlag == 1;
    default:
        return false;
    }
}

OverdueInvoiceFigures overdueInvoiceFigures(const data::ARINV::Record& invoice, int index)
{
    OverdueInvoiceFigures figures;
    figures.openRetention = receivableOpenRetention(invoice);
    // The to-date views start from the gross and take off only the two retention fields: a gross
    // of 1000.00 with 50.00 reconciled and 30.00 applied by billings shows 920.00. The other
    // periods use the shared open-amount rule.
    if (index == MonthToDateIndex || index == YearToDateIndex)
        figures.openAmount =
            receivableGross(invoice) - (invoice.RetentionReconciled + invoice.RetentionBillingsApplied);
    else
        figures.openAmount = receivableOpenAmount(invoice);
    return figures;
}

// Fields not set for an index keep the defaults of OverduePeriodView; an unknown index gets the
// default view unchanged.
OverduePeriodView overduePeriodView(int index, const OverviewFigures& company)
{
    OverduePeriodView view;
    if (index == 0) {
        view.heading = "  Customer Totals for Current Invoices";
        view.totalAllCustomers = company.ARAgingCurrent;
    } else if (index >= 1 && index <= 5) {
        // Bucket numbers start at 1 and the company's arrays at 0, so index 1 reads element 0 and
        // index 5 element 4.
        view.agingDesc = company.AgingDesc[static_cast<std::size_t>(index - 1)];
        view.totalAllCustomers = company.ARAging[static_cast<std::size_t>(index - 1)];
    } else if (index == MonthToDateIndex || index == YearToDateIndex) {
        const bool month = index == MonthToDateIndex;
        view.heading = month ? "  Customer Totals for Invoices Posted This Period"
                             : "  Customer Totals for Invoices Posted This Year";
        view.title = month ? "Month to Date Billings" : "Year to Date Billings";
        view.agingDescHidden = true;
        view.amountHeader = "Amount";
        view.retentionHeader = "Retention";
        view.totalAllCustomers = month ? company.MTDSales : company.YTDSales;
    }
    return view;
}

// Both outputs are cleared first. A failed read returns its code but leaves the rows and total
// gathered up to then, so the code must be checked before they are taken as complete.
int listOverdueInvoices(data::Session& session, std::uint32_t customerId, const ReceivableSelection& selection,
                        std::vector<PeriodInvoiceRow>& rows, Decimal& total)
{
    rows.clear();
    total = {};
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    invoices.clear();
    invoices.rec().CustomerID = customerId;
    int code = invoices.setPrefix(data::ARINV::KeyCustomerInvoiceNo, 1);
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        // The walk covers all of the customer's invoices; the selection alone decides which belong
        // to the period.
        if (!receivableSelected(invoices.rec(), selection))
            continue;
        // The row holds its own copy of the invoice, as the next read reuses the table's buffer.
        PeriodInvoiceRow row{invoices.rec(), overdueInvoiceFigures(invoices.rec(), selection.index)};
        // Only the open amount is summed; open retention stays a figure of the row.
        total += row.figures.openAmount;
        rows.push_back(row);
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// Customer 42 named "North Yard" with "31-60 Days" reads "Invoices To Customer (42) North Yard
// Overdue 31-60 Days".
std::string overdueInvoicesSendToTitle(std::uint32_t customerId, const std::string& name,
                                       const std::string& agingDesc)
{
    return "Invoices To Customer (" + std::to_string(customerId) + ") " + clip(name) + " Overdue " + agingDesc;
}

} // namespace corlane::cormisc
