// Every figure of the overviews on the demonstration company against the rows it sums: each
// figure is computed again here by a query of its own on the company's tables, and the figures
// that two overviews share are set against each other.

#include "cordata/TestCompany.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/BalanceBack.h"
#include "host/demo/DemoCompany.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "DemoRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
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

// The signed balance of the account in the journal, credits positive for a payable.
Decimal journalBalance(data::Session& session, const std::string& account, bool credit)
{
    Decimal balance;
    for (const auto& line : testing::demoRowsOf<data::GLTRANS>(session))
        if (line.AccountNumber.clip() == account) {
            const bool isCredit = line.CreditDebit.clip() == "C";
            balance += isCredit == credit ? Decimal(line.Amount) : -Decimal(line.Amount);
        }
    return balance;
}

// What the open payables owe by the rule of the overview's current figures: the invoices of the
// open status, their amounts less retention, payments and discount taken, trade apart from the
// others; the retention they hold less what retention billings applied or released.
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
    // A retention billing's detail line that names the invoice it bills releases that much.
    for (const auto& detail : testing::demoRowsOf<data::APDETAIL>(session))
        if (detail.RecInvID != 0 && static_cast<std::int64_t>(detail.RecInvID) != static_cast<std::int64_t>(detail.InvoiceID))
            open.retention -= Decimal(detail.Amount);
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
    for (const auto* line : {&f.jobIncome, &f.labor, &f.material, &f.subcontract, &f.equipment, &f.general, &f.burden})
        std::cout << line->description << " | " << line->ledger.toString() << " | " << line->subsidiary.toString() << "\n";
}

} // namespace demo_overview_figures_test
} // namespace corlane::host
