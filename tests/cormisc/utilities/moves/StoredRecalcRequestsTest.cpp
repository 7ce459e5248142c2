// The recalculation requests of a changed journal line commit with the line: a program that
// stops before the transaction list rebuilt them leaves them in the company, and the next
// opening of the list rebuilds what they name; a request that cannot be written saves neither
// it nor the line.

#include "cormisc/utilities/moves/MoveCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/RECALCREQ.h"
#include "cormisc/utilities/moves/StoredRecalcRequests.h"
#include "cormisc/utilities/moves/TransactionForm.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace corlane::cormisc::testing {
namespace stored_recalc_requests_test {

std::size_t keptRequests(MoveCompany& company)
{
    return company.rowsOf({&data::RECALCREQ::def()})["RECALCREQ"].size();
}

// Line 11 of job 100 moved to job 200, saved with its requests as the line form saves it.
bool saveMovedLine(MoveCompany& company)
{
    data::GLTRANS::Record line = company.line(11);
    const TransactionOpening opening = transactionOpening(line);
    line.JobID = "200";
    line.SubsidiaryCode = "200       CONC      L2";
    RecalculationRequests change;
    noteTransactionChange(company.session(), opening, line, change);
    EXPECT_TRUE(change.RecalcJobCostNeeded);
    EXPECT_EQ(change.RecalcJobQueue.size(), 2u);
    return saveTransactionLine(company.session(), line, change);
}

TEST(StoredRecalcRequestsTest, RequestsAStoppedProgramLeftAreRebuiltAtTheNextOpeningAndThenGone)
{
    MoveCompany company;
    ASSERT_TRUE(saveMovedLine(company));
    EXPECT_EQ(company.line(11).JobID.str(), "200");
    EXPECT_EQ(keptRequests(company), 3u) << "the change's requests and its two jobs, kept with the line";
    const MoveRows stale = company.totals();

    // The program stopped here: the next opening of the list starts with nothing in memory.
    RecalculationRequests pending;
    ASSERT_TRUE(runRecalculationRequests(company.session(), pending));
    const MoveRows rebuilt = company.totals();
    EXPECT_FALSE(rebuilt == stale) << "the job totals follow the moved line";
    company.rebuildEverything();
    EXPECT_TRUE(company.totals() == rebuilt) << "the totals of a fresh rebuild";
    EXPECT_EQ(keptRequests(company), 0u);
    EXPECT_TRUE(pending.RecalcJobQueue.empty());
}

TEST(StoredRecalcRequestsTest, ARequestThatCannotBeWrittenSavesNeitherItNorTheLine)
{
    MoveCompany company;
    company.messages().expect(" Saving RecalcReq", 1);
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Insert, "RECALCREQ", {}, 2});
    const bool saved = saveMovedLine(company);
    const bool struck = data::faultStruck();
    data::disarmFault();
    EXPECT_TRUE(struck);
    EXPECT_FALSE(saved);
    EXPECT_EQ(company.messages().remaining(), 0u);
    EXPECT_EQ(company.line(11).JobID.str(), "100");
    EXPECT_EQ(keptRequests(company), 0u);
}

TEST(StoredRecalcRequestsTest, TheRequestsOfSeveralChangesQueueEachJobOnce)
{
    RecalculationRequests all;
    RecalculationRequests first;
    first.RecalcGLNeeded = true;
    first.RecalcJobQueue = {{String<10>("100"), String<40>("Main")}, {String<10>("200"), String<40>("Annex")}};
    RecalculationRequests second;
    second.RecalcEquipmentNeeded = true;
    second.RecalcJobQueue = {{String<10>("200"), String<40>("Annex")}, {String<10>("300"), String<40>("Yard")}};
    mergeRecalculationRequests(all, first);
    mergeRecalculationRequests(all, second);
    EXPECT_TRUE(all.RecalcGLNeeded);
    EXPECT_FALSE(all.RecalcJobCostNeeded);
    EXPECT_TRUE(all.RecalcEquipmentNeeded);
    ASSERT_EQ(all.RecalcJobQueue.size(), 3u);
    EXPECT_EQ(all.RecalcJobQueue[2].CQJOBID.str(), "300");
}

} // namespace stored_recalc_requests_test
} // namespace corlane::cormisc::testing
