// Handing a cost line to the cost code overview: the first line of a cost code as shown, and the
// line named in SelectedCostLineID taken into the buffer once.

#include "cormisc/overview/jobs/JobCostLineHandOver.h"

#include "JobOverviewCompany.h"
#include "cordata/Globals.h"
#include "cordata/tables/JCCOST.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using testing::JobOverviewCompany;

class JobCostLineHandOverTest : public ::testing::Test {
protected:
    JobCostLineHandOverTest()
    {
        company.job("5000");
        // Two lines share the code as shown, one of another job has it too.
        line("2701", "03-300", "M", "03-300", 1);
        line("2701", "03-300", "L", "03-300", 2);
        line("2701", "01-100", "L", "01-100L", 3);
        line("2700", "03-300", "E", "03-300", 4);
    }

    void line(const char* job, const char* code, const char* type, const char* shown, int id)
    {
        company.add<data::JCCOST>([&](data::JCCOST::Record& l) {
            l.PrimaryRecordID = id;
            l.JobID = job;
            l.CostCode = code;
            l.CostType = type;
            l.EntryMask = shown;
            l.RecordID = std::string(job) + "      " + code + "    " + type;
        });
    }

    data::JCCOST::Record& buffer() { return company.session().rec<data::JCCOST>(); }

    JobOverviewCompany company;
};

TEST_F(JobCostLineHandOverTest, TheFirstLineOfTheCodeInCodeAndTypeOrderIsFetchedWhateverTheBufferHeld)
{
    const struct {
        const char* code;
        bool found;
        const char* recordId;
    } cases[] = {
        {"03-300", true, "2701      03-300    L"},   // L before M, whatever the buffer's type
        {"01-100L", true, "2701      01-100    L"},
        {"01-100L  ", true, "2701      01-100    L"}, // trailing blanks aside
        {"99-999", false, "kept"},
        {"", false, "kept"},
    };
    for (const auto& c : cases) {
        buffer() = {};
        buffer().RecordID = "kept";
        buffer().CostType = "M";
        EXPECT_EQ(fetchFirstCostLineOfCode(company.session(), "2701", c.code), c.found) << c.code;
        EXPECT_EQ(buffer().RecordID.str(), c.recordId) << c.code;
    }
}

TEST_F(JobCostLineHandOverTest, TheSelectedLineReplacesTheBufferOnceAndAnUnknownOneLeavesIt)
{
    data::Globals& globals = company.session().globals();
    ASSERT_TRUE(fetchFirstCostLineOfCode(company.session(), "2701", "01-100L"));

    globals.SelectedCostLineID = "2701      03-300    M";
    takeSelectedCostLine(company.session());
    EXPECT_EQ(buffer().PrimaryRecordID, 1);
    EXPECT_EQ(globals.SelectedCostLineID.str(), "");

    globals.SelectedCostLineID = "2701      77-777    L";
    takeSelectedCostLine(company.session());
    EXPECT_EQ(buffer().PrimaryRecordID, 1);
    EXPECT_EQ(globals.SelectedCostLineID.str(), "");

    takeSelectedCostLine(company.session()); // blank: nothing read
    EXPECT_EQ(buffer().PrimaryRecordID, 1);
}

} // namespace
} // namespace corlane::cormisc
