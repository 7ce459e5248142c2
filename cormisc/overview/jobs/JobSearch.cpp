/*
 * Finds jobs by typed text and converts between list lines and job ids. Ids are matched from their
 * start with case as typed; names are searched anywhere, ignoring case, only when no id matches.
 */
#include "cormisc/overview/jobs/JobSearch.h"

#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

std::vector<std::string> jobSearchLines(const Queue<data::JobSearchEntry>& jobs, const std::string& typed)
{
    const std::string text = clip(typed);
    std::vector<data::JobSearchEntry> byId = jobs.entries();
    std::sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) { return a.jobId.str() < b.jobId.str(); });
    std::vector<std::string> lines;
    auto line = [](const data::JobSearchEntry& job) { return clip(job.jobId.str()) + " - " + clip(job.jobName.str()); };
    for (const data::JobSearchEntry& job : byId)
        if (clip(job.jobId.str()).starts_with(text))
            lines.push_back(line(job));
    // Every id starts with blank text, so an empty entry lists all jobs by id and never reaches
    // the names.
    if (!lines.empty() || text.empty())
        return lines;
    std::vector<data::JobSearchEntry> byName = jobs.entries();
    std::sort(byName.begin(), byName.end(),
              [](const auto& a, const auto& b) { return a.jobName.str() < b.jobName.str(); });
    const std::string wanted = upper(text);
    for (const data::JobSearchEntry& job : byName)
        if (upper(job.jobName.str()).find(wanted) != std::string::npos)
            lines.push_back(line(job));
    return lines;
}

// "2701 - Oak Street" gives "2701"; a line without the dash is taken whole, then cut to
// `idLength`.
std::string jobIdOfSearchLine(const std::string& line, std::size_t idLength)
{
    // A line is the id, " - " and the name: an id shorter than the length ends at the dash.
    const std::string id = line.substr(0, line.find(" - "));
    return clip(id.substr(0, idLength));
}

// Zeros go on the right: "27" at length 4 becomes "2700". A blank id stays blank and a longer one
// is not cut.
std::string padJobId(const std::string& id, std::size_t idLength)
{
    std::string padded = clip(id);
    if (!padded.empty() && padded.size() < idLength)
        padded.append(idLength - padded.size(), '0');
    return padded;
}

} // namespace corlane::cormisc
