// Every figure of the overviews on the demonstration company against the rows it sums: each
// figure is computed again here by a query of its own on the company's tables, and the figures
// that two overviews share are set against each other.

#include "cordata/TestCompany.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/BalanceBack.h"
#include "cormisc/overview/company/OverviewCalc.h"
#include "cormisc/overview/statements/FinancialOverview.h"
#include "host/demo/DemoCompany.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "DemoRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corlane::host {
namespace demo_overview_figures_test {

class DemoOverviewFigures : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.context.setToday(makeDate(1, 20, 2027));
        ASSERT_EQ(createDemoCompany(company.session()), 0) << company.session().errorText();
        auto& systems = company.session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.open(), 0);
        systems.setStored();
        ASSERT_EQ(systems.next(), 0);
        period = static_cast<int>(systems.rec().CurrentFiscalPeriod.toInt());
        company.globals.CURRENTFISCALPERIOD = period;
    }

    data::testing::TestCompany company;
    int period = 0;
};

// The signed balance of the account in the journal through `period` (999: every period), credits
// positive for a payable.
Decimal journalBalance(data::Session& session, const std::string& account, bool credit, int period = 999)
{
    Decimal balance;
    for (const auto& line : testing::demoRowsOf<data::GLTRANS>(session))
        if (line.AccountNumber.clip() == account && line.FiscalPeriod.toInt() <= period) {
            const bool isCredit = line.CreditDebit.clip() == "C";
            balance += isCredit == credit ? Decimal(line.Amount) : -Decimal(line.Amount);
        }
    return balance;
}

// What the open payables owe by the rule of the overview's current figures: the invoices of the
// open status, their amounts less retention, payments and discount taken, trade apart from the
// others; the retention they hold less what the retention billings posted against them applied.
struct OpenPayables {
    Decimal trade, subcontracts, retention;
};

OpenPayables openPayables(data::Session& session)
{
    OpenPayables open;
    for (const auto& invoice : testing::demoRowsOf<data::APINV>(session)) {
        if (invoice.PayStatusFlag.clip() != "O" && invoice.PayStatusFlag.clip() != "U")
            continue;
        const Decimal owed = Decimal(invoice.ApprovedAmount) - Decimal(invoice.Retention) -
                             Decimal(invoice.Payments) - Decimal(invoice.DiscountTaken);
        (invoice.Type.clip() == "T" ? open.trade : open.subcontracts) += owed;
        open.retention += Decimal(invoice.Retention) - Decimal(invoice.RetentionBillingsApplied);
    }
    return open;
}

