#pragma once
// The rows of the reminders' tree: one bold title row per shown kind, the items of its group
// below it while the group is expanded, ordered by the settings' group order.

#include "cormisc/organiser/ReminderItem.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// The kind states: 0 not shown, 1 shown collapsed, 2 shown expanded.
using ReminderKindStates = std::array<std::uint8_t, ReminderKindCount + 1>;

inline constexpr std::string_view AllUsersChoice = "All Users";

enum ReminderIcon : int { IconCheckoff = 1, IconPlus = 2, IconMinus = 3 };

struct ReminderRow {
    int iconValue = 0;   // a title: its kind's state; an item: 0
    int icon = 0;        // ReminderIcon
    std::string description;
    Decimal amount;
    Date date = 0;
    int style = 0;       // 1 bold (a title), 0 plain
    bool groupTitle = false;
    int kind = 0;
    std::int32_t recordId = 0;
    std::string key;
    std::string user;
    int groupOrder = 0;
    std::int32_t background = -1; // the green bar on rows 1, 3, 5 ...; -1 none
};

struct ReminderTree {
    std::vector<ReminderRow> rows;
    int selected = 0; // the selected row, from 1; 0 none
};

// Rebuilds the rows (BuildReminderTree). With `keepGroup` the selection moves to the title of
// the selected row's group; without, it stays on the same row number.
void BuildReminderTree(ReminderTree& tree, const ReminderGathering& gathering, const ReminderKindStates& states,
                       const ReminderSettings& settings, std::string_view selectedUser, bool keepGroup,
                       std::int32_t greenBar);

// A key or click on the icon column of the selected row: a collapsed title unfolds on a left
// click, Space or Right, an expanded one folds on a left click, Space or Left. Answers whether
// the state changed (the tree is then rebuilt without keeping the group).
enum class FoldKey { LeftClick, Space, Left, Right };
bool foldSelectedGroup(const ReminderTree& tree, ReminderKindStates& states, FoldKey key);

// Expand All (2) and Contract All (1): every shown kind takes the state.
void setAllShownStates(ReminderKindStates& states, std::uint8_t state);

} // namespace corlane::cormisc
