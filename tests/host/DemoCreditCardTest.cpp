// The demonstration company's fleet credit card as the credit-card list shows it: January's
// purchases leave it owing 4,250.00 of its 5,000.00 limit, past its warning limit of 4,000.00.

#include "host/HostTestProgram.h"

#include "cordata/Session.h"
#include "cormisc/overview/statements/CashAccounts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corlane::host {
namespace {

TEST(DemoCreditCardTest, TheFleetCardOwesPastItsWarningLimit)
{
    testing::HostTestProgram company;
    data::Session& session = company.program.session();
    int period = 0;
    ASSERT_EQ(cormisc::lastFiscalPeriod(session, period), 0);
    ASSERT_GT(period, 0);
    cormisc::CashAccountList cards;
    ASSERT_EQ(cormisc::listCashAccounts(session, "V", false, period, cards), 0);
    const auto card = std::find_if(cards.rows.begin(), cards.rows.end(),
                                   [](const cormisc::CashAccountRow& row) { return row.account == "2330"; });
    ASSERT_NE(card, cards.rows.end());
    EXPECT_EQ(card->currentBalance.toString(2), "4250.00");
    EXPECT_EQ(card->remainingCredit.toString(2), "750.00");
    EXPECT_TRUE(card->overWarning);
    EXPECT_EQ(cards.total, card->currentBalance);
}

} // namespace
} // namespace corlane::host
