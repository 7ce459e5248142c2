// The accounts a run has found once: found again without reading GLMASTER only while nothing can
// have changed them, leaving the GLMASTER buffer, the current row and the answer as a read does.

#include "PostingTestCompany.h"

#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// Checks that FindAccount gives the same answer, GLMASTER buffer and current row whether or not
// the account was found before. The fixture opens a transaction over GLMASTER and CONVERTLOG
// before the test body starts, since an account may be reused only inside one. The tests find an
// account, move the buffer and current row to another, change something, and find the first again.
// What they then see is compared with the row as a separate session reads it, or with the text it
// should hold. Tests that end the transaction themselves leave TearDown nothing to roll back.
class FoundAccountsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.setUp();
        run = posting.newRun();
        ASSERT_EQ(StartRunLog(*run, "Start Test Posting"), 0);
        // Comes after StartRunLog, so the run's opening log line is already written when the
        // transaction starts. Rolling back this transaction is how the tests undo their account
        // changes.
        ASSERT_EQ(session().logout(5, {&data::GLMASTER::def(), &data::CONVERTLOG::def()}), 0);
    }

    void TearDown() override
    {
        // A test may have rolled back already and opened no new transaction, so the rollback
        // depends on one being active.
        if (session().transactionActive()) {
            EXPECT_EQ(session().rollback(), 0);
        }
    }

    data::Session& session() { return posting.session(); }
    data::Table<data::GLMASTER>& accounts() { return session().access<data::GLMASTER>(); }

    int find(const char* account) { return FindAccount(*run, String<12>(account)); }

    // The stored row of `account`, read by a session of its own: what a read of it gives.
    data::GLMASTER::Record storedRow(const char* account)
    {
        // A session of its own has its own GLMASTER buffer, so this read leaves the buffer and
        // current row under test alone. It does see updates of the transaction still open: the
        // tests expect 1201 here before anything is committed.
        auto other = posting.company.newSession();
        data::Table<data::GLMASTER>& table = other->access<data::GLMASTER>();
        EXPECT_EQ(table.open(), 0);
        table.clear();
        table.rec().AccountNumber = account;
        EXPECT_EQ(table.tryFetch(data::GLMASTER::KeyAccount), 0);
        return table.rec();
    }

    // `change` applied to the stored row of `account` through the run's own GLMASTER buffer.
    void changeRow(const char* account, const std::function<void(data::GLMASTER::Record&)>& change)
    {
        // The find makes the account's row current, and tryUpdate writes to the current row. A
        // failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_EQ(find(account), 0);
        change(accounts().rec());
        ASSERT_EQ(accounts().tryUpdate(), 0);
    }

    PostingCompany posting;
    // Made in SetUp once the company is ready. Declared after `posting`, it is destroyed before
    // the company whose session it works on.
    std::unique_ptr<PostingRun> run;
};

// Compares with EXPECT, so one call reports all the fields that differ. A field missed when a
// remembered row is put back in the buffer would show here as a leftover of the row read before
// it.
void expectSameRow(const data::GLMASTER::Record& buffer, const data::GLMASTER::Record& stored)
{
    EXPECT_EQ(buffer.RecordID, stored.RecordID);
    EXPECT_EQ(buffer.AccountNumber, stored.AccountNumber);
    EXPECT_EQ(buffer.Description, stored.Description);
    EXPECT_EQ(buffer.AccountType, stored.AccountType);
    EXPECT_EQ(buffer.DistributionAccount, stored.DistributionAccount);
    EXPECT_EQ(buffer.CheckingAccount, stored.CheckingAccount);
    EXPECT_EQ(buffer.NextCheckNo, stored.NextCheckNo);
    EXPECT_EQ(buffer.NextEFTNo, stored.NextEFTNo);
    EXPECT_EQ(buffer.NextDDNo, stored.NextDDNo);
}

