// The job cost overview list: the figures of a row, the jobs the user's limits and the managers
// select, the superintendent's jobs, the bar graph's pages and the clean-up of the viewers' tags.

#include "cormisc/overview/jobs/JobList.h"
#include "cormisc/overview/jobs/JobListFilter.h"
#include "cormisc/overview/jobs/JobListGraph.h"
#include "cormisc/overview/jobs/ManagerJobs.h"

#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/JCMANAGER.h"
#include "cordata/tables/LIMLIST.h"
#include "JobOverviewCompany.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace job_list_test {

// One case of the row figures: the totals stored on a job, then what the row must show for them.
// The money and percent figures are text so that amount() turns them into exact decimals; markup
// is the exception, a double in the row as well.
struct RowCase {
    const char* name;
    const char* contract;
    const char* budget;
    const char* cost;
    const char* estimate;
    const char* billed;
    const char* received;
    // expected
    const char* remaining;
    const char* toBeBilled;
    double markup;
    const char* costToComplete;
    const char* finalProfit;
    const char* profitToDate;
    const char* percentComplete;
    const char* grossMargin;
    const char* billingsInExcess;
    const char* costsInExcess;
};

class JobListRowFigures : public ::testing::TestWithParam<RowCase> {};

// Fills just the six totals that the expected figures depend on, and leaves the rest of the record
// at its defaults. Traced for CostsAheadOfBillings: 4000 spent of an estimated 8000 is 50 percent
// complete, the final profit is 10000 - 8000 = 2000, so 1000 of it is earned to date. Cost plus
// profit to date is 5000 against 4000 billed, which leaves 1000 of costs in excess of billings.
TEST_P(JobListRowFigures, FollowFromTheJobsStoredTotals)
{
    const RowCase& c = GetParam();
    data::JCHEADER::Record job;
    job.JobID = "1001";
    job.CurrentContract = amount(c.contract);
    job.TotalBudget = amount(c.budget);
    job.TotalCostToDate = amount(c.cost);
    job.EstimatedTotalCost = amount(c.estimate);
    job.Billed = amount(c.billed);
    job.Received = amount(c.received);
    const JobListRow row = makeJobListRow(job);
    EXPECT_EQ(row.remaining, amount(c.remaining));
    EXPECT_EQ(row.toBeBilled, amount(c.toBeBilled));
    // Markup is a binary floating value, so it is compared with a tolerance of a few units in the
    // last place; the decimals around it must match exactly.
    EXPECT_DOUBLE_EQ(row.markup, c.markup);
    EXPECT_EQ(row.costToComplete, amount(c.costToComplete));
    EXPECT_EQ(row.estimatedFinalProfit, amount(c.finalProfit));
    EXPECT_EQ(row.grossProfitToDate, amount(c.profitToDate));
    EXPECT_EQ(row.percentComplete, amount(c.percentComplete));
    EXPECT_EQ(row.grossMarginPercent, amount(c.grossMargin));
    EXPECT_EQ(row.billingsInExcess, amount(c.billingsInExcess));
    EXPECT_EQ(row.costsInExcess, amount(c.costsInExcess));
}

// The first three cases each put a zero where a ratio would divide by it. A contract of 0 gives a
// margin of 0 and also holds remaining and to-be-billed at 0, although 100 was received and 300
// billed. A budget of 0 gives a markup of -100. An estimate of 0 gives 0 percent complete, yet the
// cost to complete still goes negative: 0 - 2500. The last two cases differ in the amount billed,
// 4000 or 5000 against 5000 earned, and at equality both excess figures are 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobListRowFigures,
    ::testing::Values(
        // contract, budget, cost, estimate, billed, received
        RowCase{"ContractZero", "0", "5000", "1000", "4000", "300", "100", "0", "0", -100, "3000", "-4000", "-1000",
                "25", "0", "300", "0"},
        RowCase{"BudgetZero", "9000", "0", "0", "0", "0", "0", "9000", "9000", -100, "0", "9000", "0", "0", "100",
                "0", "0"},
        RowCase{"EstimateZero", "10000", "8000", "2500", "0", "3000", "2000", "8000", "7000", 25, "-2500", "10000",
                "0", "0", "100", "500", "0"},
        RowCase{"CostsAheadOfBillings", "10000", "8000", "4000", "8000", "4000", "3000", "7000", "6000", 25, "4000",
                "2000", "1000", "50", "20", "0", "1000"},
        RowCase{"EarnedEqualsBilled", "10000", "8000", "4000", "8000", "5000", "3000", "7000", "5000", 25, "4000",
                "2000", "1000", "50", "20", "0", "0"}),
    CaseName{});

