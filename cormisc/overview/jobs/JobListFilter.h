#pragma once
// The user's limits of the job list ("Job Overview" row of JCLIMITS) as a condition on JCHEADER:
// the jobs (a range, or the list kept in LIMLIST), their status and their department. Every value
// from the row reaches the data layer as a bound value; nothing of it becomes filter text.

#include "cordata/Predicate.h"
#include "cordata/tables/JCLIMITS.h"

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* JobOverviewLimitsReport = "Job Overview";

struct JobFilter {
    data::Predicate condition; // always true when the row limits nothing
    bool limited = false;      // JobListLimited: the list shows fewer jobs than the default row
    int error = 0;             // the error code of a failed read of the job list, 0 otherwise
};

// The job ids of the row's list in LIMLIST, in the list's key order.
int readLimitedJobIds(data::Session& session, const data::JCLIMITS::Record& limits, std::vector<std::string>& ids);

// BuildJobFilter: the condition and the limited flag of the row in `limits`.
JobFilter BuildJobFilter(data::Session& session, const data::JCLIMITS::Record& limits);

// Reads the user's "Job Overview" row into the JCLIMITS buffer; answers the read's error code.
int readJobOverviewLimits(data::Session& session);

// Creates the user's row with its defaults (active and inactive jobs shown, nothing else limited)
// when the user has none; the row is in the JCLIMITS buffer after it.
int ensureJobOverviewLimits(data::Session& session);

// "Clear Limits": the user's row back to its defaults, written.
int clearJobOverviewLimits(data::Session& session);

} // namespace corlane::cormisc
