// The faults a test arms in the data layer: the Nth write or id prime of a named table or the
// Nth commit fails as a failure of the storage fails, and nothing else does; a kill ends the
// process in place of the operation; a disarmed injector leaves every operation alone; the
// variable a child program reads its fault from is refused when mistyped.

#include "TestCompany.h"
#include "support/ChildProcess.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FaultInjector.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace corlane::data::testing::fault_injector_test {
namespace {

// Arms a fault from a text such as insert:GLTRANS:3, runs writes, primes and commits on a test
// company, and checks which one fails and what the store holds afterwards. parseFault turns the
// text into a Fault, armFault makes it the one armed fault, and faultStruck and faultArmed tell
// its state. That state lives outside the fixture, which therefore disarms it at the end of each
// test. Faults that kill are armed in a child process, and the parent reads its end from the wait
// status. The last tests cover the text itself and the environment variable.
constexpr int Rows = 5;
// Must equal the count in the WriteCase texts below, and lie inside 1 to Rows so that writes
// succeed both before and after the struck one.
constexpr int StruckRow = 3;

Fault faultOf(const std::string& text)
{
    Fault fault;
    std::string why;
    // An ASSERT cannot be used in a function that returns a value, so a bad text marks the test as
    // failed and the call still returns.
    EXPECT_TRUE(parseFault(text, fault, why)) << why;
    return fault;
}

class FaultInjector : public ::testing::Test {
protected:
    // Both tables are opened before any test arms a fault, so opening them takes no part in the
    // counts.
    FaultInjector()
    {
        EXPECT_EQ(gl().open(), 0);
        EXPECT_EQ(batch().open(), 0);
    }
    // Runs also when an ASSERT leaves the test early, and before company_ is destroyed, so an
    // armed fault reaches neither the company's closing nor the next test.
    ~FaultInjector() override { disarmFault(); }

    Session& session() { return company_.session(); }
    // The helpers call this anew for each step and rely on getting the same Table back: the record
    // one call fills is the one the next call inserts.
    Table<GLTRANS>& gl() { return session().access<GLTRANS>(); }
    Table<GLTRANSB>& batch() { return session().access<GLTRANSB>(); }

    // What a failure of the company store's storage reads as in ERROR().
    std::string storageFailureText()
    {
        StoreConnection& store = company_.company().store(Store::Company);
        // The place named in the message depends on the backend: the company file's name for
        // SQLite, the connection's location otherwise.
        const std::string where = store.backend() == StoreBackend::Sqlite ? Company::CompanyFile : store.location();
        return "Database Error: disk I/O error (" + where + ")";
    }

    int addLine(int id)
    {
        // Clears what the last line or fetch left in the record, so only the id and the amount are
        // set.
        gl().clear();
        gl().rec().RecordID = id;
        gl().rec().Amount = *Decimal::parse("10.00");
        return gl().insert();
    }
    int addBatchLine(int id)
    {
        batch().clear();
        batch().rec().RecordID = id;
        return batch().insert();
    }
    // The amount of line `id` as stored; -1 when there is no such line.
    Decimal amountOf(int id)
    {
        gl().clear();
        gl().rec().RecordID = id;
        // The tests store only 10.00 and 99.00, so -1 cannot be mistaken for an amount.
        return gl().tryFetch(GLTRANS::KeyRecordID) == 0 ? Decimal(gl().rec().Amount) : Decimal(-1);
    }

