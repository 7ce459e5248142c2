/*
 * Loads the jobs into memory, answers a typed text with display lines and turns a chosen line back
 * into a job id. The entries read by readJobSearchEntries go to jobSearchLines, which takes its
 * own copy and so may sort it freely. jobOfSearchLine undoes what jobSearchLine put together, so
 * the " - " between id and name must stay the same in both.
 */
#include "cormisc/utilities/moves/JobSearch.h"

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"

#include <algorithm>
#include <cctype>

namespace corlane::cormisc {

namespace {

std::string jobSearchUpper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string jobSearchClipped(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(' ');
    const std::size_t begin = text.find_first_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(begin, end - begin + 1));
}

std::string jobSearchLine(const JobSearchEntry& entry)
{
    return jobSearchClipped(entry.jobId) + " - " + jobSearchClipped(entry.jobName);
}

} // namespace

std::vector<JobSearchEntry> readJobSearchEntries(data::Session& session)
{
    std::vector<JobSearchEntry> entries;
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    // A job table that fails to open or to be positioned gives the same empty list as one without
    // jobs.
    if (jobs.tryOpen() != 0)
        return entries;
    jobs.clear();
    if (jobs.setFirst(data::JCHEADER::KeyJobID) != 0)
        return entries;
    while (jobs.tryNext() == 0)
        entries.push_back({std::string(jobs.rec().JobID.clip()), std::string(jobs.rec().JobName.clip())});
    return entries;
}

std::vector<std::string> jobSearchLines(std::vector<JobSearchEntry> entries, std::string_view typed)
{
    const std::string text = jobSearchClipped(typed);
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    std::sort(entries.begin(), entries.end(),
              [](const JobSearchEntry& a, const JobSearchEntry& b) { return a.jobId < b.jobId; });
    // Capitals count here, and only the beginning is compared: "10" finds "100" and "1020" but not
    // "210".
    for (const JobSearchEntry& entry : entries)
        if (jobSearchClipped(entry.jobId).compare(0, text.size(), text) == 0)
            lines.push_back(jobSearchLine(entry));
    if (!lines.empty())
        return lines;
    // The entries are already in id order, so the stable sort leaves jobs of the same name by id.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const JobSearchEntry& a, const JobSearchEntry& b) { return a.jobName < b.jobName; });
    const std::string wanted = jobSearchUpper(text);
    for (const JobSearchEntry& entry : entries)
        if (jobSearchUpper(entry.jobName).find(wanted) != std::string::npos)
            lines.push_back(jobSearchLine(entry));
    return lines;
}

std::string jobOfSearchLine(std::string_view line, int jobIdLength)
{
    // A line is the id, " - " and the name: an id shorter than the length ends at the dash.
    const std::string_view id = line.substr(0, line.find(" - "));
    // A negative length counts as 0 and gives an empty id. With a length of 3, "1001 - Main" gives
    // "100".
    const std::size_t length = static_cast<std::size_t>(std::max(0, jobIdLength));
    return jobSearchClipped(id.substr(0, std::min(length, id.size())));
}

} // namespace corlane::cormisc
