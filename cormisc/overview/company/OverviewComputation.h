#pragma once
// One computation of the overview's figures in steps (cash, receivables, payables, ratio, jobs,
// payroll, equipment, purchase orders), shared by OverviewCalc and the live overview window: the
// caller runs step() until finished(), showing progress between steps. The receivables and
// payables steps also write the customers' and vendors' aging flags.

#include "cormisc/overview/company/OverviewFigures.h"
#include "runtime/Dates.h"

#include <cstddef>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class OverviewComputation {
public:
    // Zeroes the figures (all but the profit, ratio, statement and labels) to start. Without
    // `writeFlags` (the caller could not take the customers and vendors) no flag is written.
    OverviewComputation(data::Session& session, OverviewFigures& figures, OverviewScope scope,
                        bool writeFlags = true);

    static constexpr std::size_t total() { return 8; }
    std::size_t done() const { return done_; }
    bool finished() const { return done_ == total(); }
    // The progress a step publishes as it begins: 10, 20, 40, 60, 70, 80, 90, 100.
    int progressOfNextStep() const;
    // Runs the next step; 0, or the error code of a read that failed (the step is then done).
    int step();

private:
    int receivables();
    int payables();

    data::Session& session_;
    OverviewFigures& figures_;
    OverviewScope scope_;
    bool writeFlags_;
    Date today_;
    std::size_t done_ = 0;
};

} // namespace corlane::cormisc
