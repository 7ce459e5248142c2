/*
 * Builds the visible rows of the reminders' tree from the gathered items and the state of each
 * kind, and changes those states when groups are folded. Folding touches only the states; the rows
 * follow when BuildReminderTree runs again. The rebuild reads the old rows and selection before it
 * replaces them, so the same tree object must be passed each time for the selection to carry over.
 */
#include "cormisc/organiser/ReminderTree.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

// The kind of the group the selected row belongs to: the title at or above it.
int selectedGroupKind(const ReminderTree& tree)
{
    for (int row = tree.selected; row >= 1; --row)
        if (tree.rows[static_cast<std::size_t>(row - 1)].groupTitle)
            return tree.rows[static_cast<std::size_t>(row - 1)].kind;
    return 0;
}

ReminderRow titleRow(int kind, const ReminderGathering& gathering, std::uint8_t state)
{
    ReminderRow row;
    row.iconValue = state;
    // State 1 (collapsed) gives IconPlus, 2, and state 2 (expanded) gives IconMinus, 3.
    row.icon = state + 1;
    row.description = gathering.titles[kind];
    row.amount = gathering.totals[kind];
    row.style = 1;
    row.groupTitle = true;
    row.kind = kind;
    return row;
}

ReminderRow itemRow(const ReminderItem& item)
{
    ReminderRow row;
    row.icon = IconCheckoff;
    row.description = "     " + item.text;
    row.amount = item.amount;
    row.date = item.date;
    row.kind = item.kind;
    row.recordId = item.recordId;
    row.key = item.key;
    row.user = item.user;
    return row;
}

bool showsUser(std::string_view selectedUser, std::string_view user)
{
    // This is an exact comparison, so the selected user must come without trailing blanks, as the
    // items' users do.
    return selectedUser == AllUsersChoice || selectedUser == user;
}

} // namespace

void BuildReminderTree(ReminderTree& tree, const ReminderGathering& gathering, const ReminderKindStates& states,
                       const ReminderSettings& settings, std::string_view selectedUser, bool keepGroup,
                       std::int32_t greenBar)
{
    // Must be read before the rows are cleared, because the kind is found by walking up the old
    // rows.
    const int keptKind = keepGroup ? selectedGroupKind(tree) : 0;
    const int keptRow = keepGroup ? 0 : tree.selected;
    tree.rows.clear();
    for (int kind = 1; kind <= ReminderKindCount; ++kind)
        if (states[kind] != 0)
            tree.rows.push_back(titleRow(kind, gathering, states[kind]));
    // Only expanded kinds show items. A collapsed title still shows its full total, which comes
    // from the gathering and not from the rows.
    for (const ReminderItem& item : gathering.items)
        if (states[item.kind] == 2 && (item.kind != RemindToDo || showsUser(selectedUser, item.user)))
            tree.rows.push_back(itemRow(item));
    for (ReminderRow& row : tree.rows)
        row.groupOrder = settings.orderOf(row.kind);
    // The title test stands before the date test so that a title, whose date is 0, heads its group
    // whatever dates the items have. Items equal in date and text keep the order in which they
    // were gathered.
    std::stable_sort(tree.rows.begin(), tree.rows.end(), [](const ReminderRow& a, const ReminderRow& b) {
        if (a.groupOrder != b.groupOrder)
            return a.groupOrder < b.groupOrder;
        if (a.groupTitle != b.groupTitle)
            return a.groupTitle;
        if (a.date != b.date)
            return a.date < b.date;
        return a.description < b.description;
    });
    // The bars depend on the final position, so they are set after the sort.
    for (std::size_t i = 0; i < tree.rows.size(); ++i)
        tree.rows[i].background = i % 2 == 0 ? greenBar : -1;
    tree.selected = 0;
    if (keepGroup) {
        // If the group is no longer shown, no title matches and the selection stays 0.
        for (std::size_t i = 0; i < tree.rows.size(); ++i)
            if (tree.rows[i].groupTitle && tree.rows[i].kind == keptKind) {
                tree.selected = static_cast<int>(i) + 1;
                break;
            }
    } else if (keptRow != 0) {
        // A fold can leave fewer rows: row 12 of a tree that now has 9 becomes row 9, and an empty
        // tree gives 0.
        tree.selected = std::min(keptRow, static_cast<int>(tree.rows.size()));
    }
}

bool foldSelectedGroup(const ReminderTree& tree, ReminderKindStates& states, FoldKey key)
{
    if (tree.selected < 1 || tree.selected > static_cast<int>(tree.rows.size()))
        return false;
    const ReminderRow& row = tree.rows[static_cast<std::size_t>(tree.selected - 1)];
    if (!row.groupTitle)
        return false;
    std::uint8_t& state = states[row.kind];
    // A click or Space works both ways, while Right only unfolds and Left only folds. The return
    // is needed because state is a reference: without it a click would unfold the group and the
    // next test would fold it again.
    if (state == 1 && (key == FoldKey::LeftClick || key == FoldKey::Space || key == FoldKey::Right)) {
        state = 2;
        return true;
    }
    if (state == 2 && (key == FoldKey::LeftClick || key == FoldKey::Space || key == FoldKey::Left)) {
        state = 1;
        return true;
    }
    return false;
}

void setAllShownStates(ReminderKindStates& states, std::uint8_t state)
{
    for (int kind = 1; kind <= ReminderKindCount; ++kind)
        if (states[kind] != 0)
            states[kind] = state;
}

} // namespace corlane::cormisc
