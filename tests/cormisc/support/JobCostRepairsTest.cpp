// Buttons 17 and 9: change-order headers take the job of their lines; ledger lines of open jobs
// whose job-cost line is missing get one, once per code, with the cost code's description.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/support/JobCostRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace job_cost_repairs_test {

TEST(JobCostRepairsTest, ChangeOrderHeadersTakeTheJobOfTheirLines)
{
    RecalculationCompany company;
    struct Header {
        std::int32_t id;
        const char* job;
    };
    for (const Header& header : {Header{1, "OLD"}, Header{2, "J-200"}, Header{3, "KEEP"}})
        company.add<data::JCCOH>([&](data::JCCOH::Record& row) {
            row.COID = header.id;
            row.JOBID = header.job;
        });
    for (const Header& line : {Header{1, "J-100"}, Header{2, "J-200"}, Header{7, "J-700"}})
        company.add<data::JCCOD>([&](data::JCCOD::Record& row) {
            row.COID = line.id;
            row.JOBID = line.job;
        });
    // The first answer lets the repair go ahead; the second closes the message shown at its end.
    company.messages().expect("recover changed Job ID", "Yes").expect("Process Complete", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), recoverChangeOrdersRepair(), nullptr, &tally), RepairOutcome::Completed);
    std::vector<std::string> jobs;
    for (const std::int32_t id : {1, 2, 3})
        jobs.emplace_back(company.row<data::JCCOH>(data::JCCOH::KeyCOID, &data::JCCOH::Record::COID, id).JOBID.clip());
    EXPECT_EQ(jobs, (std::vector<std::string>{"J-100", "J-200", "KEEP"}));
    EXPECT_EQ(tally.fixed, 1);
}

struct LedgerJobLine {
    const char* subsidiary;
    const char* job;
    const char* cost;
    const char* type;
    const char* group;
};

// A company with one open and one closed job, one described cost code, one job-cost line and eight
// ledger lines that between them call for two new job-cost lines. Building it in a class lets both
// budget tests start from the same rows.
class JobBudgetCompany : public RecalculationCompany {
public:
    JobBudgetCompany()
    {
        for (const auto& [job, closed] : {std::pair{"OPEN", 0}, std::pair{"SHUT", 1}})
            add<data::JCHEADER>([&](data::JCHEADER::Record& row) {
                row.RecordID = closed + 1;
                row.JobID = job;
                row.Closed = static_cast<std::uint8_t>(closed);
            });
        add<data::JCCODE>([](data::JCCODE::Record& code) {
            code.CostCode = "0100";
            code.DESCRIPTION = "Site work";
        });
        // The key 5 is the highest in the table, so the rows added by the repair come out as 6 and
        // 7.
        add<data::JCCOST>([](data::JCCOST::Record& cost) {
            cost.PrimaryRecordID = 5;
            cost.JobID = "OPEN";
            cost.CostCode = "0300";
            cost.CostType = "L";
            cost.RecordID = "OPEN      0300      L   ";
        });
        // The order matters: the repeated 0100 line comes directly after its twin and must find
        // the row that one caused to be added, otherwise three rows would be counted.
        const std::vector<LedgerJobLine> lines{
            {"J", "OPEN", "0100", "M", "G1"},       // added, with the description
            {"J", "OPEN", "0100", "M", "G1"},       // finds the row just added
            {"J", "OPEN", "0200", "L", ""},         // added, no cost-code row: blank description
            {"J", "OPEN", "0300", "L", ""},         // exists
            {"J", "SHUT", "0100", "M", ""},         // closed job
            {"J", "GONE", "0100", "M", ""},         // no such job
            {"J", "OPEN", "0000000000", "M", ""},   // the job's own line
            {"E", "OPEN", "0400", "M", ""},         // not a job line
        };
        std::int32_t id = 1;
        for (const LedgerJobLine& line : lines)
            add<data::GLTRANS>([&](data::GLTRANS::Record& row) {
                row.RecordID = id++;
                row.SubsidiaryID = line.subsidiary;
                row.JobID = line.job;
                row.CostCode = line.cost;
                row.CostType = line.type;
                row.GroupCode = line.group;
            });
    }

    // Renders each stored row as key, full code, mask and description. The full code is kept
    // padded, so that the fixed widths of its parts are compared too, while the other texts are
    // clipped.
    std::vector<std::string> jobCostLines()
    {
        std::vector<std::string> found;
        data::Table<data::JCCOST>& costs = session().access<data::JCCOST>();
        costs.clear();
        costs.setStored();
        while (costs.next() == 0)
            found.push_back(std::to_string(costs.rec().PrimaryRecordID) + "|" + costs.rec().RecordID.padded() + "|" +
                            std::string(costs.rec().EntryMask.clip()) + "|" +
                            std::string(costs.rec().Description.clip()));
        return found;
    }
};

// Both runs get Yes to the same question. The first adds codes 0100 and 0200; the second finds
// every needed row in place and reports 0, and the rows compared afterwards show no duplicates.
TEST(JobCostRepairsTest, MissingJobCostLinesOfOpenJobsAreAddedOnceAndASecondRunAddsNone)
{
    JobBudgetCompany company;
    company.messages()
        .expect("have no budgets", "Yes")
        .expect("2 budgets have been recovered.", "OK")
        .expect("have no budgets", "Yes")
        .expect("0 budgets have been recovered.", "OK");
    EXPECT_EQ(runRepair(company.session(), recoverJobBudgetsRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(runRepair(company.session(), recoverJobBudgetsRepair(), nullptr), RepairOutcome::Completed);
    // In the full code the group G1 is padded to three characters, while the mask joins 0100, M
    // and G1 without blanks. Row 5 was there before and keeps its empty mask.
    EXPECT_EQ(company.jobCostLines(), (std::vector<std::string>{
                                          "5|OPEN      0300      L   ||",
                                          "6|OPEN      0100      MG1 |0100MG1|Site work",
                                          "7|OPEN      0200      L   |0200L|",
                                      }));
    // Index 0 is the question, so index 1 is the first run's count.
    EXPECT_EQ(company.messages().shown()[1].caption, "");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// The failed attempt is left out of the count, yet the total is still 2: one for 0100, added on
// the second ledger line, and one for 0200. With the line stored beforehand that makes three rows.
TEST(JobCostRepairsTest, AFailedInsertIsShownAndNotCountedAsRecovered)
{
    JobBudgetCompany company;
    company.messages()
        .expect("have no budgets", "Yes")
        .expect(" Saving JCCost", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("2 budgets have been recovered.", "OK");
    // The first line's insert fails; the second line of the same code adds it after all.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Insert, "JCCOST", {}, 1});
    EXPECT_EQ(runRepair(company.session(), recoverJobBudgetsRepair(), nullptr), RepairOutcome::Completed);
    data::disarmFault();
    EXPECT_EQ(company.jobCostLines().size(), 3u);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace job_cost_repairs_test
} // namespace corlane::cormisc::testing
