// The journal line form's job search: ids that begin with the typed text, else names that hold
// it in any mix of capitals, and the job id a chosen line names.

#include "cormisc/utilities/moves/JobSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

const std::vector<JobSearchEntry> searchJobs = {
    {"2702", "Riverside Elementary Gym Addition"},
    {"2701", "Maple Street Medical Office"},
    {"2603", "Oakwood Library Parking Lot"},
    {"3100", "Maple Grove Townhomes"},
};

TEST(JobSearchTest, IdsThatBeginWithTheTextElseNamesThatHoldIt)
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
        {"  gym ", {"2702 - Riverside Elementary Gym Addition"}},
        {"9", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jobSearchLines(searchJobs, c.typed), c.lines) << c.typed;
}

TEST(JobSearchTest, TheChosenLineNamesItsJobByTheJobIdLength)
{
    EXPECT_EQ(jobOfSearchLine("2701 - Maple Street Medical Office", 10), "2701");
    EXPECT_EQ(jobOfSearchLine("2701 - Maple Street Medical Office", 6), "2701");
    EXPECT_EQ(jobOfSearchLine("270100 - Maple Street", 6), "270100");
    EXPECT_EQ(jobOfSearchLine("", 6), "");
}

} // namespace
} // namespace corlane::cormisc::testing
