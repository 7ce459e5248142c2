#include "cormisc/overview/receivables/CustomerOverviewRows.h"

#include "cordata/ErrorCodes.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

bool customerListedInOverview(const data::ARCUST::Record& customer, bool showAll)
{
    return showAll || customer.Aging0 == 1 || customer.Aging1 == 1 || customer.Aging2 == 1 ||
           customer.Aging3 == 1 || customer.Aging4 == 1 || customer.Aging5 == 1;
}

namespace customer_overview_rows_detail {

// What the figures read of an invoice: the fields of its open amount, open retention and due
// date. Every other field of a row walked holds what a cleared record holds.
constexpr std::array<int, 14> CustomerOverviewInvoiceFields = {
    data::ARINV::F::CustomerID,         data::ARINV::F::Type,          data::ARINV::F::Amount,
    data::ARINV::F::Tax1,               data::ARINV::F::Tax2,          data::ARINV::F::Tax3,
    data::ARINV::F::Tax4,               data::ARINV::F::Tax5,          data::ARINV::F::AmountReconciled,
    data::ARINV::F::DiscountReconciled, data::ARINV::F::Retention,     data::ARINV::F::RetentionReconciled,
    data::ARINV::F::RetentionBillingsApplied, data::ARINV::F::DueDate};

// What they read of a receipt: whether it counts and what it leaves unapplied.
constexpr std::array<int, 7> CustomerOverviewReceiptFields = {
    data::ARRCPT::F::ReceiptNumber, data::ARRCPT::F::CUSTOMERID, data::ARRCPT::F::Amount,
    data::ARRCPT::F::Retention,     data::ARRCPT::F::CreditCardFee, data::ARRCPT::F::MiscReceipt,
    data::ARRCPT::F::VoidID};

// And of a receipt's applications: the amount received and its retention part.
constexpr std::array<int, 3> CustomerOverviewLinkFields = {
    data::ARINVREC::F::ReceiptNumber, data::ARINVREC::F::AmountReceived, data::ARINVREC::F::RetentionReceived};

// What a row of the list shows of its customer, and the flags that list it.
constexpr std::array<int, 11> CustomerOverviewCustomerFields = {
    data::ARCUST::F::CUSTOMERID, data::ARCUST::F::CustomerName, data::ARCUST::F::ATTACHMENTS,
    data::ARCUST::F::Email,      data::ARCUST::F::Contact,      data::ARCUST::F::Aging0,
    data::ARCUST::F::Aging1,     data::ARCUST::F::Aging2,       data::ARCUST::F::Aging3,
    data::ARCUST::F::Aging4,     data::ARCUST::F::Aging5};

int addCustomerInvoices(data::Session& session, std::uint32_t customerId, Date today, const AgingLimits& limits,
                        CustomerOverviewFigures& figures)
{
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    invoices.clear();
    invoices.rec().CustomerID = customerId;
    int code = invoices.setPrefix(data::ARINV::KeyCustomerID, 1);
    if (code == 0)
        code = invoices.narrowWalk(CustomerOverviewInvoiceFields);
    // Every invoice of the customer is read: one statement for a customer's page of invoices.
    if (code == 0)
        code = invoices.readWholePages();
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        const data::ARINV::Record& invoice = invoices.rec();
        // The open amount takes the open retention as it is figured here.
        const Decimal retention = receivableOpenRetention(invoice);
        const Decimal open = receivableOpenAmount(invoice, retention);
        if (open.isZero() && retention.isZero())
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

// The sum over the receipt's applications of the amount received less its retention part.
int addReceiptApplications(data::Session& session, std::int32_t receiptNumber, Decimal& applied)
{
    data::Table<data::ARINVREC>& links = readyTable<data::ARINVREC>(session);
    links.clear();
    links.rec().ReceiptNumber = static_cast<std::uint32_t>(receiptNumber);
    int code = links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1);
    if (code == 0)
        code = links.narrowWalk(CustomerOverviewLinkFields);
    while (code == 0 && (code = links.tryNext()) == 0)
        applied += links.rec().AmountReceived - links.rec().RetentionReceived;
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int subtractUnappliedReceipts(data::Session& session, std::uint32_t customerId, CustomerOverviewFigures& figures)
{
    data::Table<data::ARRCPT>& receipts = readyTable<data::ARRCPT>(session);
    receipts.clear();
    receipts.rec().CUSTOMERID = static_cast<std::int32_t>(customerId);
    int code = receipts.setPrefix(data::ARRCPT::KeyCustomerID, 1);
    if (code == 0)
        code = receipts.narrowWalk(CustomerOverviewReceiptFields);
    while (code == 0 && (code = receipts.tryNext()) == 0) {
        const data::ARRCPT::Record& receipt = receipts.rec();
        if (receipt.MiscReceipt != 0 || receipt.VoidID != 0)
            continue;
        // The applications are another table: the receipt walk keeps its row.
        Decimal applied;
        if (const int failed = addReceiptApplications(session, receipt.ReceiptNumber, applied); failed != 0)
            return failed;
        figures.amountOpen -= receiptUnappliedAmount(receipt, applied);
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
    using namespace customer_overview_rows_detail;
    count = 0;
    // Every customer's invoices and receipts are read as of one moment.
    const data::ReadRun reads(session);
    data::Table<data::ARCUST>& customers = readyTable<data::ARCUST>(session);
    customers.clear();
    int code = customers.setFirst(data::ARCUST::KeyCustomerName);
    if (code == 0)
        code = customers.narrowWalk(CustomerOverviewCustomerFields);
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
