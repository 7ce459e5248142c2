#pragma once
// The repair of posted inventory tickets: detail lines whose ticket id lost its high part (only
// the remainder by 256 is left) get it back from the lines written before them, and posted
// tickets without a fiscal period take it from the ledger line of one of their detail lines.

#include "cormisc/support/RepairDescriptor.h"
#include "cormisc/support/RepairRun.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Rebuilds ticket ids line by line in the order the lines were written (by line id). A line whose stored id is below the id of the
// line before and below 256 is damaged; a run of damaged lines keeps the steps between their
// stored remainders. Any other line is sound and starts the comparison anew.
class TicketIdRebuild {
public:
    // The corrected id of the next line; the lines after it are numbered from that id, also when
    // its write fails.
    std::int32_t next(std::int32_t storedId);

private:
    std::int32_t previous_ = 0;
    std::int32_t runStart_ = 256; // the stored value of the line before within a run; 256: no run
};

// Both passes in one transaction; with `shown` the completion "Process Complete" under the caption
// "Note", else no message. The window's "Proceed" was the question: none is asked.
RepairDescriptor inventoryTicketRepair(bool shown);

// Runs the repair; with no detail lines it does nothing (Declined), whatever the tickets hold.
RepairOutcome runInventoryTicketRepair(data::Session& session, bool shown, RepairDisplay* display,
                                       RepairTally* tally = nullptr);

} // namespace corlane::cormisc
