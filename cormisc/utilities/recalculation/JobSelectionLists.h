#pragma once
// The two job lists of the job cost rebuild's job selection: the jobs available for a rebuild
// (closed ones only when shown, inactive open ones only when shown) and the jobs chosen, each
// sorted by job id. The colours of a row follow the job: a closed job, an open job that is not
// active, and an active open job in the list's own colours.

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JobListEntry {
    std::string jobId;
    std::string name; // the first 40 characters of the job's name
    bool active = false;
    bool closed = false;
};

// The runtime's colours of a row's text and selected text (-1: the list's own).
struct JobListColours {
    std::int32_t text = -1;
    std::int32_t selectedText = -1;
};
JobListColours jobListColours(const JobListEntry& entry);

// The jobs that may be chosen, leaving out those already chosen.
std::vector<JobListEntry> availableJobs(data::Session& session, bool showInactive, bool showClosed,
                                        const std::vector<JobListEntry>& chosen);
// Every job a rebuild of all jobs takes: the open ones, and the closed ones when they are rebuilt too.
std::vector<JobListEntry> everyRebuildJob(data::Session& session, bool recalcClosedJobs);
// Moves the entry at `at` of `from` into `to`, keeping both sorted by job id.
void moveJobEntry(std::vector<JobListEntry>& from, std::size_t at, std::vector<JobListEntry>& to);
void sortJobEntries(std::vector<JobListEntry>& entries);

} // namespace corlane::cormisc