TEST_F(FoundAccountsTest, AnAccountFoundAgainLeavesTheBufferAndCurrentRowOfARead)
{
    ASSERT_EQ(find("4000"), 0);
    ASSERT_EQ(find("1000"), 0);
    // The buffer now holds 1000's row with two unsaved edits. Finding 4000 again has to replace
    // both: a NextEFTNo still at 9 would mean that the buffer was filled in part.
    accounts().rec().Description = "left in the buffer";
    accounts().rec().NextEFTNo = Decimal(9);

    ASSERT_EQ(find("4000"), 0);
    expectSameRow(accounts().rec(), storedRow("4000"));
    EXPECT_EQ(session().errorCode(), 0);

    // A write after it goes to the account found, not to the row read before it.
    accounts().rec().NextCheckNo = Decimal(1201);
    // Tells a filled buffer from a positioned one. If 1000 were still the current row, this update
    // would write 4000's values over it, and the checks on "Cash" and its check number 0 would
    // fail.
    ASSERT_EQ(accounts().tryUpdate(), 0);
    EXPECT_EQ(storedRow("4000").NextCheckNo, Decimal(1201));
    EXPECT_EQ(storedRow("4000").Description, "Sales");
    EXPECT_EQ(storedRow("1000").NextCheckNo, Decimal(0));
    EXPECT_EQ(storedRow("1000").Description, "Cash");
}

TEST_F(FoundAccountsTest, AWalkOfTheChartBetweenTwoFindsLeavesTheRowFoundCurrent)
{
    ASSERT_EQ(find("5100"), 0);
    // The walk starts at the lowest account and makes 1000 the current row, without a find that
    // the run could take note of.
    ASSERT_EQ(accounts().setFirst(data::GLMASTER::KeyAccount), 0);
    ASSERT_EQ(accounts().tryNext(), 0);
    ASSERT_EQ(accounts().rec().AccountNumber, "1000");

    ASSERT_EQ(find("5100"), 0);
    expectSameRow(accounts().rec(), storedRow("5100"));
    // Removes the current row. The two finds after it show that 5100 went and that 1000, where the
    // walk had stopped, is still there.
    ASSERT_EQ(accounts().tryRemove(), 0);
    EXPECT_EQ(find("5100"), data::ErrorCode::RecordNotFound);
    EXPECT_EQ(find("1000"), 0);
}

// One way of changing the chart between two finds, with what the next find must give. When `code`
// is not 0 the last three fields are not looked at, so those cases leave them blank or zero.
struct ChangeCase {
    std::string name;
    std::function<void(data::Table<data::GLMASTER>&)> change; // on the buffer holding 4000's row
    int code;                                                 // what the next find of 4000 answers
    std::string description;                                  // and the description it reads
    std::string accountType;
    std::uint8_t distribution;
};

// GoogleTest finds this overload through the namespace of ChangeCase and prints the case's name in
// its messages instead of the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class FoundAccountChangeTest : public FoundAccountsTest, public ::testing::WithParamInterface<ChangeCase> {};

// 4000 is found, another account after it, then 4000's row is changed; the next find of 4000
// gives the row as it now stands.
TEST_P(FoundAccountChangeTest, TheNextFindGivesTheRowAsChanged)
{
    const ChangeCase& c = GetParam();
    ASSERT_EQ(find("4000"), 0);
    ASSERT_EQ(find("2000"), 0);
    // With 4000 found for the second time, the change may start from a buffer filled without a
    // read, which must be as good for an update or a delete as one that was read.
    ASSERT_EQ(find("4000"), 0);
    c.change(accounts());
    // Moves the buffer and the current row to 2000, so that nothing of 4000 is left in them to
    // make the next find look right. The failing cases rely on it too: they expect 2000's
    // description.
    ASSERT_EQ(find("2000"), 0);

    ASSERT_EQ(find("4000"), c.code);
    if (c.code == 0) {
        EXPECT_EQ(accounts().rec().Description, c.description);
        EXPECT_EQ(accounts().rec().AccountType, c.accountType);
        EXPECT_EQ(accounts().rec().DistributionAccount, c.distribution);
        expectSameRow(accounts().rec(), storedRow("4000"));
    } else {
        EXPECT_EQ(session().errorCode(), c.code);
        // A failed find has put the account asked for in the key field and left the other fields
        // as they were, so the buffer pairs number 4000 with the description of 2000.
        EXPECT_EQ(accounts().rec().AccountNumber, "4000");
        EXPECT_EQ(accounts().rec().Description, "Accounts Payable"); // what the failed read left
    }
}

