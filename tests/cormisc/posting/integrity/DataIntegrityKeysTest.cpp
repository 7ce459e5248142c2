// The data integrity test's sorting check: a table whose id key no longer lists its rows has its
// keys built again, the table taken for this station's sole use meanwhile; a table another
// station holds is asked about (several stations) or refused with a message (one station), and
// the posting then does not start.

#include "DataIntegrityCompany.h"
#include "cormisc/posting/engine/FakeRunEndings.h"

#include "cordata/KeyMaintenance.h"
#include "cormisc/posting/engine/PostingEngine.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing::integrity_tests {
namespace {

// Three journal lines that the id key of GLTRANS never lists.
const char* const unlistedJournalLines =
    "INSERT INTO GLTRANS(RecordID, Description) VALUES (2001, 'x'), (2002, 'y'), (2003, 'z')";

// Starts from damaged, so a check that fails before it sets the answer is not taken for a sound
// key. The error code is tested with EXPECT because ASSERT cannot be used in a function that
// returns a value.
bool keysSound(data::Session& session, const data::TableDef& table, int key)
{
    bool damaged = true;
    EXPECT_EQ(data::keysDamaged(session, table, key, damaged), 0);
    return !damaged;
}

TEST(DataIntegrityKeysTest, ADamagedIdKeyIsBuiltAgainAndTheGroupsRunAfterwards)
{
    IntegrityCompany company;
    company.addConsistentData();
    // Comes after all the inserts, since it closes the company, writes the rows past the index and
    // opens the company again.
    company.damageKey(data::GLTRANS::def(), data::GLTRANS::KeyRecordID, unlistedJournalLines);
    // Without real damage at the start, the sound key expected after the run would prove nothing.
    ASSERT_FALSE(keysSound(company.session(), data::GLTRANS::def(), data::GLTRANS::KeyRecordID));

    company.runTest();

    EXPECT_EQ(company.lastBuildState, KeyBuildState::Built);
    EXPECT_EQ(company.globals().CLOSEALL, 0);
    EXPECT_TRUE(keysSound(company.session(), data::GLTRANS::def(), data::GLTRANS::KeyRecordID));
    // The 1003 lines of the consistent company and the 3 unlisted ones: the new key lists every
    // row, not just those the old one knew.
    EXPECT_EQ(company.session().access<data::GLTRANS>().keyEntries(data::GLTRANS::KeyRecordID), 1006);
    EXPECT_TRUE(company.wasShown("Currently resolving issue . . ."));
    EXPECT_TRUE(company.wasShown("\"Building keys\" on GLTrans . . . Please wait."));
    ASSERT_TRUE(company.wasShown("\"Building keys\" on GLTrans . . . COMPLETED."));
    // The loop checks the second line and the percentage in the very states that report the end of
    // the build. The ASSERT before it makes sure that there is at least one such state.
    for (const ShownLines& lines : company.shown)
        if (lines.line3 == "\"Building keys\" on GLTrans . . . COMPLETED.") {
            EXPECT_EQ(lines.line2, "Detected sorting issue on file: GLTrans");
            EXPECT_EQ(lines.percent, 100);
        }
    EXPECT_EQ(company.trace.lines,
              (std::vector<std::string>{"Data integrity test: the keys of GLTRANS (GLTrans) did not match its "
                                        "records and were built again"}));
    // The three recovered lines point to no invoice or check, so the comparisons still match at
    // 10, 20 and 30.
    EXPECT_TRUE(company.findings().empty());
    EXPECT_EQ(company.passedSteps().size(), 6u);
}

TEST(DataIntegrityKeysTest, TwoDamagedTablesAreBuiltOneAfterTheOther)
{
    IntegrityCompany company;
    company.addConsistentData();
    company.damageKey(data::GLTRANS::def(), data::GLTRANS::KeyRecordID, unlistedJournalLines);
    // The new detail names invoice 10, which exists, so the row damages the key without leaving a
    // detail that lacks its invoice.
    company.damageKey(data::APDETAIL::def(), data::APDETAIL::KeyDetailID,
                      "INSERT INTO APDETAIL(DetailID, InvoiceID) VALUES (500, 10)");

    company.runTest();

    // Stops here on any other count, because the next lines index the first two entries. APDETAIL
    // is expected first although GLTRANS was damaged first: the order is that of the test's own
    // checks.
    ASSERT_EQ(company.trace.lines.size(), 2u);
    EXPECT_NE(company.trace.lines[0].find("APDETAIL (APDetail)"), std::string::npos);
    EXPECT_NE(company.trace.lines[1].find("GLTRANS (GLTrans)"), std::string::npos);
    EXPECT_TRUE(keysSound(company.session(), data::APDETAIL::def(), data::APDETAIL::KeyDetailID));
    EXPECT_TRUE(keysSound(company.session(), data::GLTRANS::def(), data::GLTRANS::KeyRecordID));
    EXPECT_EQ(company.globals().CLOSEALL, 0);
}

TEST(DataIntegrityKeysTest, OnOneStationATableInUseCannotBeBuiltAndThePostingStops)
{
    IntegrityCompany company;
    company.addConsistentData();
    company.damageKey(data::GLTRANS::def(), data::GLTRANS::KeyRecordID, unlistedJournalLines);
    testsupport::RawStoreConnection otherStation(company.posting.company.folders().data / data::Company::CompanyFile);
    // Takes the store's write lock at once and keeps it until the ROLLBACK at the end, so this
    // station cannot get the table for itself. It must follow damageKey, which has to write to the
    // same file.
    otherStation.execute("BEGIN IMMEDIATE");
    // With one station there is nobody to ask to log out, so a message with OK alone appears in
    // place of the Proceed or Abort question.
    company.globals().MULTIUSER = 0;
    // A finding that an earlier test left in the queue's buffer is not this test's problem: no
    // closing message names it.
    company.module().DITque.buffer.text = "Error: DIT07 - left by an earlier test";
    company.messages().expect("GLTrans has a sorting issue and requires a \"building of keys\".|Please \"Build Keys\" "
                              "for GLTrans under the \"Utilities\" menu.|| ( Utilities >> Support >> Data File "
                              "Maintenance >> Build )",
                              "OK");

    company.runTest();

    EXPECT_EQ(company.messages().remaining(), 0u);
    EXPECT_EQ(company.messages().shown().back().caption, "Must Build Keys in GLTrans");
    // 9 is what keeps the posting from starting; the build was never begun, so its state is still
    // NotStarted.
    EXPECT_EQ(company.globals().CLOSEALL, 9);
    EXPECT_EQ(company.lastBuildState, KeyBuildState::NotStarted);
    EXPECT_TRUE(company.trace.lines.empty());
    // The groups did not run, and the lines are blank again.
    EXPECT_TRUE(company.passedSteps().empty());
    EXPECT_EQ(company.module().POSTINGMESSAGE3, "");
    otherStation.execute("ROLLBACK");
}

// Runs the integrity test through the posting engine on a company with a damaged journal key, to
// show whether the source routine is reached afterwards.
class DataIntegrityPostingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addConsistentData();
        company.damageKey(data::GLTRANS::def(), data::GLTRANS::KeyRecordID, unlistedJournalLines);
        // The routine does nothing but note that it was called. It is registered under the same
        // type that POSTTYPE gets below, or the engine would have no routine to run for it.
        routines.add(PostType::GeneralLedger, [this](PostingRun&, RunControl&) { posted = true; });
        company.globals().POSTTYPE = PostType::GeneralLedger;
    }

    // Hands the engine the integrity test as a function, so the engine decides when it runs. The 0
    // makes a key build wait for no one, so a held table is reported at once. As runTest is not
    // used, lastBuildState stays NotStarted here.
    fw::ProcessOutcome post()
    {
        const DataIntegrityTest test = [this](PostingRun& run) {
            DataIntegrityTestRun(run.session, run.module, company.trace, 0).run();
        };
        PostingEngine engine(company.session(), company.module(), routines, endings, test);
        return engine.run();
    }

    IntegrityCompany company;
    SourceRoutineTable routines;
    FakeRunEndings endings;
    bool posted = false;
};

