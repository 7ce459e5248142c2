#pragma once
// The jobs a superintendent sees, and the clean-up of the viewers' tags on the jobs.

#include "cordata/Predicate.h"
#include "cormisc/overview/jobs/JobList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The superintendent's open jobs, those JCMANAGER assigns to the employee in the role
// "Superintendent" (none assigned: no job). "Include Inactive Jobs" keeps that set and toggles
// only the active test: `includeInactive` empty is the list as first opened (inactive jobs
// shown), false shows only the active jobs, true every open one.
int superintendentJobCondition(data::Session& session, std::int32_t superintendentId,
                               std::optional<bool> includeInactive, data::Predicate& condition,
                               std::vector<std::string>* ids = nullptr);

// The seconds the tag clean-up waits for JCHEADER.
inline constexpr int ManagerTagWaitSeconds = 5;

// Removes from every job's JCH:ManagerTags the first "P" + the manager id and the first "S" +
// the superintendent id (seven digits each), writing only the rows that change, in one
// transaction. When JCHEADER cannot be taken it writes nothing and answers the error code.
int removeManagerTags(data::Session& session, const JobListManagers& managers, int* changed = nullptr);

// The tags text without the first occurrence of `tag`.
std::string withoutManagerTag(const std::string& tags, const std::string& tag);
std::string managerTag(char role, std::int32_t employeeId);

} // namespace corlane::cormisc
