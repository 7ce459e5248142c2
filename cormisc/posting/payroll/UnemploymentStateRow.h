#pragma once
// The state row that the federal unemployment of every line of pass 2 reads by its key (the
// line's unemployment state, for its credit rate), kept as the read gave it. The lines of a
// check read the same row again and again while nothing writes it: while the state table has
// had no write and the store no undone transaction since the read, and the PRSTATE buffer's
// current row is still that row, the kept row goes into the buffer as the read would have put
// it there. A write of the table by anything, a read of another row in between or a failed read
// sends the next read to the store.

#include "cordata/tables/PRSTATE.h"
#include "cormisc/posting/payroll/KeptRow.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "runtime/FixedText.h"

#include <optional>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::payroll {

class UnemploymentStateRow {
public:
    // The state `state` into the PRSTATE buffer as a clear and a read by its key leave it;
    // answers the read's code.
    int read(data::Session& session, const FixedText& state);

private:
    std::optional<KeptRow<data::PRSTATE>> kept_;
    TableWriteMark mark_; // the state table's when the kept row was read
    TableWriteCounter writes_{data::PRSTATE::def()};
};

} // namespace corlane::cormisc::payroll
