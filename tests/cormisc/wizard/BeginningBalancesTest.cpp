// The beginning balances step: the checks before the targets are posted, what counts as a
// changed target, and the targets cleared once posted.

#include "cormisc/wizard/BeginningBalances.h"

#include "cormisc/wizard/WizardCompany.h"

#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace beginning_balances_test {

// Amounts are text that wizardMoney converts. A null running balance means that the account has no
// GLBAL row at all, which is a different case from a row holding zero.
struct TargetAccount {
    const char* number;
    const char* debitCredit;
    const char* target;
    const char* running; // the period-1 running balance; nullptr: no row
};

// Prepares everything the checks read: the payables and receivables accounts in SYSTEMS, the
// current period, and one chart row per account. Its ASSERTs end only this function, so the caller
// goes on after a failure.
void addTargets(WizardCompany& company, const std::vector<TargetAccount>& accounts)
{
    data::Table<data::SYSTEMS>& setup = company.session().access<data::SYSTEMS>();
    ASSERT_EQ(setup.setStored(), 0);
    ASSERT_EQ(setup.tryNext(), 0);
    setup.rec().AccountsPayable = "2000";
    setup.rec().AccountsReceivableTrade = "1200";
    ASSERT_EQ(setup.tryUpdate(), 0);
    // Must agree with the FiscalPeriod given to the GLBAL rows below, or the running balances
    // would belong to another period than the current one.
    company.session().globals().CURRENTFISCALPERIOD = 1;
    for (const TargetAccount& account : accounts) {
        company.add<data::GLMASTER>([&](data::GLMASTER::Record& row) {
            row.AccountNumber = account.number;
            row.DebitCredit = account.debitCredit;
            row.TEMPBALANCE = wizardMoney(account.target);
        });
        if (account.running != nullptr)
            company.add<data::GLBAL>([&](data::GLBAL::Record& row) {
                row.AccountNumber = account.number;
                row.FiscalPeriod = 1;
                row.RunningBalance = wizardMoney(account.running);
            });
    }
}

// A null caption stands for a company that may post. It decides both the expected result and
// whether a message is scripted.
struct CheckCase {
    const char* name;
    std::vector<TargetAccount> accounts;
    const char* caption; // nullptr: the targets may be posted
    const char* text;
};

class CheckBeginningBalancesTest : public ::testing::TestWithParam<CheckCase> {};

// The message is scripted before the check runs, and nothing may remain afterwards. A refusal
// without its message therefore fails just as a wrong result does.
TEST_P(CheckBeginningBalancesTest, RefusesWhatMayNotBePosted)
{
    const CheckCase& c = GetParam();
    WizardCompany company;
    addTargets(company, c.accounts);
    if (c.caption != nullptr)
        company.messages().expect(c.text, "OK");
    EXPECT_EQ(CheckBeginningBalances(company.session()), c.caption == nullptr);
    EXPECT_EQ(company.messages().remaining(), 0u);
    if (c.caption != nullptr) {
        ASSERT_EQ(company.messages().shown().size(), 1u);
        // The script matches on text and names the button, so the caption has to be checked
        // separately on the message that was shown.
        EXPECT_EQ(company.messages().shown()[0].caption, c.caption);
    }
}

// Debits and credits agree in the payables and receivables cases, so only the comparison with the
// open invoices can refuse them. Account 2000 has a credit target of 300.00 and a running balance
// of -250.00, which the message quotes as $250.00. No invoices are stored, so that amount comes
// from the balance row. The receivables case sets 80.00 against 75.00 on the debit side, where the
// sign is not turned.
INSTANTIATE_TEST_SUITE_P(
    Targets, CheckBeginningBalancesTest,
    ::testing::Values(
        CheckCase{"Balanced", {{"1000", "D", "500.00", nullptr}, {"3000", "C", "500.00", nullptr}}, nullptr, ""},
        CheckCase{"OffByACent",
                  {{"1000", "D", "500.00", nullptr}, {"3000", "C", "499.99", nullptr}},
                  "Unbalanced Transaction",
                  "The total Debits must equal the total Credits |in order to post these beginning balances."},
        CheckCase{"PayablesUnlikeTheOpenInvoices",
                  {{"1000", "D", "300.00", nullptr}, {"2000", "C", "300.00", "-250.00"}},
                  "A/P Out of Balance",
                  "You have entered a beginning Accounts Payable balance|of $300.00, but the total of your open "
                  "Accounts|Payable invoices is $250.00."},
        CheckCase{"PayablesEqualToTheOpenInvoices",
                  {{"1000", "D", "250.00", nullptr}, {"2000", "C", "250.00", "-250.00"}}, nullptr, ""},
        CheckCase{"ReceivablesUnlikeTheOpenInvoices",
                  {{"1200", "D", "80.00", "75.00"}, {"3000", "C", "80.00", nullptr}},
                  "A/R Out of Balance",
                  "Receivable invoices is $75.00."},
        CheckCase{"NoTargets", {{"1000", "D", "0.00", nullptr}}, "Nothing to Post",
                  "No beginning balances have been entered for posting"}),
    [](const ::testing::TestParamInfo<CheckCase>& caseInfo) { return std::string(caseInfo.param.name); });

