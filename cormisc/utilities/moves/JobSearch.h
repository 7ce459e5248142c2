#pragma once
// The job search of the journal line form: a typed text that is no job's id is looked for among
// the jobs, first as the beginning of their ids and, when none begins so, inside their names in
// any mix of capitals. Each job found gives one line, its id, " - " and its name.

#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JobSearchEntry {
    std::string jobId;
    std::string jobName;
};

// Every job of the company, by id.
std::vector<JobSearchEntry> readJobSearchEntries(data::Session& session);

// The lines of the jobs `typed` finds: those whose id begins with it, in id order; when there are
// none, those whose name holds it, in name order. None for a blank text.
std::vector<std::string> jobSearchLines(std::vector<JobSearchEntry> entries, std::string_view typed);

// The job id a chosen line names: its first `jobIdLength` characters, clipped.
std::string jobOfSearchLine(std::string_view line, int jobIdLength);

} // namespace corlane::cormisc
