#pragma once
// The walks that gather the due items of the reminder kinds, one function per source table
// (kinds 1 to 3 share one walk of the open AP invoices, kinds 5 to 7 one of the open AR
// invoices). Each reads through a filtered view whose values are bound, adds the items of the
// kinds whose flag is not 0 and answers 0 or the view's error code.

#include "cormisc/organiser/ReminderItem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
class View;
}

namespace corlane::cormisc {

struct ReminderContext {
    data::Session& session;
    const ReminderSettings& settings;
    Date today = 0;
    std::string salesOrderWord; // "Sales Order" when the company names none

    bool enabled(int kind) const { return settings.flag[kind] != 0; }
    int number(int kind) const { return settings.number[kind]; }
};

int gatherPayables(const ReminderContext& context, ReminderGathering& gathering);      // 1, 2, 3
int gatherPurchaseOrders(const ReminderContext& context, ReminderGathering& gathering); // 14
int gatherBatchInvoices(const ReminderContext& context, ReminderGathering& gathering);  // 4
int gatherReceivables(const ReminderContext& context, ReminderGathering& gathering);    // 5, 6, 7
int gatherStatements(const ReminderContext& context, ReminderGathering& gathering);     // 8
int gatherSalesOrders(const ReminderContext& context, ReminderGathering& gathering);    // 9
int gatherReconciliations(const ReminderContext& context, ReminderGathering& gathering); // 10
int gatherTaxDeposits(const ReminderContext& context, ReminderGathering& gathering);    // 11
int gatherOverBudget(const ReminderContext& context, ReminderGathering& gathering);     // 12
int gatherToDo(const ReminderContext& context, ReminderGathering& gathering);           // 13
int gatherReorders(const ReminderContext& context, ReminderGathering& gathering);       // 15

// A vendor's or customer's name without trailing blanks; blank when it cannot be read.
std::string vendorNameOf(data::Session& session, std::int64_t vendorId);
std::string customerNameOf(data::Session& session, std::int64_t customerId);

// A text without its leading and trailing blanks; a number in a picture so.
std::string trimmedText(std::string_view text);
std::string trimmedNumber(const Decimal& value, std::string_view picture);

// Where a row stands in the order of a key on a date (the key's date, then the row id, as every
// key ends).
struct ReminderWalkOrder {
    Date date = 0;
    std::int64_t rowId = 0;
};

// Puts the items a walk added from position `first` on (one order entry per item, in the order
// they were added) into that key's order, as a walk in the key's order would have added them.
void orderWalkItems(ReminderGathering& gathering, std::size_t first, const std::vector<ReminderWalkOrder>& orders);

// Closes a walk's view; the end of its rows (33) is no error.
int endReminderWalk(data::View& view, int code);

} // namespace corlane::cormisc
