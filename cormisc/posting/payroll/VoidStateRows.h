#pragma once
// The state rows (PRSTATE) whose run totals the void pass takes back, held from their first read
// until the pass ends. Every detail line of every reversed paycheck lowers the totals of its
// states, and a company pays in a few states, so the same rows would be rewritten line after
// line; nothing else in the pass reads or writes them. Each row is read once, raised in memory
// in the order the lines come, and written once by writeAll, with the values a write per line
// would have left (each raise is the same sum on the same running figure).
//
// The pass (PRLoopVoids) writes them when it ends; a caller that reverses paychecks on its own
// (PRTransVoid without the pass) writes them when it is done.

#include "cordata/tables/PRSTATE.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "runtime/FixedText.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {
class PostingRun;
}

namespace corlane::cormisc::payroll {

class VoidStateRows {
public:
    // The held row of `state`, read first when it is not held yet; nullptr when it cannot be
    // read, with the read's error code in `code`.
    data::PRSTATE::Record* row(data::Session& session, const FixedText& state, int& code);
    // True when `state` is the key of a row already held: such a row is known to be stored.
    bool holds(const FixedText& state);
    // Notes the run-log tag a failed write of the row of `state` names (the last raise's).
    void noteWriteTag(const FixedText& state, const std::string& tag);
    // Every held row written over its stored row, then let go. A row that cannot be read again
    // or written is logged with its tag.
    void writeAll(PostingRun& run);
    bool empty() const { return rows_.empty(); }

private:
    HeldRows<data::PRSTATE> rows_{data::PRSTATE::KeyStateID}; // in the order first read
};

} // namespace corlane::cormisc::payroll