    TestCompany company_;
};

// ---- a write of a named table --------------------------------------------------------------

struct WriteCase {
    const char* name;
    const char* fault;
    // Chooses the write the test performs, while the text above chooses the one that is struck;
    // the two must name the same operation.
    FaultOperation kind;
    const char* operation; // as the error handler is told
};

// The test framework finds this by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const WriteCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in Test a second time.
class FaultedWrite : public FaultInjector, public ::testing::WithParamInterface<WriteCase> {
protected:
    // The write the case strikes, of line `id` of each table.
    int write(int id, bool journal)
    {
        // With journal set the write goes to GLTRANS, the table the faults name, otherwise to
        // GLTRANSB.
        const FaultOperation kind = GetParam().kind;
        if (kind == FaultOperation::Insert)
            return journal ? addLine(id) : addBatchLine(id);
        if (journal) {
            gl().clear();
            gl().rec().RecordID = id;
            // An update or delete works on the fetched row, so a failed fetch is returned as the
            // write's own result and shows up in the caller's check.
            if (const int code = gl().fetch(GLTRANS::KeyRecordID))
                return code;
            // Set for a delete as well, where it has no effect because the row is removed.
            gl().rec().Amount = *Decimal::parse("99.00");
            return kind == FaultOperation::Update ? gl().update() : gl().remove();
        }
        batch().clear();
        batch().rec().RecordID = id;
        if (const int code = batch().fetch(GLTRANSB::KeyRecordID))
            return code;
        batch().rec().GroupID = 7;
        return kind == FaultOperation::Update ? batch().update() : batch().remove();
    }
};

TEST_P(FaultedWrite, OnlyTheNthWriteOfTheNamedTableFailsAsTheStorageFailsAndTheTransactionGoesOn)
{
    const FaultOperation kind = GetParam().kind;
    // Updates and deletes need rows to work on. Inserts must start without them, since the loop
    // below uses the same ids and RecordID is a unique key.
    if (kind != FaultOperation::Insert)
        for (int id = 1; id <= Rows; ++id) {
            ASSERT_EQ(addLine(id), 0);
            ASSERT_EQ(addBatchLine(id), 0);
        }
    ASSERT_EQ(session().logout(5, {&GLTRANS::def(), &GLTRANSB::def()}), 0);
    // Armed only after the rows are in place and the transaction is open, so the count starts with
    // the loop's first write.
    armFault(faultOf(GetParam().fault));

    for (int id = 1; id <= Rows; ++id) {
        // The other table's writes come between and are not counted.
        EXPECT_EQ(write(id, false), 0) << "GLTRANSB line " << id;
        const int code = write(id, true);
        if (id == StruckRow) {
            EXPECT_EQ(code, ErrorCode::DatabaseError);
            EXPECT_EQ(session().errorCode(), ErrorCode::DatabaseError);
            EXPECT_EQ(session().errorText(), storageFailureText());
        } else {
            EXPECT_EQ(code, 0) << "GLTRANS line " << id << ": " << session().errorText();
        }
    }
    // Still true after the later writes succeeded: it tells that the fault has struck, not that
    // the last operation failed.
    EXPECT_TRUE(faultStruck());
    // The caller's own report of the failure, as for any failure of the store.
    ASSERT_EQ(company_.errors.reports.size(), 1U);
    EXPECT_EQ(company_.errors.reports[0].table, "GLTRANS");
    EXPECT_EQ(company_.errors.reports[0].code, ErrorCode::DatabaseError);
    EXPECT_EQ(company_.errors.reports[0].operation, GetParam().operation);
    EXPECT_EQ(company_.errors.reports[0].text, storageFailureText());
    // The failed write does not doom the transaction; the commit must keep the four GLTRANS writes
    // that went through.
    ASSERT_EQ(session().commit(), 0);

    // Every write but the struck one reached the store; the struck line is as it was before.
    for (int id = 1; id <= Rows; ++id) {
        const bool struck = id == StruckRow;
        Decimal expected = *Decimal::parse(kind == FaultOperation::Update && !struck ? "99.00" : "10.00");
        if ((kind == FaultOperation::Insert && struck) || (kind == FaultOperation::Delete && !struck))
            expected = Decimal(-1);
        EXPECT_EQ(amountOf(id), expected) << "GLTRANS line " << id;
    }
    // No GLTRANSB write was struck, so all five rows are gone after the deletes and all five are
    // there otherwise.
    EXPECT_EQ(batch().records(), kind == FaultOperation::Delete ? 0 : Rows);
}

INSTANTIATE_TEST_SUITE_P(Writes, FaultedWrite,
                         ::testing::Values(WriteCase{"Insert", "insert:GLTRANS:3", FaultOperation::Insert, "Inserting"},
                                           WriteCase{"Update", "update:GLTRANS:3", FaultOperation::Update, "Saving"},
                                           WriteCase{"Delete", "fail:delete:GLTRANS:3", FaultOperation::Delete,
                                                     "Deleting"}),
                         [](const ::testing::TestParamInfo<WriteCase>& caseInfo) { return std::string(caseInfo.param.name); });

// ---- the prime of an auto-incremented id ---------------------------------------------------

// The GLTRANSB ids are primed, a row inserted after each; the second prime fails as the storage
// fails and leaves no row, the others and the GLTRANS writes between them go on.
TEST_F(FaultInjector, OnlyTheNthPrimeOfTheNamedTableFailsAndItsRowIsNotWritten)
{
    armFault(faultOf("prime:GLTRANSB:2"));
    std::vector<int> primes;
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(addLine(id), 0);
        batch().clear();
        // The prime puts the new id into the cleared record, which the insert below then writes.
        const int code = batch().tryPrimeAutoInc();
        primes.push_back(code);
        // Without a primed id there is nothing valid to insert, so a failed prime skips the row.
        // That is why two GLTRANSB rows remain after three rounds.
        if (code == 0) {
            EXPECT_EQ(batch().insert(), 0) << session().errorText();
        } else {
            EXPECT_EQ(session().errorText(), storageFailureText());
        }
    }
    // Comparing the whole list checks the position of the failure too: the second prime and no
    // other.
    EXPECT_EQ(primes, (std::vector<int>{0, ErrorCode::DatabaseError, 0}));
    EXPECT_TRUE(faultStruck());
    EXPECT_EQ(batch().records(), 2);
    EXPECT_EQ(gl().records(), 3);
}

