/*
 * Turns unprinted batch invoices, open receivables, customers with a balance to state and
 * unprinted sales orders into reminder items. Each gather function answers 0 at once when its
 * kinds are switched off, otherwise it walks one table through the context's session and adds to
 * the shared gathering. A nonzero code from the read step ends a walk; 33, the end of the rows, is
 * answered as 0, while another code goes back to the caller with the items added so far left in
 * place. The receivables walk serves three kinds at once and therefore has to reorder its items
 * afterwards.
 */
#include "cormisc/organiser/ReminderSources.h"

#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ORHEADER.h"
#include "runtime/Strings.h"

#include <map>

namespace corlane::cormisc {

using namespace corlane::data;

namespace {

// True when everything but the retention has been paid and some retention is still open. With
// Amount 1000, Retention 100 and AmountReconciled 900, the last test gives 1000 - 100 - 900 = 0
// and the middle one 100 - 0 - 0, so the invoice counts. With AmountReconciled 800, 100 of the
// ordinary amount is still open and it does not. The comparisons are exact, so a remainder of one
// cent decides the answer.
bool retainageOnlyOpen(const ARINV::Record& invoice)
{
    const Decimal retention = invoice.Retention;
    return retention != Decimal(0) &&
           retention - invoice.RetentionReconciled - invoice.RetentionBillingsApplied != Decimal(0) &&
           invoice.Amount - retention - invoice.AmountReconciled == Decimal(0);
}

} // namespace

// Looks the customer up by its id key. An open that fails and an id without a row both give an
// empty name, so callers still build their text, which then ends after the id.
std::string customerNameOf(Session& session, std::int64_t customerId)
{
    auto& customers = session.access<ARCUST>();
    if (customers.open() != 0)
        return {};
    customers.clear();
    // The key field must be filled after the clear and before the fetch, which takes its search
    // value from the record.
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(customerId);
    if (customers.tryFetch(ARCUST::KeyCustomerID) != 0)
        return {};
    return clip(customers.rec().CustomerName);
}

int gatherBatchInvoices(const ReminderContext& context, ReminderGathering& gathering)
{
    if (!context.enabled(RemindARToPrint))
        return 0;
    Session& session = context.session;
    View view(session, ARINVB::def());
    view.setOrder(ARINVB::KeyCustomerID);
    view.setFilter(filter::field(ARINVB::def(), "PrintFlag") == 0);
    if (int code = view.open())
        return code;
    int code = 0;
    while ((code = view.next()) == 0) {
        const ARINVB::Record invoice = session.rec<ARINVB>();
        const std::string number = clip(invoice.InvoiceNo);
        // Invoice number 1001 for customer 42 named Smith reads "Invoice #1001 to (42) Smith"; a
        // blank number leaves out the "#" part.
        std::string text = number.empty() ? std::string("Invoice  to (") : "Invoice #" + number + " to (";
        text += std::to_string(invoice.CustomerID) + ") " + customerNameOf(session, invoice.CustomerID);
        gathering.add({text, invoice.INVOICEDATE, invoice.Amount, RemindARToPrint,
                       static_cast<std::int32_t>(invoice.InvoiceID), {}, {}});
    }
    return endReminderWalk(view, code);
}

namespace {

// The fields kinds 5 to 7 read of an invoice (and the walked key's).
constexpr int ReminderReceivablesFields[] = {ARINV::F::InvoiceID,   ARINV::F::CustomerID,
                                             ARINV::F::InvoiceNo,   ARINV::F::InvoiceDate,
                                             ARINV::F::DueDate,     ARINV::F::AmountReconciled,
                                             ARINV::F::RetentionReconciled, ARINV::F::Retention,
                                             ARINV::F::Amount,      ARINV::F::RetentionBillingsApplied,
                                             ARINV::F::PayStatusFlag};

} // namespace

// The open invoices by the key on their pay status, so that the store reads only those, and
// only the fields the kinds read; their items are then put in the order of the invoice-date key.
int gatherReceivables(const ReminderContext& context, ReminderGathering& gathering)
{
    // The walk is shared, so it is skipped only when all three kinds are off; inside the loop each
    // kind checks its own flag again.
    if (!context.enabled(RemindARAlmostDue) && !context.enabled(RemindAROverdue) && !context.enabled(RemindARRetainage))
        return 0;
    Session& session = context.session;
    auto& invoices = session.access<ARINV>();
    if (int code = invoices.open())
        return code;
    invoices.clear();
    // The status has to be in the record before setPrefix, which limits the walk to rows that
    // match this first part of the key.
    invoices.rec().PayStatusFlag = "O";
    if (int code = invoices.setPrefix(ARINV::KeyPayStatusFlag, 1))
        return code;
    // A field the loop starts to read must also be added to ReminderReceivablesFields, because the
    // walk is narrowed to that list.
    if (int code = invoices.narrowWalk(ReminderReceivablesFields))
        return code;
    const Date today = context.today;
    // Each customer's name is read once, when its first due invoice is met.
    std::map<std::int64_t, std::string> customerNames;
    // Items before this position came from earlier walks and must keep their places when this
    // walk's items are reordered.
    const std::size_t first = gathering.items.size();
    std::vector<ReminderWalkOrder> orders;
    int code = 0;
    while ((code = invoices.tryNext()) == 0) {
        const ARINV::Record invoice = invoices.rec();
        const Date due = invoice.DueDate;
        // Both ends of the range count. With today as day 1000 and a number of 15, due days 1000
        // to 1015 are almost due.
        const bool almostDue = context.enabled(RemindARAlmostDue) && due >= today &&
                               due <= today + context.number(RemindARAlmostDue);
        // The number is a period of grace: with today as day 1000 and a number of 5, day 994 is
        // overdue and day 995 is not. Since the numbers are never negative, an invoice cannot be
        // both almost due and overdue, but either can go together with retainage.
        const bool overdue = context.enabled(RemindAROverdue) && due < today - context.number(RemindAROverdue);
        const bool retainage = context.enabled(RemindARRetainage) && retainageOnlyOpen(invoice);
        if (!almostDue && !overdue && !retainage)
            continue;
        const ReminderWalkOrder order{invoice.InvoiceDate, invoices.rowId()};
        auto name = customerNames.find(invoice.CustomerID);
        // An empty name is kept in the map as well, so a customer that cannot be read is not
        // looked up again for its next invoice.
        if (name == customerNames.end())
            name = customerNames.emplace(invoice.CustomerID, customerNameOf(session, invoice.CustomerID)).first;
        const std::string number = clip(invoice.InvoiceNo);
        std::string text = number.empty() ? std::string("Invoice to (") : "Invoice #" + number + " to (";
        text += std::to_string(invoice.CustomerID) + ") " + name->second;
        // For an invoice with only retainage open this equals its Retention, since the rest of the
        // amount is already reconciled.
        const Decimal amount = invoice.Amount - invoice.AmountReconciled;
        // Adds the item and its order entry together. orderWalkItems pairs the two by position, so
        // an item added without an entry would shift all later pairs.
        const auto item = [&](int kind) {
            gathering.add({text, due, amount, kind, static_cast<std::int32_t>(invoice.InvoiceID), {}, {}});
            orders.push_back(order);
        };
        if (almostDue)
            item(RemindARAlmostDue);
        if (overdue)
            item(RemindAROverdue);
        if (retainage)
            item(RemindARRetainage);
    }
    // The walk ran in pay-status order, so the items are sorted here by invoice date and then row
    // id. This also happens when the walk stopped on an error.
    orderWalkItems(gathering, first, orders);
    return code == 33 ? 0 : code;
}

// The walked row is the customer itself, so the name needs no lookup. A statement has no due date
// of its own and the item takes today's date.
int gatherStatements(const ReminderContext& context, ReminderGathering& gathering)
{
    if (!context.enabled(RemindStatements))
        return 0;
    Session& session = context.session;
    const TableDef& customers = ARCUST::def();
    View view(session, customers);
    view.setOrder(ARCUST::KeyCustomerName);
    view.setFilter(filter::field(customers, "PrintStatements") == 1 && filter::field(customers, "CurrentBalance") > 0);
    if (int code = view.open())
        return code;
    int code = 0;
    while ((code = view.next()) == 0) {
        const ARCUST::Record& customer = session.rec<ARCUST>();
        gathering.add({"(" + std::to_string(customer.CUSTOMERID) + ") " + clip(customer.CustomerName), context.today,
                       customer.CurrentBalance, RemindStatements,
                       static_cast<std::int32_t>(customer.CUSTOMERID), {}, {}});
    }
    return endReminderWalk(view, code);
}

int gatherSalesOrders(const ReminderContext& context, ReminderGathering& gathering)
{
    if (!context.enabled(RemindOrdersToPrint))
        return 0;
    Session& session = context.session;
    View view(session, ORHEADER::def());
    view.setOrder(ORHEADER::KeyOrderNumber);
    view.setFilter(filter::field(ORHEADER::def(), "OrderPrinted") == 0);
    if (int code = view.open())
        return code;
    int code = 0;
    while ((code = view.next()) == 0) {
        const ORHEADER::Record& order = session.rec<ORHEADER>();
        std::string text = context.salesOrderWord;
        if (!clip(order.OrderNumber).empty())
            text += " #" + clip(order.OrderNumber);
        // Order 500 of customer 42 reads "Sales Order #500 from (42) Smith". A customer id of 0
        // leaves out the brackets and only the name stored on the order follows "from".
        text += order.CustomerID != 0 ? " from (" + std::to_string(order.CustomerID) + ") " : std::string(" from ");
        text += clip(order.CustomerName);
        gathering.add({text, order.OrderDate, order.OrderTotal, RemindOrdersToPrint, order.OrderID, {}, {}});
    }
    return endReminderWalk(view, code);
}

} // namespace corlane::cormisc
