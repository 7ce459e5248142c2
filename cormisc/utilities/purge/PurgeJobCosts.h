#pragma once
// The removal of job-cost detail for a job id that is being used again: the journal lines of the
// chosen jobs (one, a range, or a saved list) posted up to and including the cut-off fiscal
// period keep their account, amount and period but no longer belong to a job.

#include "cormisc/utilities/purge/PurgeFrame.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

class PurgeJobCosts : public PurgeModule {
public:
    // `jobList`: the jobs of the saved list, for the job limit "L".
    explicit PurgeJobCosts(std::vector<std::string> jobList = {}) : jobList_(std::move(jobList)) {}

    std::string_view name() const override { return "Job Costs"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Job Cost Removal has been completed."; }
    std::string_view newRecordPrompt() const override { return "Number of Records Modified:"; }
    std::string auditText(data::Session& session) const override;
    bool asksExclusiveAccess() const override { return true; }

private:
    PurgeSettings settings_;
    std::vector<std::string> jobList_;
};

} // namespace corlane::cormisc
