// The cash and credit-card account lists, one account's lines and balances, and the general
// journal's lines, on a small ledger.

#include "cormisc/overview/statements/CashAccountTransactions.h"
#include "cormisc/overview/statements/CashAccounts.h"

#include "StatementCompany.h"
#include "cordata/tables/GLTRANS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using statementtest::money;
using statementtest::StatementCompany;

// A statement company with shortcuts for the two kinds of account the lists ask for, type V for
// cards and type C for cash, and for journal lines.
class CashLedger : public StatementCompany {
public:
    void card(const char* account, const char* limit, const char* warning, std::uint8_t active = 1)
    {
        addAccount(account, "Card", active);
        // addAccount is given no account type, so the row is fetched again by its number and
        // completed. The record is cleared first so that only the key set here steers the fetch.
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = account;
        // On failure this leaves the helper but not the test, whose later checks then run on an
        // account without its type or limits.
        ASSERT_EQ(accounts.tryFetch(data::GLMASTER::KeyAccount), 0);
        accounts.rec().AccountType = "V";
        accounts.rec().CreditLimit = money(limit);
        accounts.rec().CreditLimitWarning = money(warning);
        ASSERT_EQ(accounts.update(), 0);
    }

    void cash(const char* account, const char* description, std::uint8_t active = 1)
    {
        addAccount(account, description, active);
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = account;
        ASSERT_EQ(accounts.tryFetch(data::GLMASTER::KeyAccount), 0);
        accounts.rec().AccountType = "C";
        ASSERT_EQ(accounts.update(), 0);
    }

    void line(std::int32_t id, const char* account, int period, const char* journal, int journalNo, int lineNo,
              const char* side, const char* amount, std::int32_t voided = 0)
    {
        data::GLTRANS::Record row{};
        row.RecordID = id;
        row.AccountNumber = account;
        row.FiscalPeriod = Decimal(period);
        row.FiscalPeriodLabel = "P" + std::to_string(period);
        row.JournalID = journal;
        row.JournalNo = Decimal(journalNo);
        row.LineNo = Decimal(lineNo);
        row.CreditDebit = side;
        row.Amount = money(amount);
        row.Description = "Line " + std::to_string(id);
        row.Voided = voided;
        statementtest::insertStatementRow<data::GLTRANS>(session(), row);
    }
};

// running is the stored balance, negative when money is owed, while owed is the figure the list
// shows with its sign turned. A stored -1250.00 is thus expected as 1250.00.
struct CardCase {
    const char* name;
    const char* running;
    const char* limit;
    const char* warning;
    std::uint8_t active;
    const char* owed;
    const char* remaining;
    bool red;
};

class CreditCardRowTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(CreditCardRowTest, OwedRemainingAndWarning)
{
    const CardCase& c = GetParam();
    CashLedger ledger;
    ledger.card("2150", c.limit, c.warning, c.active);
    // The balance is put into period 12, the period the list is asked for next; the "0" before it
    // is the amount of the period alone.
    ledger.addBalance("2150", "0", c.running, 12);
    CashAccountList list;
    // Inactive accounts are asked for too, or the inactive case would have no row to check.
    ASSERT_EQ(listCashAccounts(ledger.session(), "V", true, 12, list), 0);
    ASSERT_EQ(list.rows.size(), 1u);
    const CashAccountRow& row = list.rows.front();
    EXPECT_EQ(row.currentBalance, money(c.owed));
    EXPECT_EQ(row.remainingCredit, money(c.remaining));
    EXPECT_EQ(row.overWarning, c.red);
    EXPECT_EQ(row.inactive(), c.active == 0);
}

