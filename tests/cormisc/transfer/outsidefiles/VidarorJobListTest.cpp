// The vidaroR job list: the manager columns from JCMANAGER (the main project manager first, at
// most three project managers, the first other role as superintendent, a missing employee
// filling nothing), the filter of the three check boxes, the original anticipated profit and
// the profit to date of a job with an entry.

#include "cormisc/transfer/outsidefiles/VidarorJobList.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCMANAGER.h"
#include "cordata/tables/PREMP.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Runs the job list functions against rows inserted into a test company's tables. The constructor
// fills the same employees, jobs and cost lines for every test through the add helpers, and a test
// then adds only what it varies: manager rows, a filter or a queue entry. The functions under test
// read those rows back through the same session, so all inserts must come before the call. The
// figures expected in the tests are worked out from the amounts given in the constructor.
class VidarorJobListTest : public ::testing::Test {
protected:
    // The ASSERTs in the helpers return only from the helper, but a fatal failure recorded during
    // construction makes gtest skip the test body, so no test runs on half the rows.
    VidarorJobListTest()
    {
        for (const auto& [id, name] : std::map<std::uint32_t, const char*>{
                 {1, "Ann Archer"}, {2, "Bob Baker"}, {3, "Cy Cole"}, {4, "Di Dunn"}, {5, "Ed Eames"}, {6, "Flo Fox"}})
            addEmployee(id, name);
        // J100 is active and open. Its profit to date is billed less costs, 52000.00 - 30000.00 =
        // 22000.00.
        addJob(1, "J100", "Main St", 1, 0, "100000.00", "52000.00", "30000.00");
        // J200 is inactive and open and gets no cost line, so its original profit stays the whole
        // contract, 8000.00.
        addJob(2, "J200", "Old Mill", 0, 0, "8000.00", "0.00", "0.00");
        // J300 is both active and closed, which lets the filter test show that closed outweighs
        // active. Its profit to date is 5000.00 - 4100.50 = 899.50.
        addJob(3, "J300", "Harbour", 1, 1, "5000.00", "5000.00", "4100.50");
        // Two lines on one job prove that the budgets are summed: 40000.00 + 25000.25 = 65000.25,
        // leaving an original profit of 34999.75.
        addCost("J100", "40000.00");
        addCost("J100", "25000.25");
    }

    void addEmployee(std::uint32_t id, const char* name)
    {
        auto& employees = company.session().access<data::PREMP>();
        ASSERT_EQ(employees.tryOpen(), 0);
        employees.clear();
        employees.rec().EmployeeID = id;
        employees.rec().FullName = name;
        ASSERT_EQ(employees.tryInsert(), 0);
    }

    void addJob(std::int32_t recordId, const char* id, const char* name, int active, int closed, const char* contract,
                const char* billed, const char* costs)
    {
        auto& jobs = company.session().access<data::JCHEADER>();
        ASSERT_EQ(jobs.tryOpen(), 0);
        jobs.clear();
        jobs.rec().RecordID = recordId;
        jobs.rec().JobID = id;
        jobs.rec().JobName = name;
        jobs.rec().Active = static_cast<std::uint8_t>(active);
        jobs.rec().Closed = static_cast<std::uint8_t>(closed);
        jobs.rec().OriginalContract = Decimal::parse(contract).value();
        jobs.rec().Billed = Decimal::parse(billed).value();
        jobs.rec().TotalCostToDate = Decimal::parse(costs).value();
        ASSERT_EQ(jobs.tryInsert(), 0);
    }

    void addCost(const char* job, const char* budget)
    {
        auto& costs = company.session().access<data::JCCOST>();
        ASSERT_EQ(costs.tryOpen(), 0);
        costs.clear();
        costs.rec().JobID = job;
        costs.rec().OriginalBudget = Decimal::parse(budget).value();
        // The counter is raised here and reused on the next line, so the first cost line gets 1
        // and "1", the second 2 and "2". Swapping the two lines would put the ids out of step.
        costs.rec().PrimaryRecordID = ++costLines;
        costs.rec().RecordID = std::to_string(costLines);
        ASSERT_EQ(costs.tryInsert(), 0);
    }

    // The order of the calls matters: the cases speak of the first manager or the first other role
    // in the order in which the rows were added.
    void addManager(const char* job, std::uint32_t employee, const char* role, int main)
    {
        auto& managers = company.session().access<data::JCMANAGER>();
        ASSERT_EQ(managers.tryOpen(), 0);
        managers.clear();
        managers.rec().JobID = job;
        managers.rec().EmployeeID = employee;
        managers.rec().Role = role;
        managers.rec().MainProjectManager = static_cast<std::uint8_t>(main);
        ASSERT_EQ(managers.tryPrimeAutoInc(), 0);
        ASSERT_EQ(managers.tryInsert(), 0);
    }

    data::testing::TestCompany company;
    // Handed to both list functions and never filled here. It starts empty in each test but is
    // carried from one case to the next within a test.
    std::map<std::uint32_t, std::string> names;
    std::int32_t costLines = 0;
};

