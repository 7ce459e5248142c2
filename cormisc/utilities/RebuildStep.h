#pragma once
// A rebuild of stored totals from their detail (balances, job, equipment and inventory totals),
// as one step that either takes its own tables into a transaction of its own (run()) or works in
// a transaction that its caller holds (rebuildIn()), as a history move does after it has moved
// the detail rows: the caller takes tables() with its own, and the step reports every row it
// cannot write to the caller's transaction and leaves commit and rollback to the caller.

#include "cormisc/utilities/UtilityProgress.h"

#include <vector>

namespace corlane::data {
struct TableDef;
}

namespace corlane::cormisc {

class UtilityTransaction;

class RebuildStep {
public:
    virtual ~RebuildStep() = default;

    // The tables the step writes, for the transaction that it or its caller takes.
    virtual std::vector<const data::TableDef*> tables() const = 0;
    // The work, inside a transaction that holds tables(); failed writes go to `transaction`.
    virtual void rebuildIn(UtilityTransaction& transaction) = 0;

    UtilityProgress& progress() { return progress_; }

protected:
    UtilityProgress progress_;
};

} // namespace corlane::cormisc