struct ChangedCase {
    const char* name;
    TargetAccount account;
    bool changed;
};

// Each case has a single account, so its targets need not balance: BeginningBalancesChanged only
// compares and posts nothing.
class BeginningBalancesChangedTest : public ::testing::TestWithParam<ChangedCase> {};

TEST_P(BeginningBalancesChangedTest, ComparesTheTargetWithTheBalanceInTheAccountsDirection)
{
    WizardCompany company;
    addTargets(company, {GetParam().account});
    EXPECT_EQ(BeginningBalancesChanged(company.session()), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, BeginningBalancesChangedTest,
    ::testing::Values(ChangedCase{"NoRowZeroTarget", {"1000", "D", "0.00", nullptr}, false},
                      ChangedCase{"NoRowWithTarget", {"1000", "D", "5.00", nullptr}, true},
                      ChangedCase{"DebitEqual", {"1000", "D", "5.00", "5.00"}, false},
                      ChangedCase{"DebitDiffers", {"1000", "D", "5.00", "4.00"}, true},
                      ChangedCase{"CreditEqual", {"3000", "C", "5.00", "-5.00"}, false},
                      ChangedCase{"CreditDiffers", {"3000", "C", "5.00", "5.00"}, true},
                      ChangedCase{"BlankSideDiffersAsADebit", {"3000", "", "5.00", "1.00"}, true},
                      ChangedCase{"BlankSideEqualAsADebit", {"3000", "", "5.00", "5.00"}, false},
                      ChangedCase{"BlankSideNoRowWithTarget", {"3100", "", "100.00", nullptr}, true}),
    [](const ::testing::TestParamInfo<ChangedCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Reads the targets back in account order, which is the order the expected lists use. EXPECT is
// used because a fatal assertion cannot stand in a function that returns a value.
std::vector<std::string> targets(WizardCompany& company)
{
    std::vector<std::string> values;
    data::Table<data::GLMASTER>& chart = company.session().access<data::GLMASTER>();
    EXPECT_EQ(chart.setFirst(data::GLMASTER::KeyAccount), 0);
    while (chart.tryNext() == 0)
        values.push_back(chart.rec().TEMPBALANCE.toString(2));
    return values;
}

TEST(ClearTargetBalances, SetsEveryTargetToZero)
{
    WizardCompany company;
    addTargets(company, {{"1000", "D", "500.00", nullptr}, {"3000", "C", "500.00", nullptr}});
    ASSERT_TRUE(ClearTargetBalances(company.session()));
    EXPECT_EQ(targets(company), (std::vector<std::string>{"0.00", "0.00"}));
}

TEST(ClearTargetBalances, ChangesNothingWhileTheChartIsInUse)
{
    WizardCompany company;
    addTargets(company, {{"1000", "D", "500.00", nullptr}});
    // A second session of the same company plays the other station, and its logout holds the chart
    // while the targets are being cleared.
    std::unique_ptr<data::Session> other = company.company.newSession();
    ASSERT_EQ(other->logout(0, {&data::GLMASTER::def()}), 0);
    company.messages().expect("Another station is using the GLMaster tables.", "OK");
    EXPECT_FALSE(ClearTargetBalances(company.session()));
    // The hold is given up before the targets are read back, so the reading does not depend on it.
    // The target must still be 500.00.
    other->rollback();
    EXPECT_EQ(targets(company), (std::vector<std::string>{"500.00"}));
}

} // namespace beginning_balances_test
} // namespace corlane::cormisc::testing