TEST_F(DemoOverviewFigures, TheAccountingOverviewsControlAccountsAgreeWithTheirSubsidiaryLedgers)
{
    cormisc::AccountingOverviewModule module;
    module.selection.asOfPeriod = static_cast<std::uint32_t>(period);
    module.selection.fpTo = static_cast<std::uint16_t>(period);
    ASSERT_EQ(cormisc::LoadReceiptVoids(company.session(), module), 0);
    ASSERT_EQ(cormisc::CalculateBalanceBack(company.session(), module), 0);
    const cormisc::BalanceBackFigures& f = module.figures;
    data::Session& session = company.session();
    const OpenPayables open = openPayables(session);
    const struct {
        const char* name;
        const cormisc::BalanceBackLine& line;
        Decimal ledger;
        Decimal subsidiary;
    } lines[] = {
        {"trade payables", f.apTrade, journalBalance(session, "2000", true), open.trade},
        {"subcontracts payable", f.apSubcontract, journalBalance(session, "2010", true), open.subcontracts},
        {"retention payable", f.apRetention, journalBalance(session, "2020", true), open.retention},
    };
    for (const auto& line : lines) {
        EXPECT_EQ(line.line.ledger, line.ledger) << line.name;
        EXPECT_EQ(line.line.subsidiary, line.subsidiary) << line.name;
        EXPECT_EQ(line.line.ledger, line.line.subsidiary) << line.name << ": the books disagree";
        EXPECT_TRUE(line.line.difference.isZero()) << line.name;
    }
    // The receivables differ by the one case the overview shows on purpose: the 350.00 that the
    // adjusting entry of the README makes good.
    EXPECT_EQ(f.arTrade.ledger, journalBalance(session, "1100", false));
    EXPECT_EQ(f.arTrade.difference, *Decimal::parse("350.00"));
    EXPECT_TRUE(f.arRetention.difference.isZero());

    // The job lines: the work-in-progress and job income accounts through the period beside the
    // open jobs' totals to date. They differ by the two cases the overview shows on purpose: the
    // deleted job 2590's January material (465.00) and the concrete moved onto the labor account
    // (220.00).
    Decimal billed;
    Decimal costs[6];
    for (const auto& job : testing::demoRowsOf<data::JCHEADER>(session)) {
        if (job.Closed != 0)
            continue;
        billed += Decimal(job.Billed);
        const Decimal typeCosts[6] = {job.LaborCostToDate,     job.MaterialCostToDate, job.SubcontractCostToDate,
                                      job.EquipmentCostToDate, job.GeneralCostToDate,  job.BurdenCostToDate};
        for (int type = 0; type < 6; ++type)
            costs[type] += typeCosts[type];
    }
    EXPECT_EQ(f.jobIncome.ledger, journalBalance(session, "4000", true, period));
    EXPECT_EQ(f.jobIncome.subsidiary, billed);
    EXPECT_EQ(f.jobIncome.ledger, f.jobIncome.subsidiary);
    const char* const accounts[6] = {"1410", "1420", "1430", "1440", "1450", "1460"};
    const char* const shownOnPurpose[6] = {"220.00", "245.00", "0.00", "0.00", "0.00", "0.00"};
    const auto jobLines = f.jobCostLines();
    for (int type = 0; type < 6; ++type) {
        const cormisc::BalanceBackLine& line = *jobLines[static_cast<std::size_t>(type)];
        EXPECT_EQ(line.ledger, journalBalance(session, accounts[type], false, period)) << accounts[type];
        EXPECT_EQ(line.subsidiary, costs[type]) << accounts[type];
        EXPECT_EQ(line.ledger - line.subsidiary, *Decimal::parse(shownOnPurpose[type])) << accounts[type];
    }
}

// The profit of one statement and period is the same year-to-date profit in both overviews: the
// financial overview's net profit (the statement's net income line) and the company overview's
// YTD Profit are the income and expense accounts summed through the period, the earlier periods
// of the year included.
TEST_F(DemoOverviewFigures, BothOverviewsShowTheYearsProfitThroughThePeriod)
{
    data::Session& session = company.session();
    cormisc::FinancialOverviewModule financial;
    const cormisc::FinancialOverviewResult result = cormisc::ComputeFinancialOverview(session, 1, {}, financial);
    ASSERT_EQ(result.code, 0);
    cormisc::OverviewFigures overview;
    ASSERT_EQ(cormisc::OverviewCalc(session, overview, std::to_string(period), "1", "Profit"),
              cormisc::OverviewCalcResult::Stored);
    Decimal throughThePeriod;
    Decimal ofThePeriod;
    for (const auto& account : testing::demoRowsOf<data::GLMASTER>(session)) {
        const std::string number(account.AccountNumber.clip());
        if (number[0] < '4' || number == "9999")
            continue;
        throughThePeriod += journalBalance(session, number, true, period);
        ofThePeriod += journalBalance(session, number, true, period) - journalBalance(session, number, true, period - 1);
    }
    EXPECT_EQ(financial.figures.NETPROFIT, throughThePeriod);
    EXPECT_EQ(financial.ytdProfit, throughThePeriod);
    EXPECT_EQ(overview.YTDProfit, throughThePeriod);
    // The demonstration's earlier periods of the year earned something: a profit of the period
    // alone would show apart.
    EXPECT_NE(ofThePeriod, throughThePeriod);
}

} // namespace demo_overview_figures_test
} // namespace corlane::host