// Tenths have no exact binary form, so the sums 0.60 and 3000.03 hold to the cent only if the
// totals stay decimal throughout. The remaining amount is worked out from the two sums: 3000.03 -
// 0.60 = 2999.43.
TEST(JobListTotalsTest, AddExactlyAndTheRemainingIsContractLessReceived)
{
    JobListTotals totals;
    for (const char* received : {"0.10", "0.20", "0.30"}) {
        data::JCHEADER::Record job;
        job.CurrentContract = amount("1000.01");
        job.Received = amount(received);
        totals.add(makeJobListRow(job));
    }
    EXPECT_EQ(totals.received, amount("0.60"));
    EXPECT_EQ(totals.contract, amount("3000.03"));
    EXPECT_EQ(totals.remaining(), amount("2999.43"));
}

// A company of jobs in two departments, active, inactive and closed, with their managers.
class JobListCompany : public JobOverviewCompany {
public:
    // Adds one job with a budget of 1000 and a cost of 400, so its graph bar has figures to show.
    // The record number comes from a counter, so a company can hold many jobs without the caller
    // numbering them.
    void job(const char* id, int active, int closed, const char* department = "1")
    {
        add<data::JCHEADER>([&](data::JCHEADER::Record& job) {
            job.RecordID = ++jobs_;
            job.JobID = id;
            job.JobName = std::string("Job ") + id;
            job.Active = static_cast<std::uint8_t>(active);
            job.Closed = static_cast<std::uint8_t>(closed);
            job.DepartmentID = department;
            job.TotalBudget = amount("1000");
            job.TotalCostToDate = amount("400");
        });
    }
    // Ties an employee to a job in one role. The same employee may hold different roles on
    // different jobs, which the role cases depend on.
    void manager(const char* jobId, std::uint32_t employee, const char* role)
    {
        add<data::JCMANAGER>([&](data::JCMANAGER::Record& row) {
            row.JobID = jobId;
            row.EmployeeID = employee;
            row.Role = role;
        });
    }
    // Puts one job on the hand-picked list of a limits row. The entry is found through the file
    // name, the limit's id and the type together, so limitId must equal the LimitID of the row
    // under test.
    void listed(std::uint32_t limitId, const char* jobId)
    {
        add<data::LIMLIST>([&](data::LIMLIST::Record& row) {
            row.LimitFile = "JCLimits";
            row.LimitID = limitId;
            row.LimitType = "JobID";
            row.StringValue = jobId;
        });
    }
    // Builds the list and returns its job ids in list order. The two flags of the result are kept
    // in limited_ and filtered_, so read them after this call; each further call overwrites them.
    // A selectedManager of 0 leaves the choice of managers to the limits row.
    std::vector<std::string> listedIds(const data::JCLIMITS::Record& limits, std::int32_t selectedManager = 0)
    {
        JobList list;
        EXPECT_EQ(BuildJobList(session(), limits, selectedManager, list), 0);
        std::vector<std::string> ids;
        for (const JobListRow& row : list.rows)
            ids.push_back(row.jobId);
        limited_ = list.limited;
        filtered_ = list.filteredByManager;
        return ids;
    }
    bool limited_ = false;
    bool filtered_ = false;

    // The standard company of the limits cases.
    void fill()
    {
        // Each status occurs in a way that tells the cases apart: 1001, 1004 and 1005 are active,
        // 1002 is neither active nor closed, and 1003 is closed. Changing a status or department
        // here changes the expected ids of many limits cases.
        job("1001", 1, 0, "1");
        job("1002", 0, 0, "1");
        job("1003", 0, 1, "2");
        job("1004", 1, 0, "2");
        job("1005", 1, 0, "1");
        manager("1001", 7, ProjectManagerRole);
        manager("1004", 7, ProjectManagerRole);
        // Job 1004 belongs to employee 7 and to employee 8 in different roles, so a union of the
        // two must not list it twice.
        manager("1004", 8, SuperintendentRole);
        manager("1005", 8, SuperintendentRole);
        manager("1002", 8, ProjectManagerRole); // another role: not the superintendent's
        // Entered in descending order on purpose of the List case: the result must come out in job
        // order, 1002 before 1005, not in the order of the entries.
        listed(40, "1005");
        listed(40, "1002");
    }

private:
    int jobs_ = 0;
};

