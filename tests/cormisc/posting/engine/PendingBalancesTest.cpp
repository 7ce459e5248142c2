// The balances a run gathers and writes when it finishes: the same GLBAL rows and the same run
// log as writing every line's balances at once, whatever rows are missing, and each row written
// once.

#include "PostingTestCompany.h"

#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Posts the same lines to two companies that lack the same balance rows, one writing balances with
// each line and one gathering them, and expects equal GLBAL rows and equal run logs. A second test
// puts triggers on the store so that a balance row updated twice makes the statement fail. In
// both, gathering starts before the first line is posted and the pending balances are written
// after the last one. Lines go through the session's single GLTRANS buffer, which is filled anew
// for each line and then handed to the posting call.
struct Line {
    const char* account;
    const char* creditDebit;
    const char* amount;
    int period;
};

struct BalanceRow {
    const char* account;
    int period;
};

struct BalanceCase {
    const char* name;
    std::vector<BalanceRow> removed; // balance rows the company lacks
    std::vector<Line> lines;
};

// A company whose balances lack `removed`, with a run that has its log started.
class BalanceCompany {
public:
    explicit BalanceCompany(const std::vector<BalanceRow>& removed)
    {
        posting.setUp();
        data::Table<data::GLBAL>& balances = posting.session().access<data::GLBAL>();
        // Each row is fetched by its full key of account and period before it is removed, so a
        // case that names a row the company never had fails here instead of testing nothing.
        for (const BalanceRow& row : removed) {
            EXPECT_EQ(balances.tryOpen(), 0);
            balances.clear();
            balances.rec().AccountNumber = row.account;
            balances.rec().FiscalPeriod = static_cast<std::int16_t>(row.period);
            EXPECT_EQ(balances.tryFetch(data::GLBAL::KeyAccountFP), 0) << row.account << " " << row.period;
            EXPECT_EQ(balances.tryRemove(), 0);
        }
        run = posting.newRun();
        EXPECT_EQ(StartRunLog(*run, "Start Test Posting"), 0);
    }

    void post(const std::vector<Line>& lines)
    {
        data::GLTRANS::Record& line = posting.session().rec<data::GLTRANS>();
        for (const Line& each : lines) {
            line.AccountNumber = each.account;
            line.CreditDebit = each.creditDebit;
            line.Amount = dec(each.amount);
            line.FiscalPeriod = Decimal(each.period);
            // The buffer keeps its values between lines and between calls, so counting up from the
            // last id gives each line its own.
            line.RecordID += 1;
            // A failed assertion leaves only this function. The calling test goes on to its own
            // comparisons.
            ASSERT_EQ(PostGLTransLine(*run), 0);
        }
    }

    PostingCompany posting;
    std::unique_ptr<PostingRun> run;
};

TEST(PendingBalancesTest, GatheredBalancesComeOutAsTheLineByLineOnesWithTheSameLog)
{
    const std::vector<BalanceCase> cases{
        {"lines of several periods and both sides",
         {},
         {{"1000", "D", "100.00", 3}, {"4000", "C", "100.00", 3}, {"1000", "C", "40.25", 5},
          {"2000", "D", "40.25", 5}, {"1000", "D", "0.01", 12}, {"4000", "D", "7.00", 1}}},
        {"lines that cancel out on one account", {}, {{"1000", "D", "55.00", 4}, {"1000", "C", "55.00", 4}}},
        {"a missing row between two periods",
         {{"1000", 5}},
         {{"1000", "D", "10.00", 3}, {"1000", "D", "5.00", 5}, {"1000", "D", "2.00", 6}}},
        {"missing rows at the end of the table's last account",
         {{MissingAccount, 11}, {MissingAccount, 12}},
         {{MissingAccount, "C", "12.00", 10}, {MissingAccount, "D", "3.00", 11}}},
        {"a missing last row of an account that others follow", {{"2000", 12}}, {{"2000", "C", "9.99", 11}}},
        {"an account without rows before others", {}, {{"3000", "D", "1.00", 9}, {"1000", "C", "1.00", 9}}},
        {"an account without rows after every other", {}, {{"ZZZZ", "D", "1.00", 10}}},
        {"a line after the last period", {}, {{"1000", "D", "8.00", 13}}},
    };
    for (const BalanceCase& c : cases) {
        BalanceCompany lineByLine(c.removed);
        lineByLine.post(c.lines);

        BalanceCompany gathered(c.removed);
        // This must come before the first line. The other company skips the call, and its balances
        // are written as each line is posted.
        gathered.run->balances.startGathering();
        gathered.post(c.lines);
        ASSERT_EQ(WritePendingBalances(*gathered.run), 0) << c.name;

        EXPECT_EQ(gathered.posting.rows(data::GLBAL::def()), lineByLine.posting.rows(data::GLBAL::def())) << c.name;
        // Comparing the logs as well shows that missing rows are reported with the same messages
        // in the same order, not just that the same totals result.
        EXPECT_EQ(gathered.posting.runLog(), lineByLine.posting.runLog()) << c.name;
    }
}

