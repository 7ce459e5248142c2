// OverviewCalc called by name on the demonstration company (`corlane --data DIR call OverviewCalc
// 2 0 Overview`): the stored snapshot holds the figures the dashboard computes from the same
// rows, a company whose customers another station holds stores nothing and says why, and a run
// killed before its commit leaves the company as it was.

#include "cordata/Transaction.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/OVDATA.h"
#include "cordata/tables/OVPROFIT.h"
#include "cormisc/overview/company/OverviewComputation.h"
#include "host/CommandLine.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace corlane::host {
namespace overview_calc_call_test {

using testing::HostTestProgram;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

std::vector<std::string> overviewCall(const HostTestProgram& company)
{
    return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "OverviewCalc", "2", "0", "Overview"};
}

std::pair<int, std::string> runOverviewCall(const HostTestProgram& company)
{
    QStringList arguments;
    for (const std::string& argument : overviewCall(company))
        arguments << QString::fromStdString(argument);
    return testing::runCorlane(arguments);
}

class OverviewCalcCallTest : public ::testing::Test {
protected:
    data::Session& session() { return company.program.session(); }

    std::int64_t overviewRows()
    {
        data::TableManager& rows = session().manager(data::OVDATA::def());
        EXPECT_EQ(rows.tryOpen(), 0);
        return rows.records();
    }

    HostTestProgram company;
};

TEST_F(OverviewCalcCallTest, StoresTheFiguresTheDashboardComputesFromTheSameRows)
{
    const auto [status, output] = runOverviewCall(company);
    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_NE(output.find("OverviewCalc ran to its end."), std::string::npos) << output;

    data::Table<data::OVDATA>& rows = session().access<data::OVDATA>();
    ASSERT_EQ(rows.tryOpen(), 0);
    rows.clear();
    rows.rec().FiscalPeriod = 2;
    ASSERT_EQ(rows.tryFetch(data::OVDATA::KeyFiscalPeriod), 0);
    const data::OVDATA::Record stored = rows.rec();

    cormisc::OverviewFigures figures;
    cormisc::OverviewComputation computation(session(), figures, cormisc::OverviewScope::Everything);
    while (!computation.finished())
        ASSERT_EQ(computation.step(), 0) << session().errorText();
    EXPECT_EQ(stored.CurrentARBalance, figures.CurrentARBalance);
    EXPECT_EQ(stored.RetentionReceivable, figures.RetentionReceivable);
    EXPECT_EQ(stored.TotalReceivables, figures.TotalReceivables);
    EXPECT_EQ(stored.ARAgingCurrent, figures.ARAgingCurrent);
    EXPECT_EQ(stored.CurrentAPBalance, figures.CurrentAPBalance);
    EXPECT_EQ(stored.TotalPayables, figures.CurrentTotal);
    EXPECT_EQ(stored.APAgingCurrent, figures.APAgingCurrent);
    EXPECT_EQ(stored.CashBalance, figures.CashBalance);
    EXPECT_EQ(stored.Ratio.str(), figures.Ratio);
    EXPECT_EQ(stored.TotalJobContracts, figures.TotalJobContracts);
    EXPECT_EQ(stored.TotalJobCosts, figures.TotalJobCosts);
    EXPECT_EQ(stored.YTDPayroll, figures.YTDPayroll);
    // The figures that no day changes: the open jobs (the canopy job's 9,500.00 and the park
    // shelter's 42,000.00 among them, not the restroom on hold nor the closed garage apron),
    // this year's equipment costs, the open orders (1,210.00, 1,000.00 of which 400.00 is
    // reconciled on its lines, the 925.00 of pipe ordered in bundles; the payables overview's two
    // open orders of 3,600.00 and 5,200.00, which have no lines reconciled; job 2701's rebar order
    // of 2,400.00, 1,200.00 of it reconciled).
    EXPECT_EQ(stored.TotalJobContracts.toString(2), "708700.00");
    EXPECT_EQ(stored.YTDEquipmentCosts.toString(2), "3825.00");
    EXPECT_EQ(stored.OpenPOs.toString(2), "12735.00");
    EXPECT_EQ(stored.StatementID, 1);

    data::TableManager& profits = session().manager(data::OVPROFIT::def());
    ASSERT_EQ(profits.tryOpen(), 0);
    EXPECT_EQ(profits.records(), 1);
}

TEST_F(OverviewCalcCallTest, CustomersAnotherStationHoldsStoreNothingAndSaySo)
{
    const std::int64_t before = overviewRows(); // the demonstration's stored start-up period
    data::Transaction held(session());
    ASSERT_EQ(held.begin(1, {&data::ARCUST::def()}), 0);
    const auto [status, output] = runOverviewCall(company);
    held.rollback();
    EXPECT_EQ(status, ExitNotFinished) << output;
    EXPECT_NE(output.find("another station"), std::string::npos) << output;
    EXPECT_EQ(overviewRows(), before);
}

TEST_F(OverviewCalcCallTest, ARunKilledBeforeItsCommitLeavesTheCompanyAsItWas)
{
    testsupport::TempFolder work;
    // The fresh company holds the period's row: the run writes it again.
    for (const char* point : {"update:OVDATA", "commit"}) {
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(
            {programs(), company.dataFolder(), work.path(), overviewCall(company), point,
             {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
             testsupport::killedRunLogAndStation()});
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << "\n" << outcome.killed.output;
        ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
        EXPECT_EQ(testsupport::differencesText(outcome.changed), "") << point;
    }
}

} // namespace overview_calc_call_test
} // namespace corlane::host
