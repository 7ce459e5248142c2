// The totals that changes of single journal lines call for, and their rebuild: a change of the
// account or period asks for the balances, of a job line's job or code for the old and the new
// job's totals (each once, the old first), of an equipment line's unit or category for the
// equipment totals; a change of the cleared status alone asks for nothing.

#include "cormisc/utilities/moves/MoveCompany.h"

#include "cormisc/utilities/moves/DistributionRebuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace distribution_rebuild_test {

TEST(DistributionRebuildTest, EachChangeAsksForTheTotalsItTouches)
{
    struct Case {
        const char* what;
        std::function<void(data::GLTRANS::Record&)> change;
        bool generalLedger;
        bool jobCost;
        bool equipment;
        std::vector<std::string> jobs;
    };
    const std::vector<Case> cases = {
        {"cleared status", [](data::GLTRANS::Record& line) { line.ClearedStatus = "C"; }, false, false, false, {}},
        {"description", [](data::GLTRANS::Record& line) { line.Description = "Other"; }, false, false, false, {}},
        {"account", [](data::GLTRANS::Record& line) { line.AccountNumber = "5200"; }, true, true, false, {"A", "A"}},
        {"period", [](data::GLTRANS::Record& line) { line.FiscalPeriod = 3; }, true, false, false, {}},
        {"amount", [](data::GLTRANS::Record& line) { line.Amount = money("11.00"); }, true, true, false, {"A"}},
        {"job", [](data::GLTRANS::Record& line) {
             line.JobID = "B";
             line.SubsidiaryCode = "B         CONC      L2";
         }, false, true, false, {"A", "B"}},
        {"to equipment", [](data::GLTRANS::Record& line) {
             line.SubsidiaryID = "E";
             line.JobID = "";
             line.EquipmentID = "EQ1";
             line.SubsidiaryCode = "EQ1       FUEL";
         }, false, true, true, {"A"}},
    };
    for (const Case& c : cases) {
        data::GLTRANS::Record before;
        before.AccountNumber = "5100";
        before.FiscalPeriod = 2;
        before.SubsidiaryID = "J";
        before.JobID = "A";
        before.SubsidiaryCode = "A         CONC      L2";
        before.CreditDebit = "D";
        before.Amount = money("10.00");
        data::GLTRANS::Record after = before;
        c.change(after);
        DistributionChanges changes;
        noteDistributionChange(before, after, changes);
        EXPECT_EQ(changes.generalLedger, c.generalLedger) << c.what;
        EXPECT_EQ(changes.jobCost, c.jobCost) << c.what;
        EXPECT_EQ(changes.equipment, c.equipment) << c.what;
        std::vector<std::string> once;
        for (const std::string& job : c.jobs)
            if (std::find(once.begin(), once.end(), job) == once.end())
                once.push_back(job);
        EXPECT_EQ(changes.jobs, once) << c.what;
    }
}

TEST(DistributionRebuildTest, TheRebuildOfAChangedLineLeavesTheTotalsOfAFreshRebuild)
{
    MoveCompany company;
    data::Table<data::GLTRANS>& lines = company.session().access<data::GLTRANS>();
    const data::GLTRANS::Record before = company.line(11);
    lines.rec().JobID = "200";
    lines.rec().SubsidiaryCode = "200       CONC      L2";
    lines.rec().AccountNumber = "5300";
    ASSERT_EQ(lines.update(), 0);
    DistributionChanges changes;
    noteDistributionChange(before, lines.rec(), changes);
    EXPECT_EQ(changes.jobs, (std::vector<std::string>{"100", "200"}));
    ASSERT_TRUE(rebuildDistributionChanges(company.session(), changes));
    const MoveRows rebuilt = company.totals();
    company.rebuildEverything();
    EXPECT_TRUE(company.totals() == rebuilt);
}

} // namespace distribution_rebuild_test
} // namespace corlane::cormisc::testing
