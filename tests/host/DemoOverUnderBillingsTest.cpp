// The open jobs of the demonstration company as the over and under billings see them: Maple
// Street (2701) has cost more than its one billing earns and is under billed, Riverside (2702)
// has billed more than the share of its estimate it has spent and is over billed; their billed
// and cost figures are those the job cost rebuild finds in the ledger, and the billing 1004 came
// from a posted draw request.

#include "host/HostTestProgram.h"

#include "areas/corjc/JobCostCalculation.h"
#include "cordata/Dictionary.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/receivables/ReceivableViewerTexts.h"
#include "cormisc/overview/statements/OverUnderBillings.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

// Opens the tables of the company store, which the tests need before they read through the
// session, and then checks the over and under billings per job, as a company total and after a
// rebuild of the job costs. jobBilling gathers one job's contract, billed amount, cost to date and
// projected cost. addJobBilling turns these into an under or over amount and adds it to a running
// result, so one result can serve a single job or a whole list. The last test follows an invoice
// back to its draw request.
void openDemoTables(data::Session& session)
{
    for (const data::TableDef* table : data::allTables())
        if (table->store == data::Store::Company) {
            ASSERT_EQ(session.manager(*table).open(), 0) << table->name;
        }
}

// The job's figures as the over and under billings build them from its header and cost lines.
cormisc::JobBillingFigures jobBilling(data::Session& session, const std::string& jobId)
{
    cormisc::JobBillingFigures figures;
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = jobId;
    // ASSERT macros cannot be used in a function that returns a value, so a missing job is
    // reported here and the function still runs to its end.
    EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0) << jobId;
    figures.contract = jobs.rec().CurrentContract;
    figures.billed = jobs.rec().Billed;
    const Decimal estimate = jobs.rec().EstimatedTotalCost;
    std::vector<std::string> keys;
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    // The keys are gathered in a first pass, so the walk over the cost lines is finished before
    // JCCALC runs on the same session.
    lines.setStored();
    while (lines.next() == 0)
        if (lines.rec().JobID.clip() == jobId)
            keys.push_back(lines.rec().RecordID.str());
    for (const std::string& key : keys) {
        std::array<double, 15> result{};
        EXPECT_TRUE(areas::JCCALC(session, "D", key, result)) << key;
        // Element 1 of the result goes into the projected cost and element 2 into the cost to
        // date. Each is turned into a two-place decimal before it is added, so floating-point
        // error does not build up over the lines.
        figures.projectedCost += Decimal::fromDouble(result[1], 2);
        figures.costToDate += Decimal::fromDouble(result[2], 2);
    }
    // A header estimate replaces the projection summed from the lines; with a zero estimate the
    // sum stands.
    if (!estimate.isZero())
        figures.projectedCost = estimate;
    return figures;
}

class DemoOverUnderBillings : public ::testing::Test {
protected:
    void SetUp() override { openDemoTables(session()); }
    data::Session& session() { return company.program.session(); }
    HostTestProgram company;
};

TEST_F(DemoOverUnderBillings, MapleStreetIsUnderBilledAndRiversideOverBilled)
{
    struct Case {
        const char* job;
        const char* costToDate;
        const char* billed;
        const char* under;
        const char* over;
    };
    // 2701: 57,500.00 of 332,300.00 spent earns 57,500.00 + 8,721.04 of the 50,400.00 profit.
    // 2702: 9,000.00 of the 125,000.00 estimate earns 9,000.00 + 936.00 of the 13,000.00 profit.
    const Case cases[] = {{"2701", "57500.00", "20000.00", "46221.04", "0.00"},
                          {"2702", "9000.00", "12000.00", "0.00", "2064.00"}};
    for (const Case& c : cases) {
        const cormisc::JobBillingFigures figures = jobBilling(session(), c.job);
        EXPECT_EQ(figures.costToDate.toString(2), c.costToDate) << c.job;
        EXPECT_EQ(figures.billed.toString(2), c.billed) << c.job;
        // The result starts empty for each job because addJobBilling adds to it. For 2701,
        // 66,221.04 earned less 20,000.00 billed is 46,221.04 under; for 2702, 9,936.00 earned
        // less 12,000.00 billed is 2,064.00 over.
        cormisc::OverUnderFigures result;
        cormisc::addJobBilling(figures, result);
        EXPECT_EQ(result.underBillings.toString(2), c.under) << c.job;
        EXPECT_EQ(result.overBillings.toString(2), c.over) << c.job;
    }
}