// ---- a commit ------------------------------------------------------------------------------

struct CommitCase {
    const char* name;
    const char* fault;
    // Its length is also the number of transactions the test runs.
    std::vector<bool> fails; // per commit of the company store in turn
};

void PrintTo(const CommitCase& c, std::ostream* out)
{
    *out << c.name;
}

class FaultedCommit : public FaultInjector, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(FaultedCommit, TheStruckCommitFailsAndUndoesItsTransactionAndTheOthersCommit)
{
    armFault(faultOf(GetParam().fault));
    int id = 0;
    for (const bool fails : GetParam().fails) {
        // Taken before the transaction, as the count that a failed commit must return to.
        const std::int64_t before = gl().records();
        ASSERT_EQ(session().logout(5, {&GLTRANS::def()}), 0);
        // Ids run on from one transaction to the next, so lines never collide, whether or not the
        // earlier ones were kept.
        ASSERT_EQ(addLine(++id), 0);
        ASSERT_EQ(addLine(++id), 0);
        const int code = session().commit();
        // The transaction is over after a failed commit as well; the next round's logout depends
        // on that.
        EXPECT_FALSE(session().transactionActive());
        if (fails) {
            EXPECT_EQ(code, ErrorCode::DatabaseError);
            EXPECT_EQ(session().errorText(), storageFailureText());
            // Both lines are undone. For the case that strikes the second commit, the count goes
            // from 0 to 2, stays at 2, then rises to 4.
            EXPECT_EQ(gl().records(), before);
        } else {
            EXPECT_EQ(code, 0) << session().errorText();
            EXPECT_EQ(gl().records(), before + 2);
        }
    }
}

// A bare commit strikes the first commit of whichever store makes one. A fault for the
// installation store is never met by these company commits, so both succeed.
INSTANTIATE_TEST_SUITE_P(
    Commits, FaultedCommit,
    ::testing::Values(CommitCase{"AnyStore", "commit", {true, false}},
                      CommitCase{"SecondOfTheCompanyStore", "commit:company:2", {false, true, false}},
                      CommitCase{"AnotherStore", "commit:installation", {false, false}}),
    [](const ::testing::TestParamInfo<CommitCase>& caseInfo) { return std::string(caseInfo.param.name); });

// ---- disarmed ------------------------------------------------------------------------------

TEST_F(FaultInjector, ADisarmedFaultStrikesNothing)
{
    armFault(faultOf("insert:GLTRANS"));
    armFault(faultOf("commit"));
    // One call is enough after two armings, because only one fault is held at a time.
    disarmFault();
    ASSERT_EQ(session().logout(5, {&GLTRANS::def()}), 0);
    EXPECT_EQ(addLine(1), 0);
    EXPECT_EQ(session().commit(), 0);
    EXPECT_EQ(gl().records(), 1);
    EXPECT_FALSE(faultStruck());
    EXPECT_FALSE(faultArmed());
}

TEST_F(FaultInjector, ArmingAgainCountsAfreshAndReplacesTheFaultArmedBefore)
{
    armFault(faultOf("update:GLTRANS"));
    EXPECT_EQ(addLine(1), 0);
    armFault(faultOf("insert:GLTRANS:2"));
    EXPECT_EQ(addLine(2), 0);
    EXPECT_EQ(addLine(3), ErrorCode::DatabaseError);
    EXPECT_EQ(addLine(4), 0);
    EXPECT_EQ(gl().records(), 3);
}