TEST_F(DataIntegrityPostingTest, WithSeveralStationsTheUserIsAskedAndAbortPostsNothing)
{
    testsupport::RawStoreConnection otherStation(company.posting.company.folders().data / data::Company::CompanyFile);
    otherStation.execute("BEGIN IMMEDIATE");
    company.globals().MULTIUSER = 1;
    const std::string question = "GLTrans has a sorting issue and requires a \"building|of keys\". Please have others "
                                 "logout of the software|before proceeding with this process.";
    // Proceed tries again; the other station still holds the table.
    company.messages().expect(question, "Proceed").expect(question, "Abort");

    // An aborted run also answers Completed, so only CLOSEALL and posted tell it from one that
    // posted.
    EXPECT_EQ(post(), fw::ProcessOutcome::Completed);

    EXPECT_EQ(company.messages().remaining(), 0u);
    const Message& asked = company.messages().shown().front();
    EXPECT_EQ(asked.caption, "Building Keys in GLTrans");
    EXPECT_EQ(asked.icon, MessageIcon::Exclamation);
    EXPECT_EQ(asked.buttons, "&Proceed|&Abort");
    EXPECT_EQ(company.globals().CLOSEALL, 9);
    EXPECT_FALSE(posted);
    otherStation.execute("ROLLBACK");
    // Nothing was built after Abort, so the key is still damaged once the lock is gone.
    EXPECT_FALSE(keysSound(company.session(), data::GLTRANS::def(), data::GLTRANS::KeyRecordID));
}

TEST_F(DataIntegrityPostingTest, OnceTheKeysAreBuiltThePostingGoesOn)
{
    // No other station holds the store this time, so the same damage is repaired without a
    // question and the source routine runs in the same call.
    EXPECT_EQ(post(), fw::ProcessOutcome::Completed);

    EXPECT_TRUE(posted);
    EXPECT_EQ(company.globals().CLOSEALL, 0);
    EXPECT_TRUE(keysSound(company.session(), data::GLTRANS::def(), data::GLTRANS::KeyRecordID));
}

} // namespace
} // namespace corlane::cormisc::testing::integrity_tests
