/*
 * Gathers the payables reminders and the purchase orders to print, and supplies text, ordering and
 * walk-ending helpers that other gatherers share. gatherPayables walks invoices by pay status,
 * notes a sort key beside each item it adds, and has orderWalkItems rearrange just those items at
 * the end. gatherPurchaseOrders walks a view already in number order and needs no such step. Both
 * look up vendor names through vendorNameOf.
 */
#include "cormisc/organiser/ReminderSources.h"

#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/POMASTER.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace corlane::cormisc {

using namespace corlane::data;

namespace {

// Ends in a blank so that the vendor name can follow directly: invoice 1001 of vendor 42 gives
// "Invoice #1001 from (42) ".
std::string payablesText(const APINV::Record& invoice)
{
    const std::string number = clip(invoice.InvoiceNo);
    std::string text = number.empty() ? std::string("Invoice from (") : "Invoice #" + number + " from (";
    return text + std::to_string(invoice.VendorID) + ") ";
}

// True when some retention is still unbilled and all but the retention is settled. With 1000
// approved, 100 retention, none of it billed, and 900 paid, 1000 - 100 - 900 - 0 is 0, so it
// holds; with 800 paid, 100 is left and it does not.
bool retainageOnlyOpen(const APINV::Record& invoice)
{
    const Decimal retention = invoice.Retention;
    return retention != Decimal(0) && retention - invoice.RetentionBillingsApplied != Decimal(0) &&
           invoice.ApprovedAmount - retention - invoice.Payments - invoice.DiscountTaken ==
               Decimal(0);
}

} // namespace

// Any failure answers an empty name, so the caller's text then ends after the vendor number. The
// lookup moves the session's APVENDOR record.
std::string vendorNameOf(Session& session, std::int64_t vendorId)
{
    auto& vendors = session.access<APVENDOR>();
    if (vendors.open() != 0)
        return {};
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(vendorId);
    if (vendors.tryFetch(APVENDOR::KeyVendorID) != 0)
        return {};
    return clip(vendors.rec().VendorName);
}

std::string trimmedText(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    // Text of blanks alone is caught here, since substr would throw on npos.
    return first == std::string_view::npos ? std::string() : corlane::clip(text.substr(first));
}

std::string trimmedNumber(const Decimal& value, std::string_view picture)
{
    return trimmedText(format(value, picture));
}

// orders[i] must belong to items[first + i]; items before `first` stay where they are.
void orderWalkItems(ReminderGathering& gathering, std::size_t first, const std::vector<ReminderWalkOrder>& orders)
{
    std::vector<std::size_t> places(orders.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    // One invoice can add two items with the same date and row id; the stable sort keeps them in
    // the order they were added.
    std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
        return orders[a].date != orders[b].date ? orders[a].date < orders[b].date : orders[a].rowId < orders[b].rowId;
    });
    // Collected in a second vector, because moving within the list would overwrite items not yet
    // placed.
    std::vector<ReminderItem> ordered;
    ordered.reserve(places.size());
    for (const std::size_t place : places)
        ordered.push_back(std::move(gathering.items[first + place]));
    std::move(ordered.begin(), ordered.end(), gathering.items.begin() + static_cast<std::ptrdiff_t>(first));
}

// Closes the view whether the walk succeeded or failed, and turns code 33 into 0 while passing
// other codes on.
int endReminderWalk(View& view, int code)
{
    view.close();
    return code == 33 ? 0 : code;
}

namespace {

// The fields kinds 1 to 3 read of an invoice (and the walked key's).
constexpr int ReminderPayablesFields[] = {APINV::F::InvoiceID,     APINV::F::VendorID,
                                          APINV::F::InvoiceNo,     APINV::F::DueDate,
                                          APINV::F::DiscountTaken, APINV::F::Retention,
                                          APINV::F::ApprovedAmount, APINV::F::RetentionBillingsApplied,
                                          APINV::F::Payments,      APINV::F::PayStatusFlag};

} // namespace

