// "Move" of the what-if estimate: the question's wording, the right it needs, and a write of the
// estimate alone, so that a posting made while the overview was open keeps its job totals.

#include "cormisc/overview/jobs/JobEstimateMove.h"

#include "JobOverviewCompany.h"
#include "cordata/FaultInjector.h"
#include "cordata/tables/USERFILE.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// Each test gets its own company with one job and one user who holds the right to change jobs, so
// a test only has to alter what it is about.
class JobEstimateMove : public ::testing::Test {
protected:
    JobEstimateMove()
    {
        // Contract 100,000 and stored estimate 80,000; the tests below check for this 80,000 where
        // the estimate must not have moved.
        company.job("100000", "80000");
        // The reference leads to the session's own user record, so these fields are what the
        // access check and its message read. The name returns word for word in the refusal text.
        data::USERFILE::Record& user = company.session().rec<data::USERFILE>();
        user.FullName = "Ann Lee";
        user.JCChangeJobs = 1;
    }

    // Runs even when a test leaves early, so an armed fault cannot make writes fail in the next
    // test.
    ~JobEstimateMove() override { data::disarmFault(); }

    // Returns a copy, so a record taken earlier keeps its old values when the job is changed
    // later.
    data::JCHEADER::Record stored() { return company.storedJob(); }

    JobOverviewCompany company;
};

TEST_F(JobEstimateMove, AsksWithTheFigureOrTheWordsForZero)
{
    // The figure is shown with a thousands separator and filled up to two places: 91250.5 becomes
    // 91,250.50.
    const Message some = moveEstimateQuestion(amount("91250.5"));
    EXPECT_EQ(some.text, "Are you sure you want to set the User Defined |Latest Cost Estimate figure to 91,250.50?");
    EXPECT_EQ(some.caption, "Confirm Setting Figure");
    EXPECT_EQ(some.buttons, "&Yes|&No");
    const Message zero = moveEstimateQuestion(amount("0"));
    EXPECT_EQ(zero.text, "Are you sure you want to set the User Defined |Latest Cost Estimate figure to zero?");
    EXPECT_EQ(zero.caption, "Confirm Setting Figure to Zero");
}

TEST_F(JobEstimateMove, APostingMadeMeanwhileKeepsItsTotalsAndOnlyTheEstimateIsWritten)
{
    // This copy is taken before the posting, so its totals are already out of date when the
    // estimate is moved. Only its job id is handed on.
    const data::JCHEADER::Record shown = stored(); // the overview reads the job
    data::Table<data::JCHEADER>& jobs = company.session().access<data::JCHEADER>();
    jobs.rec().TotalCostToDate = amount("45000");  // a posting while the overview is open
    jobs.rec().Billed = amount("30000");
    ASSERT_EQ(jobs.tryUpdate(), 0);
    // An empty result means the estimate was written; a message comes back only on refusal or
    // failure.
    EXPECT_FALSE(moveLatestCostEstimate(company.session(), shown.JobID.str(), amount("95000")).has_value());
    const data::JCHEADER::Record after = stored();
    // Writing the whole of the earlier copy would also pass this first check, but would put the
    // old totals back and fail the next two.
    EXPECT_EQ(Decimal(after.EstimatedTotalCost), amount("95000"));
    EXPECT_EQ(Decimal(after.TotalCostToDate), amount("45000"));
    EXPECT_EQ(Decimal(after.Billed), amount("30000"));
}

TEST_F(JobEstimateMove, IsRefusedWithoutTheRightToChangeJobsAndToldWhenTheWriteFails)
{
    // The right is taken away in the session's record only. The refusal must come before any
    // write, so the estimate is still 80,000 afterwards.
    company.session().rec<data::USERFILE>().JCChangeJobs = 0;
    const auto refused = moveLatestCostEstimate(company.session(), "2701", amount("95000"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->text, "User Ann Lee does not have sufficient access|to change job information.");
    EXPECT_EQ(refused->caption, "Insufficient Access Level");
    EXPECT_EQ(Decimal(stored().EstimatedTotalCost), amount("80000"));

    // With the right given back, the second message can only come from the write itself.
    company.session().rec<data::USERFILE>().JCChangeJobs = 1;
    data::Fault fault;
    std::string why;
    ASSERT_TRUE(data::parseFault("update:JCHEADER", fault, why)) << why;
    data::armFault(fault);
    const auto failed = moveLatestCostEstimate(company.session(), "2701", amount("95000"));
    // The fault covers just the one call, and is gone before the job is looked at again.
    data::disarmFault();
    ASSERT_TRUE(failed.has_value());
    EXPECT_NE(failed->text.find(" Saving JCHeader"), std::string::npos);
    EXPECT_EQ(Decimal(stored().EstimatedTotalCost), amount("80000"));
}

} // namespace
} // namespace corlane::cormisc
