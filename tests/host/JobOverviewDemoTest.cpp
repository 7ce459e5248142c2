// The demonstration company's change orders for Maple Street (2701): one of each status with
// its lines, the approved one in the job's current contract, and the billing phases with their
// codes; the job overview's figures and the change-order list read them so.

#include "cordata/TestCompany.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCPHASE.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"
#include "cormisc/overview/jobs/JobFigureRoutines.h"
#include "host/demo/DemoCompany.h"
#include "support/ValuePrinters.h"
#include "tests/host/DemoRows.h"

#include <gtest/gtest.h>

#include <set>

namespace corlane::host {
namespace {

Decimal demoMoney(const char* text)
{
    return *Decimal::parse(text);
}

class JobOverviewDemo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText(); }

    data::Session& session() { return company.session(); }

    data::testing::TestCompany company;
};

TEST_F(JobOverviewDemo, MapleStreetHasAChangeOrderOfEachStatusWithLinesAndItsApprovedOneInTheContract)
{
    std::vector<data::JCCOH::Record> orders;
    cormisc::ChangeOrderTotals totals;
    ASSERT_EQ(cormisc::readJobChangeOrders(session(), "2701", orders, totals), 0);
    EXPECT_EQ(totals.count, 4);
    EXPECT_EQ(totals.approvedContract, demoMoney("8200"));
    EXPECT_EQ(totals.pendingContract, demoMoney("2400"));
    EXPECT_EQ(totals.internalBudget, demoMoney("2500"));
    EXPECT_EQ(totals.rejectedContract, demoMoney("12500"));
    std::set<std::int32_t> headers;
    for (const data::JCCOH::Record& order : orders)
        headers.insert(order.COID);
    // Every line of job 2701 belongs to one of its change orders (the canopy job's line to its own).
    for (const data::JCCOD::Record& line : testing::demoRowsOf<data::JCCOD>(session()))
        EXPECT_EQ(headers.count(line.COID), line.JOBID.str() == "2701" ? 1u : 0u) << line.CODID;

    data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "2701";
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    const data::JCHEADER::Record job = jobs.rec();
    EXPECT_EQ(Decimal(job.CurrentContract) - job.OriginalContract, totals.approvedContract);
    cormisc::JobCalculation calculation;
    cormisc::JobFigures figures;
    ASSERT_EQ(cormisc::ComputeJobFigures(session(), job, calculation, figures), 0);
    EXPECT_EQ(figures.contractChangeOrders, demoMoney("8200"));
    EXPECT_EQ(figures.totalBudget, job.TotalBudget);
}

TEST_F(JobOverviewDemo, EveryBillingCodeBelongsToABillingPhaseOfItsJob)
{
    std::set<std::int32_t> phases;
    for (const data::JCPHASE::Record& phase : testing::demoRowsOf<data::JCPHASE>(session()))
        phases.insert(phase.RecordID);
    ASSERT_EQ(phases.size(), 3u);
    for (const data::JCBILLCODE::Record& code : testing::demoRowsOf<data::JCBILLCODE>(session()))
        EXPECT_EQ(phases.count(code.JCPRecordID), 1u) << code.Code.str();
}

} // namespace
} // namespace corlane::host