TEST(PendingBalancesTest, GatheredBalancesWaitForTheRunToFinishAndWriteEachRowOnce)
{
    BalanceCompany company({});
    // The store refuses to write a balance row a second time.
    company.posting.executeOnStore(data::GLBAL::def(), "CREATE TABLE balance_writes (id INTEGER)");
    // The abort fires when the id of the row is already noted, so the first update of a row passes
    // and a second one fails.
    company.posting.executeOnStore(data::GLBAL::def(),
                                   "CREATE TRIGGER once_per_row BEFORE UPDATE ON \"GLBAL\" "
                                   "WHEN EXISTS (SELECT 1 FROM balance_writes WHERE id = NEW.\"RecordID\") "
                                   "BEGIN SELECT RAISE(ABORT, 'written twice'); END");
    company.posting.executeOnStore(data::GLBAL::def(),
                                   "CREATE TRIGGER note_row_written AFTER UPDATE ON \"GLBAL\" "
                                   "BEGIN INSERT INTO balance_writes VALUES (NEW.\"RecordID\"); END");
    company.run->balances.startGathering();
    std::vector<Line> lines;
    // Even entries go to period 3 and odd ones to period 5. That is 25 entries of 10.00 each, so
    // either account moves by 250.00 in both periods.
    for (int entry = 0; entry < 50; ++entry) {
        lines.push_back({"1000", "D", "10.00", entry % 2 == 0 ? 3 : 5});
        lines.push_back({"4000", "C", "10.00", entry % 2 == 0 ? 3 : 5});
    }
    company.post(lines);
    EXPECT_EQ(company.posting.balance("1000", 12).RunningBalance, Decimal(0)) << "written before the run finished";

    ASSERT_EQ(WritePendingBalances(*company.run), 0);

    // The one entry is the start line written by the constructor, so no balance error was logged.
    EXPECT_EQ(company.posting.runLog().size(), 1u);
    EXPECT_EQ(company.posting.balance("1000", 2).RunningBalance, Decimal(0));
    EXPECT_EQ(company.posting.balance("1000", 3).Balance, dec("250.00"));
    // Period 4 has no lines of its own but carries the 250.00 of period 3 forward. Period 5 adds
    // its 250.00 and runs at 500.00.
    EXPECT_EQ(company.posting.balance("1000", 4).RunningBalance, dec("250.00"));
    EXPECT_EQ(company.posting.balance("1000", 5).Balance, dec("250.00"));
    EXPECT_EQ(company.posting.balance("1000", 5).RunningBalance, dec("500.00"));
    // Credits count as negative. The running balance reaches the last period, while that period's
    // own balance stays zero.
    EXPECT_EQ(company.posting.balance("4000", 12).RunningBalance, dec("-500.00"));
    EXPECT_EQ(company.posting.balance("4000", 12).Balance, Decimal(0));
}

} // namespace
} // namespace corlane::cormisc::testing
