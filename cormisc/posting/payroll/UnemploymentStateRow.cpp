/*
 * Reads a state row by its key and remembers the last one read, so that repeated reads of one
 * state can be answered from memory.
 */
#include "cormisc/posting/payroll/UnemploymentStateRow.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"

namespace corlane::cormisc::payroll {

int UnemploymentStateRow::read(data::Session& session, const FixedText& state)
{
    data::Table<data::PRSTATE>& states = session.access<data::PRSTATE>();
    if (kept_ && kept_->rowId == states.rowId() && kept_->row.StateID == state && writes_.mark(session) == mark_) {
        states.rec() = kept_->row;
        // A remembered row must look like a fresh successful read, so an error left by earlier
        // work is cleared too.
        session.clearError();
        return data::ErrorCode::Ok;
    }
    kept_.reset();
    states.clear();
    states.rec().StateID = state;
    const int code = states.tryFetch(data::PRSTATE::KeyStateID);
    if (code == data::ErrorCode::Ok) {
        kept_ = KeptRow<data::PRSTATE>::of(states);
        mark_ = writes_.mark(session);
    }
    return code;
}

} // namespace corlane::cormisc::payroll