// Remaining credit is the limit less what is owed: 5000.00 - 1250.00 = 3750.00, and it may go
// negative, as in 5000.00 - 99000.00 = -94000.00. A limit of zero gives zero instead of -1250.00.
// The warning needs an active card, a nonzero warning amount and a debt strictly above it, so
// 4000.00 is not red and 4000.01 is.
INSTANTIATE_TEST_SUITE_P(
    Cards, CreditCardRowTest,
    ::testing::Values(CardCase{"OwedUnderTheLimit", "-1250.00", "5000.00", "4000.00", 1, "1250.00", "3750.00", false},
                      CardCase{"EqualToTheWarningIsNotRed", "-4000.00", "5000.00", "4000.00", 1, "4000.00", "1000.00",
                               false},
                      CardCase{"OverTheWarningIsRed", "-4000.01", "5000.00", "4000.00", 1, "4000.01", "999.99", true},
                      CardCase{"AWarningOfZeroIsNeverRed", "-99000.00", "5000.00", "0", 1, "99000.00", "-94000.00",
                               false},
                      CardCase{"InactiveOverTheWarningIsGreenNotRed", "-4500.00", "5000.00", "4000.00", 0, "4500.00",
                               "500.00", false},
                      CardCase{"WithoutALimitNothingRemains", "-1250.00", "0", "0", 1, "1250.00", "0", false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The balances are spread over periods 11 and 12 to show that an account without a balance in the
// requested period keeps its row and counts as zero, instead of falling back to its earlier
// 900.00.
TEST(CashAccountListTest, BalancesOfTheLastPeriodOnlyAndTheirTotal)
{
    CashLedger ledger;
    ledger.cash("1000", "Operating Cash");
    ledger.cash("1010", "Payroll Cash");
    ledger.cash("1020", "Old Savings", 0);
    ledger.addAccount("1100", "Receivables"); // not a cash account
    ledger.addBalance("1000", "0", "-150.00", 12);
    ledger.addBalance("1010", "0", "900.00", 11); // an earlier period only
    ledger.addBalance("1020", "0", "75.00", 12);
    int period = 0;
    ASSERT_EQ(lastFiscalPeriod(ledger.session(), period), 0);
    EXPECT_EQ(period, 12);

    CashAccountList list;
    // Without inactive accounts 1020 is left out, so the total is -150.00 + 0. Cash balances keep
    // their stored sign, unlike those of cards.
    ASSERT_EQ(listCashAccounts(ledger.session(), "C", false, period, list), 0);
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].currentBalance, money("-150.00"));
    EXPECT_EQ(list.rows[1].currentBalance, Decimal(0));
    EXPECT_EQ(list.total, money("-150.00"));
    // The same list object is filled again. Three rows and a total of -150.00 + 0 + 75.00 = -75.00
    // show that the earlier contents are replaced, not added to.
    ASSERT_EQ(listCashAccounts(ledger.session(), "C", true, period, list), 0);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_TRUE(list.rows[2].inactive());
    EXPECT_EQ(list.total, money("-75.00"));
}

// The five lines differ in period, account, side and voided flag, so each rule of the list has a
// line that would break the result if the rule changed.
TEST(CashTransactionsTest, APeriodOrEveryPeriodNewestFirstWithVoidedLinesCounted)
{
    CashLedger ledger;
    ledger.cash("1000", "Operating Cash");
    ledger.line(1, "1000", 5, "CR", 10, 1, "D", "500.00");
    ledger.line(2, "1000", 6, "CD", 11, 1, "C", "200.00");
    ledger.line(3, "1000", 6, "CD", 12, 1, "C", "50.00", 1); // voided
    ledger.line(4, "1000", 6, "GJ", 13, 1, "X", "7.00");     // neither side
    ledger.line(5, "1100", 6, "CD", 11, 2, "D", "200.00");   // another account

    CashTransactionList list;
    ASSERT_EQ(listAccountTransactions(ledger.session(), "1000", 6, list), 0);
    std::vector<std::int32_t> ids;
    for (const CashTransactionRow& row : list.rows)
        ids.push_back(row.recordId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{4, 3, 2}));
    EXPECT_EQ(list.credits, money("250.00")) << "the voided line counts";
    EXPECT_EQ(list.debits, Decimal(0));
    EXPECT_TRUE(list.rows[1].voided);
    // The line with side X is listed, but shows no amount in either column and adds nothing to
    // either total.
    EXPECT_TRUE(list.rows[0].debit.isZero() && list.rows[0].credit.isZero());

    ASSERT_EQ(listAccountTransactions(ledger.session(), "1000", 0, list), 0);
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.rows.front().recordId, 4);
    EXPECT_EQ(list.debits, money("500.00"));
    EXPECT_EQ(list.credits, money("250.00"));
    EXPECT_EQ(list.rows.back().description.find("Line 1") != std::string::npos, true) << list.rows.back().description;
}

TEST(CashTransactionsTest, TheGeneralJournalNewestJournalFirstAndItsLinesInOrder)
{
    CashLedger ledger;
    ledger.line(1, "1000", 6, "G/J", 20, 2, "C", "10.00");
    ledger.line(2, "5000", 6, "G/J", 20, 1, "D", "10.00");
    ledger.line(3, "5000", 6, "G/J", 21, 1, "D", "4.00");
    ledger.line(4, "1000", 6, "CD", 22, 1, "C", "4.00");
    CashTransactionList list;
    ASSERT_EQ(listGeneralJournalLines(ledger.session(), list), 0);
    std::vector<std::int32_t> ids;
    for (const CashTransactionRow& row : list.rows)
        ids.push_back(row.recordId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 2, 1}));
}

TEST(CashTransactionsTest, ThePeriodChoicesAndTheBalancesLatestFirst)
{
    CashLedger ledger;
    ledger.addPeriod(37, "JAN24", makeDate(1, 31, 2024));
    ledger.addBalance("1000", "10.00", "110.00", 5);
    ledger.addBalance("1000", "-5.00", "105.00", 37);
    std::vector<FiscalPeriodChoice> choices;
    ASSERT_EQ(listFiscalPeriodChoices(ledger.session(), choices), 0);
    // At least two, not exactly two, because only the first two entries matter here; the check
    // also guards the indexing below.
    ASSERT_GE(choices.size(), 2u);
    EXPECT_EQ(choices[0].text, "All Fiscal Periods");
    // The entry for all periods carries 0, the same value that makes listAccountTransactions take
    // every period.
    EXPECT_EQ(choices[0].period, 0);
    EXPECT_EQ(choices[1].text, "(37) JAN24");
    EXPECT_EQ(choices[1].period, 37);
    std::vector<AccountBalanceRow> balances;
    ASSERT_EQ(listAccountBalances(ledger.session(), "1000", balances), 0);
    ASSERT_EQ(balances.size(), 2u);
    EXPECT_EQ(balances[0].period, 37);
    // This is the amount of the period, -5.00, and not the running balance of 105.00 stored with
    // it.
    EXPECT_EQ(balances[0].balance, money("-5.00"));
    EXPECT_EQ(balances[1].description, "Period 5");
}

} // namespace
} // namespace corlane::cormisc