TEST_F(VidarorJobListTest, TheManagerColumnsFollowTheRoles)
{
    struct Manager {
        std::uint32_t employee;
        const char* role;
        int main;
    };
    struct Case {
        const char* what;
        std::vector<Manager> managers;
        VidarorManagers expected;
    };
    // Expected values stand in the order first, second and third project manager, then
    // superintendent. In the last case 99 and 98 have no employee row, so Cy Cole moves up to the
    // first column and the foreman Flo Fox becomes superintendent.
    const Case cases[] = {
        {"no managers", {}, {"", "", "", ""}},
        {"a project manager not marked main", {{2, "Project Manager", 0}}, {"Bob Baker", "", "", ""}},
        {"the main one first, whatever its place",
         {{2, "Project Manager", 0}, {1, "Project Manager", 1}},
         {"Ann Archer", "Bob Baker", "", ""}},
        {"a fourth project manager is not shown",
         {{1, "Project Manager", 0}, {2, "Project Manager", 0}, {3, "Project Manager", 0}, {4, "Project Manager", 0}},
         {"Ann Archer", "Bob Baker", "Cy Cole", ""}},
        {"only the first other role is the superintendent",
         {{5, "Superintendent", 0}, {6, "Foreman", 0}},
         {"", "", "", "Ed Eames"}},
        {"a missing employee uses up no column",
         {{99, "Project Manager", 0}, {98, "Superintendent", 0}, {3, "Project Manager", 0}, {6, "Foreman", 0}},
         {"Cy Cole", "", "", "Flo Fox"}},
    };
    // Gives the jobs C1 to C6. They have no JCHEADER row, so the manager columns must come from
    // the job id alone.
    int number = 0;
    for (const Case& c : cases) {
        // Each case on a job of its own; a neighbour's rows must not show.
        const std::string job = "C" + std::to_string(++number);
        for (const Manager& manager : c.managers)
            addManager(job.c_str(), manager.employee, manager.role, manager.main);
        const VidarorManagers shown = vidarorManagers(company.session(), job, names);
        EXPECT_EQ(shown.pm1, c.expected.pm1) << c.what;
        EXPECT_EQ(shown.pm2, c.expected.pm2) << c.what;
        EXPECT_EQ(shown.pm3, c.expected.pm3) << c.what;
        EXPECT_EQ(shown.super, c.expected.super) << c.what;
    }
}

TEST_F(VidarorJobListTest, TheCheckBoxesChooseTheJobs)
{
    struct Case {
        VidarorJobFilter filter;
        std::vector<std::string> jobs;
    };
    // All eight settings of the active, inactive and closed boxes. J300 appears exactly when the
    // closed box is on, whatever the active box says.
    const Case cases[] = {
        {{true, true, true}, {"J100", "J200", "J300"}}, {{true, true, false}, {"J100", "J200"}},
        {{false, true, false}, {"J200"}},               {{false, false, true}, {"J300"}},
        {{true, false, true}, {"J100", "J300"}},        {{false, false, false}, {}},
        {{false, true, true}, {"J200", "J300"}},        {{true, false, false}, {"J100"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        for (const VidarorJobLine& line : vidarorJobLines(company.session(), c.filter, {}, names))
            shown.push_back(line.jobId);
        // Compares the order of the jobs as well as the selection. On failure the three flags
        // print as digits, for example 101 for active and closed.
        EXPECT_EQ(shown, c.jobs) << c.filter.active << c.filter.inactive << c.filter.closed;
    }
}

TEST_F(VidarorJobListTest, TheFiguresOfALineAndOfItsEntry)
{
    UploadJobQueue queue;
    const std::vector<VidarorJobLine> lines = vidarorJobLines(company.session(), {true, true, true}, queue, names);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].originalProfit.toString(2), "34999.75");
    EXPECT_EQ(lines[0].profitToDate.toString(2), "22000.00");
    EXPECT_EQ(lines[1].originalProfit.toString(2), "8000.00") << "a job without cost lines";
    EXPECT_EQ(lines[2].profitToDate.toString(2), "899.50");

    UploadJobEntry entry = uploadJobEntry(lines[0], "From the job");
    EXPECT_EQ(entry.projectManager, "From the job");
    EXPECT_EQ(entry.originalBudget.toString(2), "65000.25");
    EXPECT_EQ(entry.profit.toString(2), "22000.00");
    // The entry's own figure must win over the computed one: the list shows -250.75 afterwards
    // instead of 22000.00.
    entry.profitToDate = Decimal::parse("-250.75").value();
    queue.push_back(entry);
    // The lines are built again because those above were made while the queue was empty.
    EXPECT_EQ(vidarorJobLines(company.session(), {true, true, true}, queue, names)[0].profitToDate.toString(2),
              "-250.75");
    // The lookup goes by the job's RecordID, 1 for J100, and returns a pointer into the queue
    // itself. J300 has RecordID 3 but was never queued, hence the null pointer.
    EXPECT_EQ(findUploadJob(queue, 1), &queue[0]);
    EXPECT_EQ(findUploadJob(queue, 3), nullptr);
}

TEST(VidarorRecordCountTest, CountsCarryThousandsSeparators)
{
    EXPECT_EQ(vidarorRecordCountText(1), "1 Record");
    EXPECT_EQ(vidarorRecordCountText(1234), "1,234 Records");
}

} // namespace
} // namespace corlane::cormisc::testing
