#pragma once
// One due item of the reminders, and what the gathering makes of the fifteen kinds: the items
// in gathering order, each kind's title and total.

#include "cormisc/organiser/ReminderSettings.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

struct ReminderItem {
    std::string text;   // up to 800 characters
    Date date = 0;
    Decimal amount;     // 0 shows blank
    int kind = 0;
    std::int32_t recordId = 0; // 0 for kinds 10, 11 and 15
    std::string key;    // the account (10, 11) or the item id (15)
    std::string user;   // the to-do item's user (13)
};

struct ReminderGathering {
    std::vector<ReminderItem> items;
    std::array<std::string, ReminderKindCount + 1> titles;
    std::array<Decimal, ReminderKindCount + 1> totals;

    // Adds an item, and its amount to its kind's total where the kind has one.
    void add(ReminderItem item);
};

// A kind's group title with its number (N 0: no suffix); `salesOrderWord` names kind 9's orders.
std::string reminderTitle(int kind, int number, std::string_view salesOrderWord);

// The company's word for a sales order without trailing blanks, "Sales Order" when blank.
std::string salesOrderWordOf(std::string_view word);

} // namespace corlane::cormisc