TEST_F(DemoOverUnderBillings, TheCompanysFiguresHoldBothJobs)
{
    cormisc::OverUnderFigures each;
    data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
    std::vector<std::string> open;
    // The open jobs are listed first because jobBilling clears and refetches the same JCHEADER
    // table, which would disturb a walk still in progress.
    jobs.setStored();
    while (jobs.next() == 0)
        if (jobs.rec().Closed == 0)
            open.emplace_back(jobs.rec().JobID.clip());
    for (const std::string& job : open)
        cormisc::addJobBilling(jobBilling(session(), job), each);
    cormisc::OverUnderFigures total;
    // The company computation takes the cost line calculation as a callback; this one passes the
    // same "D" as jobBilling, so both sides rest on the same line figures.
    const cormisc::CostLineCalculation calculation = [this](std::string_view key, std::array<double, 15>& result) {
        return areas::JCCALC(session(), "D", key, result);
    };
    ASSERT_EQ(cormisc::ComputeOverUnderBillings(session(), calculation, total), 0);
    EXPECT_EQ(total.underBillings, each.underBillings);
    EXPECT_EQ(total.overBillings, each.overBillings);
    // These are lower bounds, so further open jobs may add to either side without breaking the
    // test.
    EXPECT_GE(total.underBillings, *Decimal::parse("46221.04"));
    EXPECT_GE(total.overBillings, *Decimal::parse("2064.00"));
}

TEST_F(DemoOverUnderBillings, TheJobCostRebuildFindsTheJobsFiguresInTheLedger)
{
    // Joins billed, total, labor and material cost into one text per job, so a single comparison
    // covers all four. For 2701 the 26,000.00 of labor and 31,500.00 of material make up the
    // 57,500.00 total.
    const auto figures = [this] {
        std::map<std::string, std::string> result;
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.setStored();
        while (jobs.next() == 0)
            result[std::string(jobs.rec().JobID.clip())] = jobs.rec().Billed.toString(2) + " " +
                                              jobs.rec().TotalCostToDate.toString(2) + " " +
                                              jobs.rec().LaborCostToDate.toString(2) + " " +
                                              jobs.rec().MaterialCostToDate.toString(2);
        return result;
    };
    const std::map<std::string, std::string> before = figures();
    EXPECT_EQ(before.at("2701"), "20000.00 57500.00 26000.00 31500.00");
    EXPECT_EQ(before.at("2702"), "12000.00 9000.00 0.00 9000.00");
    cormisc::RecalcJobCostRun step(session(), cormisc::silentJobCostOptions());
    cormisc::UtilityTransaction transaction(session(), "Recalculate Job Cost Totals");
    // The transaction has to begin on the tables the step names before the rebuild runs in it, and
    // the figures are read again only after the commit.
    ASSERT_TRUE(transaction.begin(step.tables()));
    step.rebuildIn(transaction);
    ASSERT_TRUE(transaction.commit());
    const std::map<std::string, std::string> after = figures();
    EXPECT_EQ(after.at("2701"), before.at("2701"));
    EXPECT_EQ(after.at("2702"), before.at("2702"));
}

TEST_F(DemoOverUnderBillings, RiversidesBillingCameFromItsPostedDrawRequest)
{
    data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
    invoices.clear();
    invoices.rec().InvoiceID = 4;
    ASSERT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0);
    // Starting from 0 makes a lookup that succeeds without setting the number fail the comparison
    // with 2.
    std::int32_t drawRequest = 0;
    ASSERT_EQ(cormisc::findInvoiceDrawRequest(session(), invoices.rec(), drawRequest), 0);
    EXPECT_EQ(drawRequest, 2);
}

} // namespace
} // namespace corlane::host
