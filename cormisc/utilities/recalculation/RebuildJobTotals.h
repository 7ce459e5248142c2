#pragma once
// RebuildJobTotals: for one job inside the job cost rebuild's transaction, zeroes the chosen
// totals of the job and of each of its cost lines and sums them again from the job's journal
// lines, its AR invoices and its payroll detail. A job that is not on file is skipped.

#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/recalculation/JobCostOptions.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityTransaction;

class RebuildJobTotals {
public:
    RebuildJobTotals(data::Session& session, UtilityTransaction& transaction, const JobCostOptions& options,
                     UtilityProgress& progress, std::string& currentCode)
        : session_(session), transaction_(transaction), options_(options), progress_(progress),
          currentCode_(currentCode)
    {
    }

    void rebuild(const std::string& jobId);

private:
    data::Session& session_;
    UtilityTransaction& transaction_;
    const JobCostOptions& options_;
    UtilityProgress& progress_;
    std::string& currentCode_;
};

} // namespace corlane::cormisc