// Covers no change, changed fields, a row gone by delete or by a new number, and a change to a
// different account. An ASSERT that fails inside a lambda ends that lambda only; the test body
// goes on to its next find.
INSTANTIATE_TEST_SUITE_P(
    Changes, FoundAccountChangeTest,
    ::testing::Values(
        ChangeCase{"untouched", [](data::Table<data::GLMASTER>&) {}, 0, "Sales", "", 0},
        ChangeCase{"described anew",
                   [](data::Table<data::GLMASTER>& table) {
                       table.rec().Description = "Sales West";
                       ASSERT_EQ(table.tryUpdate(), 0);
                   },
                   0, "Sales West", "", 0},
        ChangeCase{"another kind",
                   [](data::Table<data::GLMASTER>& table) {
                       table.rec().AccountType = "P";
                       table.rec().DistributionAccount = 1;
                       ASSERT_EQ(table.tryUpdate(), 0);
                   },
                   0, "Sales", "P", 1},
        ChangeCase{"deleted",
                   [](data::Table<data::GLMASTER>& table) { ASSERT_EQ(table.tryRemove(), 0); },
                   data::ErrorCode::RecordNotFound, "", "", 0},
        ChangeCase{"renumbered",
                   [](data::Table<data::GLMASTER>& table) {
                       // The row lives on under 4010, so a find that went by the row instead of
                       // its account number would wrongly succeed for 4000.
                       table.rec().AccountNumber = "4010";
                       ASSERT_EQ(table.tryUpdate(), 0);
                   },
                   data::ErrorCode::RecordNotFound, "", "", 0},
        ChangeCase{"another row changed",
                   [](data::Table<data::GLMASTER>& table) {
                       // Reads 1000 into the buffer first, so the update goes to that row and 4000
                       // must still answer "Sales".
                       table.rec().AccountNumber = "1000";
                       ASSERT_EQ(table.tryFetch(data::GLMASTER::KeyAccount), 0);
                       table.rec().Description = "Cash on Hand";
                       ASSERT_EQ(table.tryUpdate(), 0);
                   },
                   0, "Sales", "", 0}),
    [](const ::testing::TestParamInfo<ChangeCase>& testInfo) {
        // GoogleTest does not accept blanks in the names of parameterized tests, so "another row
        // changed" becomes "another_row_changed".
        std::string name;
        for (const char c : testInfo.param.name)
            name += c == ' ' ? '_' : c;
        return name;
    });

TEST_F(FoundAccountsTest, AMissingAccountIsAskedForEachTimeAndFoundOnceAdded)
{
    ASSERT_EQ(find("1000"), 0);
    EXPECT_EQ(find("4500"), data::ErrorCode::RecordNotFound);
    EXPECT_EQ(accounts().rec().AccountNumber, "4500");
    // "Cash" is left over from the find of 1000: a miss does not clear the buffer.
    EXPECT_EQ(accounts().rec().Description, "Cash");
    EXPECT_EQ(find("4500"), data::ErrorCode::RecordNotFound);

    posting.addAccount("4500", "Rental Income");
    // Puts 1000 back in the buffer, so that "Rental Income" can come from nothing but the find of
    // 4500 that follows. A remembered miss would fail that find.
    ASSERT_EQ(find("1000"), 0);
    ASSERT_EQ(find("4500"), 0);
    EXPECT_EQ(accounts().rec().Description, "Rental Income");
}

