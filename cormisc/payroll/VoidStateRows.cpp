/*
 * Holds one working copy of each PRSTATE row asked for, so that changes made through the returned
 * pointer gather in memory. Nothing reaches the table until writeAll, which writes each held row
 * back once and then forgets them all.
 */
#include "cormisc/payroll/VoidStateRows.h"

#include "cordata/Session.h"
#include "cormisc/posting/PostingRun.h"
#include "cormisc/posting/RunLog.h"

namespace corlane::cormisc::payroll {

VoidStateRows::Held* VoidStateRows::find(const FixedText& state)
{
    for (Held& held : rows_)
        if (held.row.StateID == state)
            return &held;
    return nullptr;
}

const VoidStateRows::Held* VoidStateRows::find(const FixedText& state) const
{
    for (const Held& held : rows_)
        if (held.row.StateID == state)
            return &held;
    return nullptr;
}

// Answers null with the read's code when the state cannot be read. Such a state is not held, so
// the next request tries the table again.
data::PRSTATE::Record* VoidStateRows::row(data::Session& session, const FixedText& state, int& code)
{
    code = 0;
    if (Held* held = find(state))
        return &held->row;
    data::Table<data::PRSTATE>& states = session.access<data::PRSTATE>();
    states.clear();
    states.rec().StateID = state;
    if ((code = states.tryFetch(data::PRSTATE::KeyStateID)) != 0)
        return nullptr;
    // The key is exact (case and all), so the row read is the row of `state` and of no other
    // text: a second copy of one row is never held.
    rows_.push_back(Held{states.rec(), {}});
    return &rows_.back().row;
}

bool VoidStateRows::holds(const FixedText& state) const
{
    return find(state) != nullptr;
}

// The tag names the place that writeAll's log line will give if this state fails; a state not held
// is ignored.
void VoidStateRows::noteWriteTag(const FixedText& state, const std::string& tag)
{
    if (Held* held = find(state))
        held->writeTag = tag;
}

void VoidStateRows::writeAll(PostingRun& run)
{
    data::Table<data::PRSTATE>& states = run.session.access<data::PRSTATE>();
    for (const Held& held : rows_) {
        states.clear();
        states.rec().StateID = held.row.StateID;
        // The stored row is fetched first to make it the table's current one; the held copy then
        // replaces its fields.
        int code = states.tryFetch(data::PRSTATE::KeyStateID);
        if (code == 0) {
            states.rec() = held.row;
            code = states.tryUpdate();
        }
        if (code != 0)
            logError(run, "PRState Write Error" + std::to_string(code) + ", " + held.writeTag, held.writeTag);
    }
    // Rows that failed are dropped too, so pointers from row() must not be used after this.
    rows_.clear();
}

} // namespace corlane::cormisc::payroll
