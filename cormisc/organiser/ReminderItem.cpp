/*
 * Builds the group titles of the reminder kinds and collects items with their totals. The kind
 * number is the index into the titles, the totals and the Titles table alike, so the three must
 * stay in step.
 */
#include "cormisc/organiser/ReminderItem.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

constexpr std::size_t TitleWidth = 150;
constexpr std::size_t TextWidth = 800;

struct TitleText {
    const char* title;
    const char* before; // the suffix around N; none: no suffix
    const char* after;
};

// Slot 0 is filler because kinds start at 1. Slot 9 is blank because reminderTitle builds that
// title from the company's own word.
constexpr std::array<TitleText, ReminderKindCount + 1> Titles{{
    {"", nullptr, nullptr},
    {"Accounts Payable Invoices to Pay", " (due within next ", " days)"},
    {"Overdue Accounts Payable Invoices", " (more than ", " days overdue)"},
    {"Outstanding Accounts Payable Retainage", nullptr, nullptr},
    {"Unposted Accounts Receivable Invoices to Print", nullptr, nullptr},
    {"Almost Due Accounts Receivable Invoices", " (due within next ", " days)"},
    {"Overdue Accounts Receivable Invoices", " (more than ", " days overdue)"},
    {"Outstanding Accounts Receivable Retainage", nullptr, nullptr},
    {"Customer Statements to Print", nullptr, nullptr},
    {"", nullptr, nullptr},
    {"Accounts to be Reconciled", " (more than ", " days since last reconciliation)"},
    {"Tax Deposits to be Made", " (more than ", " days since last payment)"},
    {"Over Budget Cost Codes", " (at least ", "% over budget)"},
    {"To Do Notes", nullptr, nullptr},
    {"Purchase Orders to Print", nullptr, nullptr},
    {"Inventory to Reorder", nullptr, nullptr},
}};

// Kinds 10, 13 and 15 have no total.
bool kindHasAmount(int kind)
{
    return kind != RemindReconcile && kind != RemindToDo && kind != RemindReorder;
}

} // namespace

void ReminderGathering::add(ReminderItem item)
{
    if (item.text.size() > TextWidth)
        item.text.resize(TextWidth);
    // The total is updated before the item is moved away. The kind indexes totals directly, so it
    // must lie between 0 and ReminderKindCount.
    if (kindHasAmount(item.kind))
        totals[item.kind] = totals[item.kind] + item.amount;
    items.push_back(std::move(item));
}

std::string salesOrderWordOf(std::string_view word)
{
    const std::string clipped = clip(word);
    return clipped.empty() ? std::string("Sales Order") : clipped;
}

// Kind 1 with number 7 gives "Accounts Payable Invoices to Pay (due within next 7 days)".
std::string reminderTitle(int kind, int number, std::string_view salesOrderWord)
{
    // Answers an empty title before an out-of-range kind can index the table.
    if (kind < 1 || kind > ReminderKindCount)
        return {};
    // The plural is a plain "s": the word "Work Order" gives "Work Orders to Print".
    std::string title = kind == RemindOrdersToPrint ? salesOrderWordOf(salesOrderWord) + "s to Print" : Titles[kind].title;
    if (Titles[kind].before != nullptr && number != 0)
        title += Titles[kind].before + std::to_string(number) + Titles[kind].after;
    if (title.size() > TitleWidth)
        title.resize(TitleWidth);
    return title;
}

} // namespace corlane::cormisc