// The limits a user starts with: active and inactive jobs are shown and closed ones are not.
// LimitID 40 is the id under which fill() stores its list of jobs.
data::JCLIMITS::Record defaultLimits()
{
    data::JCLIMITS::Record limits;
    limits.LimitID = 40;
    limits.TYPEG = 1;
    limits.TYPEE = 1;
    return limits;
}

// Every figure of a row as text, to compare two rows whole.
std::string jobListRowText(const JobListRow& r)
{
    // The bars keep neighbouring values apart, so that 1 and 23 cannot read the same as 12 and 3.
    // std::to_string writes the markup with six decimals, so a smaller difference does not show in
    // the text.
    std::string text = std::to_string(r.attachments) + "|" + r.jobId + "|" + r.jobName + "|" +
                       std::to_string(static_cast<int>(r.state)) + "|" + std::to_string(r.markup) + "|" +
                       std::to_string(r.lastBilled);
    // A decimal figure takes part in the comparison through this list. When the row gains a
    // figure, add it here too, or a difference in it goes unnoticed.
    for (const Decimal* figure :
         {&r.contract, &r.billed, &r.received, &r.budget, &r.costsToDate, &r.labor, &r.manHours, &r.material,
          &r.subcontract, &r.equipment, &r.general, &r.burden, &r.originalContract, &r.retained, &r.remaining,
          &r.toBeBilled, &r.billedNotReceived, &r.cashMargin, &r.priorYearsCost, &r.currentYearCost,
          &r.costToComplete, &r.estimatedTotalCost, &r.estimatedFinalProfit, &r.grossProfitToDate,
          &r.priorYearsProfit, &r.currentYearProfit, &r.costPlusProfitToDate, &r.priorYearEarningsToDate,
          &r.currentCostPlusProfit, &r.priorYearsBillings, &r.currentYearBillings, &r.billingsInExcess,
          &r.costsInExcess, &r.contractBalance, &r.percentComplete, &r.grossMarginPercent})
        text += "|" + figure->toString();
    return text;
}

// The list reads only the fields its rows use: each row is the row of its job read whole, every
// field the row reads with a value of its own.
TEST(JobListReadTest, EachRowIsTheRowOfItsJobReadWhole)
{
    JobOverviewCompany company;
    std::vector<data::JCHEADER::Record> jobs;
    for (int n = 1; n <= 2; ++n) {
        // The record returned by add is kept as the whole job, to be compared later with what the
        // list read from the table.
        jobs.push_back(company.add<data::JCHEADER>([&](data::JCHEADER::Record& job) {
            // Figures count up from 100 times the job's number: the first job gets 101.25 to
            // 120.25 and the second 201.25 to 220.25. No two are equal, so a figure taken from the
            // wrong field or the wrong job changes the row's text.
            int next = 100 * n;
            const auto value = [&next] { return amount((std::to_string(++next) + ".25").c_str()); };
            job.RecordID = n;
            job.JobID = "J" + std::to_string(n);
            job.JobName = "Job name " + std::to_string(n);
            job.Attachments = static_cast<std::uint8_t>(n - 1);
            // The first job is active and the second inactive; the default limits select both, so
            // the list has two rows to compare.
            job.Active = static_cast<std::uint8_t>(n % 2);
            job.LastBillingDate = makeDate(3, n, 2024);
            for (Decimal* figure :
                 {&job.CurrentContract, &job.Billed, &job.Received, &job.TotalBudget, &job.TotalCostToDate,
                  &job.LaborCostToDate, &job.TotalManHours, &job.MaterialCostToDate, &job.SubcontractCostToDate,
                  &job.EquipmentCostToDate, &job.GeneralCostToDate, &job.BurdenCostToDate, &job.OriginalContract,
                  &job.Retained, &job.PriorYearsCost, &job.PriorYearsProfit, &job.PriorYearsBillings,
                  &job.EstimatedTotalCost, &job.LaborHours1, &job.TaxBilled})
                *figure = value();
            job.City = "Not read";
        }));
    }
    JobList list;
    ASSERT_EQ(BuildJobList(company.session(), defaultLimits(), 0, list), 0);
    // Must stop the test on failure, because the loop below indexes both rows. The list comes in
    // job order, J1 then J2, so the index n fits the jobs vector as well.
    ASSERT_EQ(list.rows.size(), 2u);
    for (std::size_t n = 0; n < 2; ++n)
        EXPECT_EQ(jobListRowText(list.rows[n]), jobListRowText(makeJobListRow(jobs[n]))) << n;
}

