#include "cormisc/posting/payroll/VoidStateRows.h"

#include "cordata/Session.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/RunLog.h"

namespace corlane::cormisc::payroll {

namespace {

auto isRowOf(const FixedText& state)
{
    return [&state](const data::PRSTATE::Record& row) { return row.StateID == state; };
}

} // namespace

data::PRSTATE::Record* VoidStateRows::row(data::Session& session, const FixedText& state, int& code)
{
    // The key is exact (case and all), so the row read is the row of `state` and of no other
    // text: a second copy of one row is never held.
    return rows_.row(
        session, isRowOf(state),
        [&] {
            data::Table<data::PRSTATE>& states = session.access<data::PRSTATE>();
            states.clear();
            states.rec().StateID = state;
            return states.tryFetch(data::PRSTATE::KeyStateID);
        },
        code);
}

bool VoidStateRows::holds(const FixedText& state)
{
    return rows_.find(isRowOf(state)) != nullptr;
}

void VoidStateRows::noteWriteTag(const FixedText& state, const std::string& tag)
{
    if (const data::PRSTATE::Record* held = rows_.find(isRowOf(state)))
        rows_.noteWriteTag(*held, tag);
}

void VoidStateRows::writeAll(PostingRun& run)
{
    rows_.writeAll(run.session, [&](int code, const std::string& tag) {
        logError(run, "PRState Write Error" + std::to_string(code) + ", " + tag, tag);
    });
}

} // namespace corlane::cormisc::payroll
