// The job search's pick list: ids that begin with the typed text, else names that hold it in any
// mix of capitals, and the job id a chosen line names.

#include "cormisc/overview/jobs/JobSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

Queue<data::JobSearchEntry> searchJobs()
{
    Queue<data::JobSearchEntry> jobs;
    for (const auto& [id, name] : std::vector<std::pair<const char*, const char*>>{
             {"2702", "Riverside Elementary Gym Addition"},
             {"2701", "Maple Street Medical Office"},
             {"2603", "Oakwood Library Parking Lot"},
             {"3100", "Maple Grove Townhomes"}}) {
        jobs.buffer.jobId = id;
        jobs.buffer.jobName = name;
        jobs.add();
    }
    return jobs;
}

TEST(JobSearchLinesTest, IdsThatBeginWithTheTextElseNamesThatHoldIt)
{
    struct Case {
        const char* typed;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"27", {"2701 - Maple Street Medical Office", "2702 - Riverside Elementary Gym Addition"}},
        {"260", {"2603 - Oakwood Library Parking Lot"}},
        // No id begins so: the names, in name order, whatever the capitals.
        {"maple", {"3100 - Maple Grove Townhomes", "2701 - Maple Street Medical Office"}},
        {"LIBRARY", {"2603 - Oakwood Library Parking Lot"}},
        {"9", {}},
    };
    const Queue<data::JobSearchEntry> jobs = searchJobs();
    for (const Case& c : cases)
        EXPECT_EQ(jobSearchLines(jobs, c.typed), c.lines) << c.typed;
}

TEST(JobSearchLinesTest, TheChosenLineNamesItsJobByTheJobIdLength)
{
    EXPECT_EQ(jobIdOfSearchLine("2701 - Maple Street Medical Office", 10), "2701");
    EXPECT_EQ(jobIdOfSearchLine("2701 - Maple Street Medical Office", 6), "2701");
    EXPECT_EQ(jobIdOfSearchLine("270100 - Maple Street", 6), "270100");
    EXPECT_EQ(jobIdOfSearchLine("", 6), "");
}

} // namespace
} // namespace corlane::cormisc::testing