// One choice of limits and the jobs it must select from the standard company. The change is
// applied to a fresh default row, so a case states just what differs from the default.
struct LimitsCase {
    const char* name;
    std::function<void(data::JCLIMITS::Record&)> change;
    std::int32_t selectedManager;
    std::vector<std::string> jobs;
    bool limited;
    bool byManager;
};

class JobListLimits : public ::testing::TestWithParam<LimitsCase> {};

// listedIds must run before the two flags are read, as it is the call that sets them.
TEST_P(JobListLimits, SelectTheJobsOfTheUsersRow)
{
    const LimitsCase& c = GetParam();
    JobListCompany company;
    company.fill();
    data::JCLIMITS::Record limits = defaultLimits();
    c.change(limits);
    EXPECT_EQ(company.listedIds(limits, c.selectedManager), c.jobs);
    EXPECT_EQ(company.limited_, c.limited);
    EXPECT_EQ(company.filtered_, c.byManager);
}

// The limited flag tells whether the row departs from the default, not whether jobs are left out:
// the default row drops the closed 1003 and is not limited, while all three status boxes, or none,
// list every job and are. The other limits combine with the status boxes: the range 1002 to 1004
// and department 2 both lose 1003 because it is closed. A list without entries, or a manager
// without jobs, selects nothing rather than everything. In the superintendent cases 1002 stays out
// because employee 8 is its project manager.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobListLimits,
    ::testing::Values(
        LimitsCase{"DefaultRowActiveAndInactiveNoClosed", [](auto&) {}, 0, {"1001", "1002", "1004", "1005"}, false,
                   false},
        LimitsCase{"AllThreeStatusesEveryJob", [](auto& l) { l.TYPEB = 1; }, 0,
                   {"1001", "1002", "1003", "1004", "1005"}, true, false},
        LimitsCase{"NoStatusBoxEveryJob", [](auto& l) { l.TYPEG = l.TYPEE = 0; }, 0,
                   {"1001", "1002", "1003", "1004", "1005"}, true, false},
        LimitsCase{"OnlyActive", [](auto& l) { l.TYPEE = 0; }, 0, {"1001", "1004", "1005"}, true, false},
        LimitsCase{"OnlyClosed", [](auto& l) { l.TYPEG = l.TYPEE = 0; l.TYPEB = 1; }, 0, {"1003"}, true, false},
        LimitsCase{"InactiveOrClosed", [](auto& l) { l.TYPEG = 0; l.TYPEB = 1; }, 0, {"1002", "1003"}, true, false},
        LimitsCase{"Range", [](auto& l) { l.SELECTEDJOBS = 1; l.JobFrom = "1002"; l.JobTo = "1004"; }, 0,
                   {"1002", "1004"}, true, false},
        LimitsCase{"RangeOfOneJob", [](auto& l) { l.SELECTEDJOBS = 1; l.JobFrom = "1005"; l.JobTo = "1005"; }, 0,
                   {"1005"}, true, false},
        LimitsCase{"List", [](auto& l) { l.SELECTEDJOBS = 2; }, 0, {"1002", "1005"}, true, false},
        LimitsCase{"EmptyListNoJob", [](auto& l) { l.SELECTEDJOBS = 2; l.LimitID = 41; }, 0, {}, true, false},
        LimitsCase{"Department", [](auto& l) { l.SELECTEDREF = 1; l.REFFROM = 2; }, 0, {"1004"}, true, false},
        LimitsCase{"ManagerAndSuperintendentUnionEachJobOnce",
                   [](auto& l) { l.SELECTMANAGER = 1; l.MANAGERID = 7; l.SELECTSUPERVISOR = 1; l.SUPERVISORID = 8; }, 0,
                   {"1001", "1004", "1005"}, true, true},
        LimitsCase{"SuperintendentOnlyInHisRole", [](auto& l) { l.SELECTSUPERVISOR = 1; l.SUPERVISORID = 8; }, 0,
                   {"1004", "1005"}, true, true},
        LimitsCase{"ProjectManagerModeIgnoresTheRowsChoices",
                   [](auto& l) { l.SELECTSUPERVISOR = 1; l.SUPERVISORID = 8; }, 7, {"1001", "1004"}, true, true},
        LimitsCase{"ManagerWithoutJobs", [](auto& l) { l.SELECTMANAGER = 1; l.MANAGERID = 99; }, 0, {}, true, true}),
    CaseName{});

