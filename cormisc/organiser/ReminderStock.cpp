/*
 * Gathers the reminders for active to-do entries and for stock items that have fallen below their
 * reorder level. Both functions walk a filtered view, write the full display text into each item
 * and give it an amount of zero. The items carry what later steps need to tell them apart: a to-do
 * item its record id and user, a reorder item its item id as key.
 */
#include "cormisc/organiser/ReminderSources.h"

#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/TODOLIST.h"
#include "cormisc/organiser/ToDoEntityName.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

using namespace corlane::data;

namespace {

// Equipment and unknown kinds add no " with " part to the item's text.
bool namesLinkInText(std::string_view entityType)
{
    const std::string type = clip(entityType);
    return type == "Contact" || type == "Customer" || type == "Vendor" || type == "Employee";
}

} // namespace

// Entries of all users are gathered, each with its clipped user id, so that the tree can filter by
// user without another read.
int gatherToDo(const ReminderContext& context, ReminderGathering& gathering)
{
    using data::filter::field;
    if (!context.enabled(RemindToDo))
        return 0;
    Session& session = context.session;
    View view(session, TODOLIST::def());
    view.setOrder(TODOLIST::KeyStatus);
    view.setFilter(field(TODOLIST::def(), "Status") == "Active");
    if (int code = view.open())
        return code;
    int code = 0;
    while ((code = view.next()) == 0) {
        const TODOLIST::Record item = session.rec<TODOLIST>();
        std::string text = "User " + clip(item.UserID) + " " + clip(item.Priority) + " Priority " + clip(item.Type);
        // The name is looked up only for entries that are linked and of a type that is shown. A
        // typical text is "User DEM High Priority Call with Smith.   Details: ...".
        if (item.WithEntity != 0 && namesLinkInText(item.EntityType))
            text += " with " + toDoEntityName(session, item.EntityType, item.EntityID);
        text += ".";
        if (!clip(item.Details).empty())
            text += "   Details: " + item.Details.str();
        gathering.add({text, item.Date, Decimal(0), RemindToDo, item.RecordID, {}, clip(item.UserID)});
    }
    return endReminderWalk(view, code);
}

int gatherReorders(const ReminderContext& context, ReminderGathering& gathering)
{
    using data::filter::field;
    if (!context.enabled(RemindReorder))
        return 0;
    Session& session = context.session;
    const TableDef& items = INMASTER::def();
    View view(session, items);
    // An item without a positive reorder level is left out here, so it is not listed even when its
    // stock is negative.
    view.setFilter(field(items, "Active") == 1 && field(items, "ReorderLevel") > 0);
    if (int code = view.open())
        return code;
    int code = 0;
    while ((code = view.next()) == 0) {
        const INMASTER::Record& item = session.rec<INMASTER>();
        const Decimal level = item.ReorderLevel;
        // Stock on order counts as if it were there: 4 on hand and 5 on order against a level of
        // 10 is listed, while 4 and 6 just reach the level and are skipped.
        if (item.OnHand + item.OnOrder >= level)
            continue;
        // The item is found again by its key, so the record id stays 0. The row has no date of its
        // own and takes today's.
        gathering.add({"Item #" + trimmedText(item.ItemID) + " (" + trimmedText(item.DESCRIPTION) + ")   On Hand: " +
                           trimmedNumber(item.OnHand, "@n18.2") +
                           "   On Order: " + trimmedNumber(item.OnOrder, "@n18.2") +
                           "   Reorder Level: " + trimmedNumber(level, "@n18.2"),
                       context.today, Decimal(0), RemindReorder, 0, clip(item.ItemID), {}});
    }
    return endReminderWalk(view, code);
}

} // namespace corlane::cormisc
