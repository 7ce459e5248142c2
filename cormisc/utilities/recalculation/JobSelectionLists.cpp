/*
 * Reads the job headers into list entries and keeps those lists in job id order. Both list
 * builders hand a test to one shared walk over the headers, which turns each row into an entry and
 * keeps those the test takes. Moving an entry between lists and choosing row colours work on the
 * entries alone, without touching the database.
 */
#include "cormisc/utilities/recalculation/JobSelectionLists.h"

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"

#include <algorithm>
#include <functional>

namespace corlane::cormisc {

namespace {

constexpr std::size_t JobListNameWidth = 40;

// Headers that cannot be opened give an empty list, which a caller cannot tell from no job passing
// the test.
std::vector<JobListEntry> jobsWhere(data::Session& session, const std::function<bool(const JobListEntry&)>& taken)
{
    std::vector<JobListEntry> jobs;
    data::Table<data::JCHEADER>& headers = session.access<data::JCHEADER>();
    if (headers.open() != 0)
        return jobs;
    headers.clear();
    headers.set(data::JCHEADER::KeyJobID);
    while (headers.next() == 0) {
        const data::JCHEADER::Record& job = headers.rec();
        JobListEntry entry{std::string(job.JobID.clip()), std::string(job.JobName.clip()).substr(0, JobListNameWidth),
                           job.Active != 0, job.Closed == 1};
        if (taken(entry))
            jobs.push_back(std::move(entry));
    }
    sortJobEntries(jobs);
    return jobs;
}

} // namespace

JobListColours jobListColours(const JobListEntry& entry)
{
    // Closed is tested first, so a job that is both closed and inactive gets the closed colours.
    if (entry.closed)
        return {255, 13158655};
    if (!entry.active)
        return {32768, 65280};
    return {};
}

void sortJobEntries(std::vector<JobListEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const JobListEntry& a, const JobListEntry& b) { return a.jobId < b.jobId; });
}

std::vector<JobListEntry> availableJobs(data::Session& session, bool showInactive, bool showClosed,
                                        const std::vector<JobListEntry>& chosen)
{
    return jobsWhere(session, [&](const JobListEntry& job) {
        const bool alreadyChosen = std::any_of(chosen.begin(), chosen.end(),
                                               [&job](const JobListEntry& other) { return other.jobId == job.jobId; });
        if (alreadyChosen)
            return false;
        // For a closed job showClosed alone decides: one that is closed and inactive is listed
        // even when showInactive is off.
        return job.closed ? showClosed : job.active || showInactive;
    });
}

std::vector<JobListEntry> everyRebuildJob(data::Session& session, bool recalcClosedJobs)
{
    return jobsWhere(session, [recalcClosedJobs](const JobListEntry& job) { return !job.closed || recalcClosedJobs; });
}

void moveJobEntry(std::vector<JobListEntry>& from, std::size_t at, std::vector<JobListEntry>& to)
{
    if (at >= from.size())
        return;
    to.push_back(from[at]);
    // Erasing leaves the remaining entries in order, so only the receiving list is sorted again.
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
    sortJobEntries(to);
}

} // namespace corlane::cormisc