// The limits row belongs to a user, whose id is stored in ReportTitle, so USERID has to be set
// before the first call. Clearing resets the choices of the stored row but keeps its LimitID, the
// number that list entries refer to.
TEST(JobListLimitsRowTest, AFirstOpeningCreatesTheDefaultRowAndClearLimitsGoesBackToIt)
{
    JobListCompany company;
    company.session().globals().USERID = "DEM";
    ASSERT_EQ(ensureJobOverviewLimits(company.session()), 0);
    // A reference to the session's own record buffer, not a copy. The later calls refill that
    // buffer, which is why the same variable shows the cleared values further down.
    data::JCLIMITS::Record& row = company.session().rec<data::JCLIMITS>();
    EXPECT_EQ(row.Report.str(), "Job Overview");
    EXPECT_EQ(row.ReportTitle.str(), "DEM");
    EXPECT_EQ(row.TYPEG, 1);
    EXPECT_EQ(row.TYPEE, 1);
    EXPECT_EQ(row.TYPEB, 0);
    const std::uint32_t id = row.LimitID;
    row.TYPEB = 1;
    row.SELECTEDJOBS = 2;
    row.SELECTMANAGER = 1;
    row.MANAGER = "Ward Ellison";
    // Stores the changed choices first, so that the clearing has a changed row in the table to
    // reset and not just a changed buffer.
    ASSERT_EQ(company.session().access<data::JCLIMITS>().update(), 0);
    ASSERT_EQ(clearJobOverviewLimits(company.session()), 0);
    ASSERT_EQ(ensureJobOverviewLimits(company.session()), 0);
    EXPECT_EQ(row.LimitID, id); // the same row, not a second one
    EXPECT_EQ(row.TYPEB, 0);
    EXPECT_EQ(row.SELECTEDJOBS, 0);
    EXPECT_EQ(row.SELECTMANAGER, 0);
    EXPECT_EQ(row.MANAGER.str(), "");
    // The cleared row must count as the default again, so the filter built from it reports no
    // limit.
    EXPECT_FALSE(BuildJobFilter(company.session(), row).limited);
}

// Four jobs separate the tests: 1001 is active, 1002 inactive, 1003 closed though marked active,
// and 1004 is held by the same employee in another role. Only 1001 and 1002 can ever be listed;
// the box decides about 1002.
TEST(SuperintendentJobsTest, AreTheOpenJobsOfHisRowsAndTheBoxTogglesOnlyTheActiveTest)
{
    JobListCompany company;
    company.job("1001", 1, 0);
    company.job("1002", 0, 0);
    company.job("1003", 1, 1);
    company.job("1004", 1, 0);
    for (const char* id : {"1001", "1002", "1003"})
        company.manager(id, 8, SuperintendentRole);
    company.manager("1004", 8, ProjectManagerRole);
    // Reads the jobs through a view filtered by the built condition, in job id order. No value for
    // inactive gives the same jobs as true, and false keeps the active ones alone.
    auto listed = [&](std::int32_t employee, std::optional<bool> inactive) {
        data::Predicate condition;
        EXPECT_EQ(superintendentJobCondition(company.session(), employee, inactive, condition), 0);
        std::vector<std::string> ids;
        data::View view(company.session(), data::JCHEADER::def());
        view.setOrder(data::JCHEADER::KeyJobID);
        view.setFilter(condition);
        int code = view.open();
        // Each pass stores the outcome of next() in code, and the first nonzero code ends the
        // reading, the end of the records included.
        while (code == 0 && (code = view.next()) == 0)
            ids.push_back(company.session().rec<data::JCHEADER>().JobID.str());
        return ids;
    };
    EXPECT_EQ(listed(8, std::nullopt), (std::vector<std::string>{"1001", "1002"}));
    EXPECT_EQ(listed(8, false), (std::vector<std::string>{"1001"}));
    EXPECT_EQ(listed(8, true), (std::vector<std::string>{"1001", "1002"}));
    // Employee 9 has no rows at all. The condition must then match no job, not fall away and let
    // every job through.
    EXPECT_EQ(listed(9, std::nullopt), (std::vector<std::string>{}));
}

