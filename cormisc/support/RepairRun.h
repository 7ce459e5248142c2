#pragma once
// The one way every repair of the support toolbox runs: it asks its confirmation, takes its
// tables into one transaction (stopping with the "in use" message, nothing changed, when another
// station holds one), walks its rows one at a time with the progress moving, shows and counts a
// row whose write fails, undoes the rest of that row's unit (the rows that belong with it) and
// goes on, commits, and ends with its completion message. Killed on the way, nothing of it is
// kept: the rows are written inside the one transaction.

#include "cormisc/support/RepairDescriptor.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "framework/core/ProcessClass.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The toolbox window while a repair runs: "Close" hidden and the progress shown, then restored.
class RepairDisplay {
public:
    virtual ~RepairDisplay() = default;
    virtual void setRunning(bool running) = 0;
    virtual void showPercent(int percent) = 0;
};

enum class RepairOutcome {
    Declined,   // any answer but "&Yes": nothing happened
    NotOpened,  // a table could not be made ready (the data layer told why)
    InUse,      // another station holds a table: told, nothing changed
    Completed,  // committed; the completion message shown
    NotSaved,   // the commit (or the undoing of a unit) failed: told, nothing changed
};

class RepairRun : public fw::ProcessClass {
public:
    RepairRun(data::Session& session, const RepairDescriptor& repair);

    // Confirmation, tables, transaction; true when the walks may start.
    bool prepare();
    std::int64_t total() const override { return total_; }
    std::int64_t done() const override { return done_; }
    fw::StepResult step() override;
    // A repair runs to its end once it has begun: its transaction is kept whole by the commit.
    bool confirmCancel() override { return false; }

    RepairOutcome outcome() const { return outcome_; }
    const RepairTally& tally() const { return tally_; }

private:
    void walkRow();
    void writeRow(const RepairWalk& walk, RowVerdict verdict);
    void endUnit();
    void finish();

    data::Session& session_;
    const RepairDescriptor& repair_;
    UtilityTransaction transaction_;
    std::size_t walk_ = 0;
    bool walkStarted_ = false;
    std::int64_t total_ = 0;
    std::int64_t done_ = 0;
    RepairTally tally_;
    RepairOutcome outcome_ = RepairOutcome::Declined;
    // The unit of rows being written: begun at its first write, its rows written and to write.
    bool unitOpen_ = false;
    bool unitFailed_ = false;
    std::int64_t unitWritten_ = 0;
    std::int64_t unitRows_ = 0;
    std::string brokenText_; // a unit that could not be begun, kept or undone: nothing is saved
};

// Runs the repair through its whole frame, the display (when given) kept up to date.
RepairOutcome runRepair(data::Session& session, const RepairDescriptor& repair, RepairDisplay* display,
                        RepairTally* tally = nullptr);

} // namespace corlane::cormisc