// The open invoices by the key on their pay status, so that the store reads only those, and
// only the fields the kinds read; their items are then put in due-date order, the order of the
// due-date key.
int gatherPayables(const ReminderContext& context, ReminderGathering& gathering)
{
    if (!context.enabled(RemindAPToPay) && !context.enabled(RemindAPOverdue) && !context.enabled(RemindAPRetainage))
        return 0;
    Session& session = context.session;
    auto& invoices = session.access<APINV>();
    if (int code = invoices.open())
        return code;
    invoices.clear();
    // setPrefix takes its key value from the record buffer, so the status must be set between
    // clear and that call.
    invoices.rec().PayStatusFlag = "O";
    if (int code = invoices.setPrefix(APINV::KeyPayStatusFlag, 1))
        return code;
    // A field newly read in the loop below must also be added to ReminderPayablesFields.
    if (int code = invoices.narrowWalk(ReminderPayablesFields))
        return code;
    const Date today = context.today;
    // Each vendor's name is read once, when its first due invoice is met.
    std::map<std::int64_t, std::string> vendorNames;
    // Marks where this walk's items begin, so that sorting leaves earlier ones alone.
    const std::size_t first = gathering.items.size();
    std::vector<ReminderWalkOrder> orders;
    int code = 0;
    while ((code = invoices.tryNext()) == 0) {
        const APINV::Record invoice = invoices.rec();
        const Date due = invoice.DueDate;
        // With today as day 1000 and both numbers 10, due days 1000 to 1010 are to pay and days up
        // to 989 are overdue; 990 to 999 fall in neither. Retainage is judged apart from the due
        // date, so it can join either kind.
        const bool toPay = context.enabled(RemindAPToPay) && due >= today && due <= today + context.number(RemindAPToPay);
        const bool overdue = context.enabled(RemindAPOverdue) && due < today - context.number(RemindAPOverdue);
        const bool retainage = context.enabled(RemindAPRetainage) && retainageOnlyOpen(invoice);
        if (!toPay && !overdue && !retainage)
            continue;
        const ReminderWalkOrder order{due, invoices.rowId()};
        auto name = vendorNames.find(invoice.VendorID);
        // An empty name is kept as well, so a failed lookup is not repeated for the same vendor.
        if (name == vendorNames.end())
            name = vendorNames.emplace(invoice.VendorID, vendorNameOf(session, invoice.VendorID)).first;
        const std::string text = payablesText(invoice) + name->second;
        const Decimal amount = invoice.ApprovedAmount - invoice.Payments;
        // Item and sort key are pushed together, which keeps the two lists parallel as
        // orderWalkItems requires.
        const auto item = [&](int kind) {
            gathering.add({text, due, amount, kind, static_cast<std::int32_t>(invoice.InvoiceID), {}, {}});
            orders.push_back(order);
        };
        if (toPay)
            item(RemindAPToPay);
        if (overdue)
            item(RemindAPOverdue);
        if (retainage)
            item(RemindAPRetainage);
    }
    // Runs after a failed walk too, so the items gathered up to then are still in order.
    orderWalkItems(gathering, first, orders);
    return code == 33 ? 0 : code;
}

int gatherPurchaseOrders(const ReminderContext& context, ReminderGathering& gathering)
{
    if (!context.enabled(RemindPOToPrint))
        return 0;
    Session& session = context.session;
    const TableDef& orders = POMASTER::def();
    View view(session, orders);
    view.setOrder(POMASTER::KeyPONumber);
    // Takes only orders whose PrintFlag is 0 and whose Reconciled is below 2.
    view.setFilter(filter::field(orders, "PrintFlag") == 0 && filter::field(orders, "Reconciled") < 2);
    if (int code = view.open())
        return code;
    int code = 0;
    while ((code = view.next()) == 0) {
        const POMASTER::Record order = session.rec<POMASTER>();
        const std::string number = clip(order.PONumber);
        std::string text = number.empty() ? std::string("Purchase Order to (") : "Purchase Order #" + number + " to (";
        text += std::to_string(order.VENDORID) + ") " + vendorNameOf(session, order.VENDORID);
        // The item is dated by the order's issue date.
        gathering.add({text, order.IssueDate, order.POAmount, RemindPOToPrint,
                       static_cast<std::int32_t>(order.POID), {}, {}});
    }
    return endReminderWalk(view, code);
}

} // namespace corlane::cormisc