// ---- a kill --------------------------------------------------------------------------------

struct KillCase {
    const char* name;
    const char* fault;
    std::int64_t rowsKept; // of the two lines the killed program's transaction wrote
};

void PrintTo(const KillCase& c, std::ostream* out)
{
    *out << c.name;
}

class KilledByFault : public FaultInjector, public ::testing::WithParamInterface<KillCase> {};

// The program killed is a child with a company of its own on the same stores.
TEST_P(KilledByFault, TheProcessEndsWithSigkillInPlaceOfTheOperation)
{
    const CompanyFolders folders = company_.folders();
    const std::string fault = GetParam().fault;
    const pid_t child = testsupport::spawn([&] {
        // The child opens its own company instead of using the fixture's, since a database
        // connection must not be carried over into a forked process.
        std::unique_ptr<Company> company;
        std::string errorText;
        // Each return value marks how far the child got, and the parent prints it when the child
        // was not killed. A failed EXPECT in here would not reach the parent's results.
        if (Company::open(folders, company, errorText) != 0)
            return 10;
        RecordingErrorHandler errors;
        Session session(*company, company_.globals, company_.context, errors);
        Table<GLTRANS>& lines = session.access<GLTRANS>();
        if (lines.open() != 0 || session.logout(5, {&GLTRANS::def()}) != 0)
            return 11;
        // Armed in the child only, so the parent's own store calls further down are not struck.
        armFault(faultOf(fault));
        for (const int id : {1, 2}) {
            lines.clear();
            lines.rec().RecordID = id;
            if (lines.tryInsert() != 0)
                return 12;
        }
        // Both remaining kill points lie in this call: kill:commit strikes before the transaction
        // is made permanent, kill:committed after it.
        session.commit();
        return 13; // not killed
    });
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WTERMSIG has a meaning only for a process ended by a signal, so this must hold before the
    // signal is read.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << testsupport::exitStatusOf(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    // SIGKILL cannot be caught, so the child ran no rollback or destructor; what is counted here
    // is what the store itself kept.
    EXPECT_EQ(gl().records(), GetParam().rowsKept);
    ASSERT_EQ(session().logout(5, {&GLTRANS::def()}), 0) << "the killed program's tables are free";
    // Ends the transaction that the line above opened only to show that the tables are not held.
    EXPECT_EQ(session().rollback(), 0);
}

// At the second insert one row is written but not committed, and before the commit two are;
// neither survives. Once committed, both rows stay.
INSTANTIATE_TEST_SUITE_P(Points, KilledByFault,
                         ::testing::Values(KillCase{"AtAWrite", "kill:insert:GLTRANS:2", 0},
                                           KillCase{"BeforeTheCommit", "kill:commit:company", 0},
                                           KillCase{"AfterTheCommit", "kill:committed", 2}),
                         [](const ::testing::TestParamInfo<KillCase>& caseInfo) { return std::string(caseInfo.param.name); });