// A company with a chosen number of active jobs, numbered from 2001, for the paging tests. Being
// active, all of them pass the default limits, so the graph gets exactly as many entries as were
// asked for.
class JobGraphCompany : public JobListCompany {
public:
    explicit JobGraphCompany(int jobs)
    {
        for (int n = 1; n <= jobs; ++n) {
            char id[8];
            std::snprintf(id, sizeof id, "%d", 2000 + n);
            job(id, 1, 0);
        }
    }
    std::vector<JobGraphEntry> entries()
    {
        JobList list;
        EXPECT_EQ(BuildJobList(session(), defaultLimits(), 0, list), 0);
        return list.graph;
    }
};

// The first and last row number on the page as a pair, counted from 1, so a page can be checked in
// one comparison.
std::pair<int, int> shown(const JobListGraph& graph)
{
    return {graph.firstRow(), graph.lastRow()};
}

// A page holds 15 bars and a page move shifts by 14, so one bar stays in sight: 1-15 becomes
// 15-29. The next move would start at 29 but is held at 16, the last start that fills a page of
// 30. It still returns true because the page changed; the one after changes nothing and returns
// false. Paging up from 16 goes back 14 rows, to 2.
TEST(JobListGraphTest, ThirtyJobsPageDownOneBarKeptThenStopAtTheEnd)
{
    JobGraphCompany company(30);
    JobListGraph graph(company.session(), company.calculation());
    graph.reset(company.entries());
    EXPECT_EQ(shown(graph), std::make_pair(1, 15));
    EXPECT_TRUE(graph.pageDown());
    EXPECT_EQ(shown(graph), std::make_pair(15, 29));
    EXPECT_TRUE(graph.pageDown());
    EXPECT_EQ(shown(graph), std::make_pair(16, 30));
    EXPECT_FALSE(graph.pageDown());
    EXPECT_EQ(shown(graph), std::make_pair(16, 30));
    EXPECT_TRUE(graph.pageUp());
    EXPECT_EQ(shown(graph), std::make_pair(2, 16));
}

