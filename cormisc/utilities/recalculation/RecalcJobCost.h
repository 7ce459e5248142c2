#pragma once
// RecalcJobCost (exported RECALCJOBCOST, the window "Recalculate Job Cost Totals"): rebuilds the
// stored job totals (JCHEADER) and cost line totals (JCCOST) from the general ledger journal.
// Before the jobs are rebuilt the run tidies every job journal line (cost code, code-type-group
// and subsidiary code in their full forms, upper case), upper-cases the job ids of jobs and cost
// lines and sets each subcontract line's original contract to its budget less its change orders;
// it may also recover cost lines that journal lines name but that are missing, and reset the
// closing dates of closed jobs. Then each selected job is rebuilt (RebuildJobTotals).

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/utilities/RebuildStep.h"
#include "cormisc/utilities/recalculation/JobCostOptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* RecalcJobCostQuestion =
    "This process will recalculate costs for all |selected jobs, and may be very time consuming.  |Are you "
    "sure you wish to perform this procedure |at this time?";
inline constexpr const char* RecalcJobCostCompleted = "The Job Cost Recalculation process has been completed";

// A silent call: REPORTFILTER beginning with "Automatic", optionally naming two jobs in
// characters 10 to 19 and 20 to 29.
struct JobCostSilentCall {
    bool silent = false;
    std::vector<std::string> jobIds; // empty: every job
};
JobCostSilentCall readJobCostSilentCall(std::string_view reportFilter);
// The options a silent call runs with: cost, quantity, billed and received totals, nothing else.
JobCostOptions silentJobCostOptions();

class RecalcJobCostRun : public RebuildStep {
public:
    RecalcJobCostRun(data::Session& session, JobCostOptions options) : session_(session), options_(options) {}

    // The jobs to rebuild; with none chosen, every open job (and the closed ones when asked).
    void selectJobs(std::vector<std::string> jobIds) { chosen_ = std::move(jobIds); }
    // Only these jobs, none when the list is empty (the user's own list of jobs).
    void selectOnly(std::vector<std::string> jobIds)
    {
        chosen_ = std::move(jobIds);
        onlyChosen_ = true;
    }
    // The status line: what the run is doing now.
    const std::string& currentCode() const { return currentCode_; }

    std::vector<const data::TableDef*> tables() const override;
    void rebuildIn(UtilityTransaction& transaction) override;

private:
    static std::vector<const data::TableDef*> readTables();
    static void copyCostCodeDefaults(const data::JCCODE::Record& code, std::string_view type,
                                     data::JCCOST::Record& line);
    std::vector<std::string> selectedJobs();
    std::int64_t rowTotal(const std::vector<std::string>& jobs);
    void prepareJournal(UtilityTransaction& transaction, const std::vector<std::string>& jobs);
    void recoverCostLine(UtilityTransaction& transaction, const data::GLTRANS::Record& entry);
    void prepareJobs(UtilityTransaction& transaction);
    void prepareCostLines(UtilityTransaction& transaction);
    void resetCloseDates(UtilityTransaction& transaction);

    data::Session& session_;
    JobCostOptions options_;
    std::vector<std::string> chosen_;
    bool onlyChosen_ = false;
    std::string currentCode_;
};

} // namespace corlane::cormisc