// Two ledger lines of one run on the same account, the account changed between them.
TEST_F(FoundAccountsTest, ALineAfterItsAccountChangedValidatesTheChangedAccount)
{
    run->CurrentAccount = "4000";
    run->AccountLabel = "Income Account";
    ValidateAccount(*run);
    EXPECT_EQ(run->AccountDescription, "Account 4000 - Sales");

    changeRow("4000", [](data::GLMASTER::Record& row) { row.Description = "Sales East"; });
    // Account and label are set afresh before each validation, as ValidateAccount can replace the
    // account: after the delete below, CurrentAccount comes back as MissingAccount and the log
    // line says 9999 was used.
    run->CurrentAccount = "4000";
    run->AccountLabel = "Income Account";
    ValidateAccount(*run);
    EXPECT_EQ(run->AccountDescription, "Account 4000 - Sales East");

    ASSERT_EQ(find("4000"), 0);
    ASSERT_EQ(accounts().tryRemove(), 0);
    run->CurrentAccount = "4000";
    run->AccountLabel = "Income Account";
    ValidateAccount(*run);
    EXPECT_EQ(run->CurrentAccount, MissingAccount);
    EXPECT_EQ(posting.runLog().back(),
              "0002 14:07:33  Error35 - Income Account, 4000 not in GLMaster; Used: 9999.");
}

// A run that changed an account and was rolled back, then another transaction: the account is
// as stored before the first.
TEST_F(FoundAccountsTest, ARolledBackChangeIsNotFoundAfterwards)
{
    changeRow("4000", [](data::GLMASTER::Record& row) { row.Description = "Undone"; });
    ASSERT_EQ(find("1000"), 0);
    // This find sees "Undone" inside the transaction, so the run may now remember a row that the
    // rollback is about to take back.
    ASSERT_EQ(find("4000"), 0);
    ASSERT_EQ(accounts().rec().Description, "Undone");
    ASSERT_EQ(session().rollback(), 0);

    ASSERT_EQ(session().logout(5, {&data::GLMASTER::def()}), 0);
    ASSERT_EQ(find("1000"), 0);
    ASSERT_EQ(find("4000"), 0);
    EXPECT_EQ(accounts().rec().Description, "Sales");

    // A second run on the same session must not be given the undone row either.
    auto next = posting.newRun();
    ASSERT_EQ(FindAccount(*next, String<12>("4000")), 0);
    EXPECT_EQ(accounts().rec().Description, "Sales");
}

// Outside a transaction of its own another station may change the chart at any time, unseen by
// this process's write counts: every find reads.
TEST_F(FoundAccountsTest, WithoutATransactionAChangeByAnotherStationIsSeen)
{
    if (!testsupport::testServer().empty())
        GTEST_SKIP() << "another station is a second SQLite connection";
    // Ends the transaction opened in SetUp. While it was open a find could be answered from
    // memory, and its lock on the database could keep the second connection from writing.
    ASSERT_EQ(session().rollback(), 0);
    ASSERT_EQ(find("4000"), 0);
    ASSERT_EQ(find("1000"), 0);

    sqlite3* other = nullptr;
    const std::string file = (posting.company.folders().data / data::Company::CompanyFile).string();
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    const int changed = sqlite3_exec(
        other, "UPDATE GLMASTER SET Description = 'Sales by another station' WHERE AccountNumber = '4000'", nullptr,
        nullptr, nullptr);
    // Taken before the connection closes, and checked because an UPDATE that matches no row still
    // returns SQLITE_OK. The connection is closed ahead of the checks so that a failed one does
    // not leave it open.
    const int changes = sqlite3_changes(other);
    sqlite3_close(other);
    ASSERT_EQ(changed, SQLITE_OK);
    ASSERT_EQ(changes, 1);

    ASSERT_EQ(find("4000"), 0);
    EXPECT_EQ(accounts().rec().Description, "Sales by another station");
}

} // namespace
} // namespace corlane::cormisc::testing