// A step is struck by its name and its count: the first "FilePlaced" passes, the second kills.
TEST(KilledAtAStep, TheProcessEndsWithSigkillAtTheNthTimeTheWorkReachesTheNamedStep)
{
    const pid_t child = testsupport::spawn([] {
        Fault fault;
        std::string why;
        // A failed parse is passed back as exit status 10, because the child cannot report a test
        // failure to the parent.
        if (!parseFault("kill:step:FilePlaced:2", fault, why))
            return 10;
        armFault(fault);
        faultAtStep("Committed");
        faultAtStep("FilePlaced");
        faultAtStep("FilePlacedAgain");
        faultAtStep("FilePlaced");
        return 11; // not killed
    });
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << testsupport::exitStatusOf(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

// ---- the fault's text ----------------------------------------------------------------------

struct ParsedCase {
    const char* text;
    FaultAction action;
    FaultOperation operation;
    // Empty for commits and steps, which name no table.
    const char* table;
    // Left unset when the text names no store, and then a commit of any store matches.
    std::optional<Store> store;
    // Counts from 1, which is also the value when the text gives no count.
    int nth;
};

void PrintTo(const ParsedCase& c, std::ostream* out)
{
    *out << c.text;
}

class FaultText : public ::testing::TestWithParam<ParsedCase> {};

TEST_P(FaultText, ReadsEachPart)
{
    Fault fault;
    std::string why;
    ASSERT_TRUE(parseFault(GetParam().text, fault, why)) << why;
    EXPECT_EQ(fault.action, GetParam().action);
    EXPECT_EQ(fault.operation, GetParam().operation);
    EXPECT_EQ(fault.table, GetParam().table);
    EXPECT_EQ(fault.store, GetParam().store);
    EXPECT_EQ(fault.nth, GetParam().nth);
}

// The word before the operation may be left out and then means fail. After commit, a number is
// read as the count and a word as the store, so commit:2 sets nth to 2 and leaves the store open.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultText,
    ::testing::Values(
        ParsedCase{"insert:GLTRANS:3", FaultAction::Fail, FaultOperation::Insert, "GLTRANS", std::nullopt, 3},
        ParsedCase{"fail:update:GLTRANSB", FaultAction::Fail, FaultOperation::Update, "GLTRANSB", std::nullopt, 1},
        ParsedCase{"kill:delete:GLTRANS:12", FaultAction::Kill, FaultOperation::Delete, "GLTRANS", std::nullopt, 12},
        ParsedCase{"prime:GLTRANSB:2", FaultAction::Fail, FaultOperation::Prime, "GLTRANSB", std::nullopt, 2},
        ParsedCase{"commit", FaultAction::Fail, FaultOperation::Commit, "", std::nullopt, 1},
        ParsedCase{"commit:2", FaultAction::Fail, FaultOperation::Commit, "", std::nullopt, 2},
        ParsedCase{"kill:commit:journal", FaultAction::Kill, FaultOperation::Commit, "", Store::Journal, 1},
        ParsedCase{"kill:committed:company:4", FaultAction::Kill, FaultOperation::Committed, "", Store::Company,
                   4},
        ParsedCase{"kill:step:FilePlaced:2", FaultAction::Kill, FaultOperation::Step, "", std::nullopt, 2}));

class RefusedFaultText : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedFaultText, IsRefusedWithItsReason)
{
    Fault fault;
    std::string why;
    EXPECT_FALSE(parseFault(GetParam(), fault, why));
    // The reason must quote the refused text in full, so the empty text has to appear as a pair of
    // quotation marks.
    EXPECT_NE(why.find(std::string("\"") + GetParam() + "\""), std::string::npos) << why;
}

// Writes and primes need a known table that is not an alias, counts start at 1, extra parts are
// refused, and operation names are case-sensitive. The committed and step points accept only kill,
// which is why they are refused with fail or with no action word, and a step must have a name.
INSTANTIATE_TEST_SUITE_P(Faults, RefusedFaultText,
                         ::testing::Values("", "kill", "explode:GLTRANS", "insert", "insert:3", "insert:NOSUCHTABLE",
                                           "insert:GLTRANSALIAS", "insert:GLTRANS:0", "prime", "prime:2", "insert:GLTRANS:3:4",
                                           "commit:bank", "committed", "fail:committed:company", "Insert:GLTRANS",
                                           "kill:step", "step:Committed", "kill:step::2"));

TEST(FaultVariable, AMistypedFaultIsRefusedNamingTheVariableAndAGoodOneIsArmed)
{
    std::string why;
    ::setenv(FaultVariable, "insert:GLTRNS:3", 1);
    EXPECT_FALSE(armFaultFromEnvironment(why));
    EXPECT_NE(why.find("CORLANE_TEST_FAULT: "), std::string::npos) << why;
    // A refused text must leave nothing armed, or the program would run with a fault nobody asked
    // for.
    EXPECT_FALSE(faultArmed());

    ::setenv(FaultVariable, "insert:GLTRANS:3", 1);
    EXPECT_TRUE(armFaultFromEnvironment(why)) << why;
    EXPECT_TRUE(faultArmed());
    // This test has no fixture to disarm for it, and the check after the variable is removed needs
    // to start with nothing armed.
    disarmFault();

    ::unsetenv(FaultVariable);
    // A missing variable is the normal case: the call succeeds and arms nothing.
    EXPECT_TRUE(armFaultFromEnvironment(why));
    EXPECT_FALSE(faultArmed());
}

} // namespace
} // namespace corlane::data::testing::fault_injector_test