// Four single steps down bring the page from row 1 to row 5, and one step up brings it to 4-18.
// The row that enters at the top must stand first in the page, not be appended behind the rest.
TEST(JobListGraphTest, MoveUpOneRecordFromRowFiveShowsFourToEighteenInRowOrder)
{
    JobGraphCompany company(30);
    JobListGraph graph(company.session(), company.calculation());
    graph.reset(company.entries());
    for (int n = 0; n < 4; ++n)
        ASSERT_TRUE(graph.moveDown());
    EXPECT_EQ(shown(graph), std::make_pair(5, 19));
    EXPECT_TRUE(graph.moveUp());
    std::vector<int> rows;
    for (const JobGraphBar& bar : graph.page())
        rows.push_back(bar.rowNumber);
    EXPECT_EQ(rows, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
}

// With fewer than ten jobs the page is filled up to ten bars. Fillers carry row number 0 and names
// of growing length, one dash for the fourth bar up to seven for the tenth, so no two share a
// name. They do not count as rows to move to, so each move reports false.
TEST(JobListGraphTest, ThreeJobsAreFilledToTenBarsAndNoMoveChangesThePage)
{
    JobGraphCompany company(3);
    JobListGraph graph(company.session(), company.calculation());
    graph.reset(company.entries());
    ASSERT_EQ(graph.page().size(), 10u);
    for (std::size_t k = 3; k < 10; ++k) {
        EXPECT_TRUE(graph.page()[k].filler);
        EXPECT_EQ(graph.page()[k].name, std::string(k - 2, '-'));
        EXPECT_EQ(graph.page()[k].rowNumber, 0);
    }
    EXPECT_EQ(graph.page()[0].name, "2001 - Job 2001");
    EXPECT_FALSE(graph.moveUp());
    EXPECT_FALSE(graph.moveDown());
    EXPECT_FALSE(graph.pageUp());
    EXPECT_FALSE(graph.pageDown());
}

// The jobs start with equal budgets of 1000, and lowering the first to 500 gives the sort
// something to order. Upwards 3001 leads, downwards 3002 does. Row numbers follow the new order,
// so 3002 becomes row 1 although it was built as the second.
TEST(JobListGraphTest, SortsByTheChoiceAndNumbersTheRowsAgain)
{
    JobListCompany company;
    company.job("3001", 1, 0);
    company.job("3002", 1, 0);
    JobList list;
    ASSERT_EQ(BuildJobList(company.session(), defaultLimits(), 0, list), 0);
    list.graph[0].budget = amount("500");
    JobListGraph graph(company.session(), company.calculation());
    graph.reset(list.graph);
    graph.sort(JobGraphSort::BudgetUp);
    EXPECT_EQ(graph.entries()[0].jobId, "3001");
    graph.sort(JobGraphSort::BudgetDown);
    EXPECT_EQ(graph.entries()[0].jobId, "3002");
    EXPECT_EQ(graph.entries()[0].rowNumber, 1);
}

// One job's totals with the projected cost its bar must show, then the three figures of the same
// bar when flattened, where the budget becomes 100 and the others are percentages of it.
struct ProjectedCase {
    const char* name;
    const char* budget;
    const char* cost;
    const char* estimate;
    const char* lineProjected; // the job cost library's projected cost of the job's one line
    const char* projected;
    const char* flatBudget;
    const char* flatCost;
    const char* flatProjected;
};

class JobGraphProjected : public ::testing::TestWithParam<ProjectedCase> {};

// The same graph is read twice, before and after setFlattened, so the page must reflect the switch
// without another reset.
TEST_P(JobGraphProjected, ComesFromTheCostLinesOrTheEstimate)
{
    const ProjectedCase& c = GetParam();
    JobOverviewCompany company;
    company.add<data::JCHEADER>([&](data::JCHEADER::Record& job) {
        job.JobID = "2701";
        job.JobName = "Harbor View Clinic";
        job.Active = 1;
        job.TotalBudget = amount(c.budget);
        job.TotalCostToDate = amount(c.cost);
        job.EstimatedTotalCost = amount(c.estimate);
    });
    // The one cost line repeats the job's budget and cost, so the line's projected cost is the
    // value that sets it apart from the header.
    company.costLine("01-100", 'L', c.budget, c.cost, c.lineProjected);
    JobList list;
    ASSERT_EQ(BuildJobList(company.session(), defaultLimits(), 0, list), 0);
    JobListGraph graph(company.session(), company.calculation());
    graph.reset(list.graph);
    EXPECT_EQ(graph.page()[0].projected, amount(c.projected));
    graph.setFlattened(true);
    EXPECT_EQ(graph.page()[0].budget, amount(c.flatBudget));
    EXPECT_EQ(graph.page()[0].cost, amount(c.flatCost));
    EXPECT_EQ(graph.page()[0].projected, amount(c.flatProjected));
}

// An estimate above 0 takes precedence over the cost lines: 1200 instead of 900. A projection
// beyond twice the budget, 2500 against 2000, is replaced by the budget of 1000. Without a budget
// the cost of 400 is shown. Flattened, 400 of 1000 becomes 40 and 900 becomes 90; with a budget of
// 0 there is nothing to divide by, so cost and projection are 0 while the budget still shows 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobGraphProjected,
    ::testing::Values(ProjectedCase{"FromTheCostLines", "1000", "400", "0", "900", "900", "100", "40", "90"},
                      ProjectedCase{"TheEstimateWins", "1000", "400", "1200", "900", "1200", "100", "40", "120"},
                      ProjectedCase{"MoreThanTwiceTheBudgetShowsTheBudget", "1000", "400", "0", "2500", "1000",
                                    "100", "40", "100"},
                      ProjectedCase{"BudgetZeroShowsTheCost", "0", "400", "0", "900", "400", "100", "0", "0"}),
    CaseName{});

