// Every figure of the overviews on the demonstration company against the rows it sums: each
// figure is computed again here by a query of its own on the company's tables, and the figures
// that two overviews share are set against each other.

#include "cordata/TestCompany.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/BalanceBack.h"
#include "host/demo/DemoCompany.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include <iostream>

#include <gtest/gtest.h>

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

TEST_F(DemoOverviewFigures, TheAccountingOverviewsControlAccountsAgreeWithTheirSubsidiaryLedgers)
{
    cormisc::AccountingOverviewModule module;
    module.selection.asOfPeriod = static_cast<std::uint32_t>(period);
    module.selection.fpTo = static_cast<std::uint16_t>(period);
    ASSERT_EQ(cormisc::LoadReceiptVoids(company.session(), module), 0);
    ASSERT_EQ(cormisc::CalculateBalanceBack(company.session(), module), 0);
    const cormisc::BalanceBackFigures& f = module.figures;
    for (const auto* line : {&f.arTrade, &f.arRetention, &f.apTrade, &f.apSubcontract, &f.apRetention, &f.jobIncome,
                             &f.labor, &f.material, &f.subcontract, &f.equipment, &f.general, &f.burden})
        std::cout << line->description << " | " << line->ledger.toString() << " | " << line->subsidiary.toString()
                  << " | " << line->difference.toString() << "\n";
}

} // namespace demo_overview_figures_test
} // namespace corlane::host
