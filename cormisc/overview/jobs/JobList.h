#pragma once
// BuildJobList: the jobs of the job cost overview list under the user's limits, their rows in
// job id order, the column totals and the entries of the bar graph. The jobs of a project manager
// or superintendent come from their JCMANAGER rows (each job once), further limited by the row's
// condition; otherwise every job that meets the condition is listed.

#include "cordata/tables/JCLIMITS.h"
#include "cormisc/overview/jobs/JobListGraph.h"
#include "cormisc/overview/jobs/JobListRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* ProjectManagerRole = "Project Manager";
inline constexpr const char* SuperintendentRole = "Superintendent";

// Whose jobs the list holds: a manager id and a superintendent id, 0 for none.
struct JobListManagers {
    std::int32_t managerId = 0;
    std::int32_t superintendentId = 0;
    bool any() const { return managerId != 0 || superintendentId != 0; }
};

// The managers of the list: the project manager the list runs for (`selectedManagerId`, the
// row's own choices then unused), else the row's chosen manager and superintendent.
JobListManagers jobListManagers(const data::JCLIMITS::Record& limits, std::int32_t selectedManagerId);

struct JobList {
    std::vector<JobListRow> rows; // in job id order
    JobListTotals totals;
    std::vector<JobGraphEntry> graph; // in reading order, numbered by the graph's sort later
    bool limited = false;             // JobListLimited
    bool filteredByManager = false;   // JobsFilteredByManager
};

// The job ids that JCMANAGER gives the employee in `role`, in the key's order.
int readManagedJobIds(data::Session& session, std::int32_t employeeId, const char* role,
                      std::vector<std::string>& ids);

// The list for the limits row in `limits`; answers 0 or the error code of the read that stopped.
int BuildJobList(data::Session& session, const data::JCLIMITS::Record& limits, std::int32_t selectedManagerId,
                 JobList& list);

} // namespace corlane::cormisc