// A tag is a role letter and the employee number padded to seven digits, and a job holds its tags
// joined without separators. withoutManagerTag takes out one occurrence per call, so a tag stored
// twice leaves one behind. removeManagerTags takes two employee numbers, the first for the P tag
// and the second for the S tag.
TEST(ManagerTagsTest, TheViewersTagsGoAndOnlyChangedRowsAreWritten)
{
    EXPECT_EQ(managerTag('P', 42), "P0000042");
    EXPECT_EQ(withoutManagerTag("S0000008P0000042P0000042", "P0000042"), "S0000008P0000042");
    JobListCompany company;
    company.job("1001", 1, 0);
    company.job("1002", 1, 0);
    data::Table<data::JCHEADER>& jobs = company.session().access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "1001";
    ASSERT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0);
    jobs.rec().ManagerTags = "P0000042S0000008";
    ASSERT_EQ(jobs.update(), 0);
    // Starts at a value no count can have, so the check for 1 proves that the call filled it in.
    // Job 1002 carries no tags and must not be counted.
    int changed = -1;
    ASSERT_EQ(removeManagerTags(company.session(), {42, 8}, &changed), 0);
    EXPECT_EQ(changed, 1);
    // Clearing the record and fetching it by its key reads the stored row again; without this the
    // check could see the values left in the buffer.
    jobs.clear();
    jobs.rec().JobID = "1001";
    ASSERT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0);
    EXPECT_EQ(jobs.rec().ManagerTags.str(), "");
}

// While another session holds the job table, the removal must return an error code and leave the
// tags as they were.
TEST(ManagerTagsTest, AStationHoldingTheJobsLeavesEveryRowAsItWas)
{
    JobListCompany company;
    company.job("1001", 1, 0);
    data::Table<data::JCHEADER>& jobs = company.session().access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "1001";
    ASSERT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0);
    jobs.rec().ManagerTags = "P0000042";
    ASSERT_EQ(jobs.update(), 0);
    std::unique_ptr<data::Session> other = company.company.newSession();
    ASSERT_EQ(other->logout(0, {&data::JCHEADER::def()}), 0);
    EXPECT_NE(removeManagerTags(company.session(), {42, 0}), 0);
    // The other session gives up its hold before the job is read again, so the last check sees
    // what the failed removal left in the table.
    other->rollback();
    jobs.clear();
    jobs.rec().JobID = "1001";
    ASSERT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0);
    EXPECT_EQ(jobs.rec().ManagerTags.str(), "P0000042");
}

} // namespace job_list_test
} // namespace corlane::cormisc::testing

#include "cormisc/overview/jobs/JobSearch.h"

namespace corlane::cormisc::testing {
namespace job_search_test {

// The text typed into the search and the lines it must bring up, in the order they are shown.
struct SearchCase {
    const char* name;
    const char* typed;
    std::vector<std::string> lines;
};

class JobSearchLines : public ::testing::TestWithParam<SearchCase> {};

TEST_P(JobSearchLines, FindByTheIdsStartThenByTheName)
{
    const SearchCase& c = GetParam();
    Queue<data::JobSearchEntry> jobs;
    for (const auto& [id, name] : {std::pair{"270100", "Harbor View Clinic"}, std::pair{"260300", "Mill Street Lofts"},
                                   std::pair{"270200", "Ridge Road Bridge"}}) {
        // The queue has one buffer, and add() stores its current values as a new entry, so both
        // fields must be set before each add.
        jobs.buffer.jobId = id;
        jobs.buffer.jobName = name;
        jobs.add();
    }
    EXPECT_EQ(jobSearchLines(jobs, c.typed), c.lines);
}

// The typed text is matched against the start of the id: 27 finds two jobs and skips 260300. The
// name is matched regardless of case and also inside it, as bridge finds Ridge Road Bridge by its
// last word. Text that fits neither gives an empty result.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobSearchLines,
    ::testing::Values(SearchCase{"IdStart", "27", {"270100 - Harbor View Clinic", "270200 - Ridge Road Bridge"}},
                      SearchCase{"NameInCapitals", "bridge", {"270200 - Ridge Road Bridge"}},
                      SearchCase{"IdWinsOverName", "2603", {"260300 - Mill Street Lofts"}},
                      SearchCase{"NoMatch", "12", {}}),
    CaseName{});

// Zeros go on the right, because the typed digits are the beginning of an id: 12 becomes 120000. A
// full id is left alone, and an empty one stays empty instead of turning into six zeros. In the
// other direction the id is the first six characters of the line without trailing blanks, so an id
// shorter than its column comes back as 2701.
TEST(JobSearchTest, AnIdShortOfTheLengthIsFilledWithZerosAndALineGivesItsId)
{
    EXPECT_EQ(padJobId("12", 6), "120000");
    EXPECT_EQ(padJobId("123456", 6), "123456");
    EXPECT_EQ(padJobId("", 6), "");
    EXPECT_EQ(jobIdOfSearchLine("2701   - Harbor View Clinic", 6), "2701");
}

} // namespace job_search_test
} // namespace corlane::cormisc::testing
