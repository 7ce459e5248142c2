#include "cormisc/overview/receivables/CustomerOverviewRows.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

bool customerListedInOverview(const data::ARCUST::Record& customer, bool showAll)
{
    return showAll || customer.Aging0 == 1 || customer.Aging1 == 1 || customer.Aging2 == 1 ||
           customer.Aging3 == 1 || customer.Aging4 == 1 || customer.Aging5 == 1;
}

namespace customer_overview_rows_detail {

int addCustomerInvoices(data::Session& session, std::uint32_t customerId, Date today, const AgingLimits& limits,
                        CustomerOverviewFigures& figures)
{
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    invoices.clear();
    invoices.rec().CustomerID = customerId;
    int code = invoices.setPrefix(data::ARINV::KeyCustomerID, 1);
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        const data::ARINV::Record& invoice = invoices.rec();
        const Decimal open = receivableOpenAmount(invoice);
        const Decimal retention = receivableOpenRetention(invoice);
        if (open == Decimal() && retention == Decimal())
            continue;
        figures.amountOpen += open;
        figures.openRetention += retention;
        const int bucket = receivableBucketByCascade(invoice.DueDate, today, limits, 4);
        if (bucket == 0)
            figures.currentOpen += open;
        else
            figures.aging[static_cast<std::size_t>(bucket - 1)] += open;
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int subtractUnappliedReceipts(data::Session& session, std::uint32_t customerId, CustomerOverviewFigures& figures)
{
    data::Table<data::ARRCPT>& receipts = readyTable<data::ARRCPT>(session);
    receipts.clear();
    receipts.rec().CUSTOMERID = static_cast<std::int32_t>(customerId);
    int code = receipts.setPrefix(data::ARRCPT::KeyCustomerID, 1);
    while (code == 0 && (code = receipts.tryNext()) == 0) {
        if (receipts.rec().MiscReceipt != 0 || receipts.rec().VoidID != 0)
            continue;
        const data::ARRCPT::Record receipt = receipts.rec();
        Decimal unapplied;
        if (const int failed = readReceiptUnappliedAmount(session, receipt, unapplied); failed != 0)
            return failed;
        figures.amountOpen -= unapplied;
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace customer_overview_rows_detail

int computeCustomerOverviewFigures(data::Session& session, std::uint32_t customerId, Date today,
                                   const AgingLimits& limits, CustomerOverviewFigures& figures)
{
    using namespace customer_overview_rows_detail;
    figures = {};
    if (const int code = addCustomerInvoices(session, customerId, today, limits, figures); code != 0)
        return code;
    return subtractUnappliedReceipts(session, customerId, figures);
}

std::array<std::string, 5> customerOverviewAgingHeaders(const OverviewFigures& company)
{
    return {"Current", company.AgingDesc[0], company.AgingDesc[1], company.AgingDesc[2],
            std::to_string(company.AgingPeriodDays[2] + 1) + "+ Days"};
}

Decimal customerOverviewLastColumnTotal(const OverviewFigures& company)
{
    return company.ARAging[3] + company.ARAging[4];
}

int listCustomerOverviewRows(data::Session& session, bool showAll, Date today, const AgingLimits& limits,
                             const std::function<void(const CustomerOverviewRow&)>& each, std::int64_t& count)
{
    count = 0;
    data::Table<data::ARCUST>& customers = readyTable<data::ARCUST>(session);
    customers.clear();
    int code = customers.setFirst(data::ARCUST::KeyCustomerName);
    while (code == 0 && (code = customers.tryNext()) == 0) {
        if (!customerListedInOverview(customers.rec(), showAll))
            continue;
        CustomerOverviewRow row;
        row.customerId = customers.rec().CUSTOMERID;
        row.name = clip(customers.rec().CustomerName.str());
        row.attachments = customers.rec().ATTACHMENTS == 1;
        row.email = clip(customers.rec().Email.str());
        row.contact = clip(customers.rec().Contact.str());
        // The figures' reads use other tables; the customer walk keeps its place.
        if (const int failed = computeCustomerOverviewFigures(session, row.customerId, today, limits, row.figures);
            failed != 0)
            return failed;
        ++count;
        if (each)
            each(row);
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace corlane::cormisc
