// The accounts a run's journals name, as DistributeAccount reads them: each once, in the order
// of the line that first named it, for journals of a few accounts and of many.

#include "cormisc/posting/engine/WrittenJournalAccounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

std::string accountNumber(int n) { return std::to_string(1000 + n); }

class WrittenJournalAccountsTest : public ::testing::TestWithParam<int> {};

// Every account twice, the second round backwards, with another journal's lines between.
TEST_P(WrittenJournalAccountsTest, EachAccountOnceInTheOrderFirstNamedAndEveryLineCounted)
{
    const int accounts = GetParam();
    WrittenJournalAccounts written;
    for (int n = 0; n < accounts; ++n) {
        written.note(45, accountNumber(n));
        written.note(46, "4000");
    }
    for (int n = accounts - 1; n >= 0; --n)
        written.note(45, accountNumber(n));

    const WrittenJournalAccounts::Journal* journal = written.find(45);
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(journal->lines, 2 * accounts);
    std::vector<std::string> expected;
    for (int n = 0; n < accounts; ++n)
        expected.push_back(accountNumber(n));
    EXPECT_EQ(journal->accounts, expected);

    const WrittenJournalAccounts::Journal* other = written.find(46);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->lines, accounts);
    EXPECT_EQ(other->accounts, std::vector<std::string>{"4000"});
    EXPECT_EQ(written.find(47), nullptr);
}

// A journal of one account, of exactly as many as are searched in the list, of one more, and of
// many more.
INSTANTIATE_TEST_SUITE_P(Accounts, WrittenJournalAccountsTest, ::testing::Values(1, 16, 17, 300));

} // namespace
} // namespace corlane::cormisc
