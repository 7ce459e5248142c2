// The course of a source routine as the general journal posting runs it: the journal number an
// entry keeps, the passes over repeating and other batches, the one-period warning, the stops
// (closed period, nothing to post, Missing Accounts), the runs that cannot start (tables,
// transaction, run log), the balance that cannot be finished without the right to finish with
// errors, a line that cannot be written, the integrity test groups kept, the progress shown after
// each line and an Undo over notes and attachments. What every routine does alike is in
// SourceCourseConformanceTest.cpp.

#include "GeneralJournalCompany.h"

#include "cormisc/posting/engine/PostingPdfNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The port accepts a part of the question's text: one test below expects just the opening of a
// longer message and then compares the whole text through shown(). This constant therefore matches
// the closing question without proving that nothing follows it.
constexpr const char* GLCompleted = "General Ledger posting process is completed.";
constexpr const char* GLHalted = "General Ledger posting process was halted.";

// Counts the log lines that contain the text, not its occurrences, so a line holding it twice
// counts once. The tests use it to prove that a message was written exactly once.
int glLogCount(const std::vector<std::string>& log, const std::string& part)
{
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// Holds one company for a single test. A test first builds its batches, then scripts each answer
// on the port in the order the run will ask, and calls post() last.
class GLPostingCourseTest : public ::testing::Test {
protected:
    // An answer that was scripted but never asked for fails the test even when its other checks
    // passed. This covers the fixture's own company only; a company built inside a test body has
    // to be checked there.
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u) << "questions the run did not ask"; }

    // A note on the row of `kind` and `id`.
    void addNote(const char* kind, std::int32_t id)
    {
        // A failed ASSERT in this helper leaves the helper but not the test that called it, so the
        // test goes on without the note and reports further failures after the first one.
        data::Table<data::NOTES>& notes = posting.session().access<data::NOTES>();
        ASSERT_EQ(notes.tryOpen(), 0);
        // The buffer is cleared before the number is primed; clearing it afterwards would wipe the
        // number just taken.
        notes.clear();
        ASSERT_EQ(notes.tryPrimeAutoInc(), 0);
        // The two tables name the same kind of row differently: a note on a batch entry carries
        // "GLTG", an attachment of that entry carries "GLTransGroup". The wrong spelling would
        // leave a row that the run does not move.
        notes.rec().Filename = kind;
        // Notes keep the id of their row as text, while attachments keep it as a number in
        // NumericID. Checks on a moved note must therefore compare strings.
        notes.rec().EntityID = std::to_string(id);
        ASSERT_EQ(notes.tryInsert(), 0);
    }

    // An attachment of the row of `type` and `id`.
    void addAttachment(const char* type, std::int32_t id)
    {
        data::Table<data::IMAGES>& images = posting.session().access<data::IMAGES>();
        ASSERT_EQ(images.tryOpen(), 0);
        images.clear();
        ASSERT_EQ(images.tryPrimeAutoInc(), 0);
        images.rec().Type = type;
        images.rec().NumericID = id;
        ASSERT_EQ(images.tryInsert(), 0);
    }

    // GoogleTest builds a new fixture for each test, so no batches, journal numbers or scripted
    // answers pass from one test to the next.
    GeneralJournalCompany posting;
};

// The company's last journal number is 10 before a run. The first entry brings its own 40 and the
// second asks for a number, which shows that the two ways of numbering do not disturb each other
// within one run.
TEST_F(GLPostingCourseTest, AnEntryWithoutAutoJournalNoKeepsItsNumberAndAHigherOneIsStored)
{
    posting.addBatch(1);
    data::GLTRANSGROUP::Record stored = GeneralJournalCompany::entry(1, "Stored 40");
    // With the flag at 0 the entry posts under the JournalNo it already holds instead of taking
    // the next one.
    stored.AutoJournalNo = 0;
    stored.JournalNo = Decimal(40);
    const std::int16_t first = posting.addEntry(stored);
    posting.addLine(GeneralJournalCompany::line(first, "1000", "D", "10.00"));
    posting.addLine(GeneralJournalCompany::line(first, "4000", "C", "10.00"));
    const std::int16_t second = posting.addEntry(GeneralJournalCompany::entry(1, "Next number"));
    posting.addLine(GeneralJournalCompany::line(second, "1000", "D", "20.00"));
    posting.addLine(GeneralJournalCompany::line(second, "4000", "C", "20.00"));
    posting.port().expect(GLCompleted, "Finish");

    posting.post();

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].JournalNo, Decimal(40));
    EXPECT_EQ(lines[1].JournalNo, Decimal(40));
    // The automatic number is 10 + 1 = 11, not 41: the 40 posted just before does not move the
    // count while the run is going on.
    EXPECT_EQ(lines[2].JournalNo, Decimal(11));
    EXPECT_EQ(lines[3].JournalNo, Decimal(11));
    // What is stored is the higher of the two numbers, 40, although 11 was the last one given out.
    EXPECT_EQ(posting.lastJournalNo(), 40u);
    // The list follows the order in which the entries were posted, not the order of the numbers.
    EXPECT_EQ(posting.run->JournalList.str(), "40,11");
}

// Posts the same batch in two separate runs. The first must leave the lines and the entry in such
// a state that the second can post them again under a new number.
TEST_F(GLPostingCourseTest, ARepeatingBatchPostedTwiceGetsTwoJournalsAndKeepsItsLines)
{
    posting.addBalancedBatch(1, "100.00", 3, true);
    // Taken before the first run, so that the comparison below covers both runs at once.
    const std::vector<std::string> batchLines = posting.rows(data::GLTRANSB::def());
    // Each run asks its closing question once, hence two answers for two calls of post().
    posting.port().expect(GLCompleted, "Finish").expect(GLCompleted, "Finish");

    posting.post();
    posting.post();

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].JournalNo, Decimal(11));
    // Each run writes two lines, so index 2 is the first line of the second journal.
    EXPECT_EQ(lines[2].JournalNo, Decimal(12));
    EXPECT_EQ(posting.lastJournalNo(), 12u);
    EXPECT_EQ(posting.rows(data::GLTRANSB::def()), batchLines);
    const std::vector<std::string> entries = posting.rows(data::GLTRANSGROUP::def());
    ASSERT_EQ(entries.size(), 1u);
    data::Table<data::GLTRANSGROUP>& entry = posting.session().access<data::GLTRANSGROUP>();
    // setStored goes to the start of the table in its stored order, and the tryNext after it reads
    // the first row. With just one entry in the table, that is the batch's own.
    ASSERT_EQ(entry.setStored(), 0);
    ASSERT_EQ(entry.tryNext(), 0);
    EXPECT_EQ(entry.rec().ReadyFlag, 0);
    EXPECT_EQ(entry.rec().JournalNo, Decimal(0)); // the number went to the posted entry only
    // The batch entry is still a single row, but each run has made a posted entry of its own.
    EXPECT_EQ(posting.rows(data::GLTGRPP::def()).size(), 2u);
}

TEST_F(GLPostingCourseTest, ABatchThatIsNotRepeatingLosesItsEntriesAndLinesAndKeepsItsRow)
{
    // The arguments after the id are repeating and tagged, so batch 9 is neither. Its entry pushes
    // the entry of batch 1 to group id 2, which lets the test tell a batch group id from a posted
    // one.
    posting.addBatch(9, false, false); // an entry of another batch takes group id 1
    posting.addEntry(GeneralJournalCompany::entry(9, "Not tagged"));
    const std::int16_t group = posting.addBalancedBatch(1, "100.00");
    ASSERT_EQ(group, 2);
    posting.port().expect(GLCompleted, "Finish");

    posting.post();

    EXPECT_TRUE(posting.rows(data::GLTRANSB::def()).empty());
    EXPECT_EQ(posting.rows(data::GLTRANSGROUP::def()).size(), 1u); // the untagged batch's entry
    data::Table<data::GLBATCH>& batch = posting.session().access<data::GLBATCH>();
    batch.rec().BatchID = 1;
    ASSERT_EQ(batch.tryFetch(data::GLBATCH::KeyBatchID), 0);
    // The batch row survives and is stamped with the day of the posting, which differs from the
    // 11/04/24 that the lines of such a batch carry.
    EXPECT_EQ(batch.rec().LastPosted, makeDate(11, 5, 2024));

    data::Table<data::GLTGRPP>& posted = posting.session().access<data::GLTGRPP>();
    ASSERT_EQ(posted.setStored(), 0);
    ASSERT_EQ(posted.tryNext(), 0);
    // Posted entries have their own numbering: batch group 2 becomes posted group 1. The journal
    // lines must carry the new number, as the loop below checks.
    EXPECT_EQ(posted.rec().GroupID, 1);
    EXPECT_EQ(posted.rec().Posted, 1);
    EXPECT_EQ(posted.rec().JOURNALNO, Decimal(11));
    EXPECT_EQ(posted.rec().Description.str(), "Entry");
    EXPECT_EQ(posted.rec().BatchID.str(), "1");
    for (const data::GLTRANS::Record& line : posting.journalLines())
        EXPECT_EQ(line.GroupID, 1);
}

// The periods run 5, 6, 5, so the period changes twice and a warning for each change would be
// counted as two. The debit of 100.00 equals 60.00 + 40.00 over both periods together, so the run
// has a warning but no balance error, and it can be finished without the right to finish with
// errors.
TEST_F(GLPostingCourseTest, LinesOfTwoPeriodsGiveOneWarning)
{
    posting.addBatch(1);
    const std::int16_t group = posting.addEntry(GeneralJournalCompany::entry(1));
    posting.addLine(GeneralJournalCompany::line(group, "1000", "D", "100.00", 5));
    posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "60.00", 6));
    posting.addLine(GeneralJournalCompany::line(group, "2000", "C", "40.00", 5));
    posting.port().expect("General Ledger posting process is completed with a Warning.", "Finish");

    posting.post();

    EXPECT_EQ(glLogCount(posting.runLog(), "WARNING: This posting contains transactions to more than one fiscal period."), 1);
    // A run within one period keeps that period here, as the next test shows with 3; a run over
    // several ends with 0.
    EXPECT_EQ(posting.run->PostingPeriod, 0);
    // The exceptions window has to come before any other ending, so the user sees the warning
    // first.
    EXPECT_EQ(posting.endings.calls.front(), "PreviewPostingErrors");
    EXPECT_EQ(posting.journalLines().size(), 3u);
}

TEST_F(GLPostingCourseTest, OnlyTheHeaderLineInTheLogOpensNoExceptionsWindow)
{
    posting.addBalancedBatch(1, "100.00");
    posting.port().expect(GLCompleted, "Finish");

    posting.post();

    // The whole list is searched because the window must not open at any point of the ending, not
    // just not first.
    EXPECT_EQ(std::count(posting.endings.calls.begin(), posting.endings.calls.end(), "PreviewPostingErrors"), 0);
    EXPECT_EQ(posting.run->PostingPeriod, 3);
}

// Stands outside the fixture because each case needs a fresh company: the journal and the log of
// the first case would spoil the counts of the second.
TEST(GLPostingPeriods, AMissingOrClosedPeriodStopsTheRunAfterEarlierLinesAndUndoesIt)
{
    struct Case {
        const char* name;
        int secondPeriod;
        const char* haltText;
        const char* logged;
    };
    // Period 4 exists but is closed below, while period 13 cannot be read at all. The halt text
    // ends in a bar, which is a line break in the message, and the text looked for in the log has
    // none.
    for (const Case& c : {Case{"Closed", 4, "Fiscal Period must be Open to Post G/L.|", "Fiscal Period must be Open to Post G/L"},
                          Case{"Missing", 13, "GLFiscal Read Error35.|", "GLFiscal Read Error35"}}) {
        SCOPED_TRACE(c.name);
        GeneralJournalCompany posting;
        posting.closePeriod(4);
        posting.addBatch(1);
        const std::int16_t group = posting.addEntry(GeneralJournalCompany::entry(1));
        // This line lies in open period 3 and comes before the bad one, so the run already has
        // work to take back when it stops.
        posting.addLine(GeneralJournalCompany::line(group, "1000", "D", "100.00", 3));
        posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "100.00", c.secondPeriod));
        posting.addLine(GeneralJournalCompany::line(group, "2000", "C", "0.00", 3));
        const std::vector<std::string> before = posting.postingTables();
        // The scripted answer is either a button's label, such as "Finish", or a number, as here.
        // The reason and the halted line are joined directly, since the halt text brings its own
        // line break.
        posting.port().expect(std::string(c.haltText) + GLHalted, 1);

        posting.post();

        // The halt text ends the reason's line itself: no empty line before the posting's name.
        EXPECT_EQ(posting.port().shown().back().text, std::string(c.haltText) + GLHalted);

        EXPECT_EQ(posting.run->HaltText.str(), c.haltText);
        EXPECT_EQ(posting.run->runState, RunState::Stopped);
        EXPECT_EQ(glLogCount(posting.runLog(), c.logged), 1);
        // The first line had been accepted by then, so equal tables prove that the run was undone
        // and did not merely stop.
        EXPECT_EQ(posting.postingTables(), before);
        EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
        EXPECT_TRUE(posting.globals().CONFIRMATIONNO.empty());
        // The company is local to the loop, so the fixture's check for unasked questions does not
        // reach it.
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

// The batch does hold an entry, so it is the lack of lines that counts as empty, not the lack of
// entries.
TEST_F(GLPostingCourseTest, ATaggedBatchWithoutLinesHasNothingToPost)
{
    posting.addBatch(1);
    posting.addEntry(GeneralJournalCompany::entry(1));
    const std::vector<std::string> before = posting.postingTables();
    posting.port().expect("Nothing to post; selected batches are empty.", 1);

    posting.post();

    EXPECT_EQ(posting.run->runState, RunState::NothingToPost);
    EXPECT_EQ(posting.postingTables(), before);
    // Still the starting number: an entry without lines uses up no journal number when the run has
    // nothing to post.
    EXPECT_EQ(posting.lastJournalNo(), 10u);
    EXPECT_TRUE(posting.globals().CONFIRMATIONNO.empty());
    // The run leaves no report behind either.
    EXPECT_TRUE(std::filesystem::is_empty(posting.pdfFolder()));
}

TEST_F(GLPostingCourseTest, AFailedMissingAccountsTestEndsTheRunBeforeAnyLine)
{
    data::Table<data::SYSTEMS>& systems = posting.session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    // An account number that the company does not hold, so the setup names an account but not a
    // valid one.
    systems.rec().MissingAccounts = "8888";
    ASSERT_EQ(systems.tryUpdate(), 0);
    posting.addBalancedBatch(1, "100.00");
    // Taken after the setup and the batch are changed, so a difference could come only from the
    // run itself.
    const std::vector<std::string> before = posting.postingTables();
    posting.port().expect("\"Missing Accounts\" in Setup must have a valid account.", 1);

    posting.post();

    // A third way for a run to end early: Stopped is for a line with an unusable period,
    // NothingToPost for empty batches, and Terminated for this test, which comes before the lines.
    EXPECT_EQ(posting.run->runState, RunState::Terminated);
    EXPECT_EQ(posting.postingTables(), before);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
}

TEST_F(GLPostingCourseTest, AnOutOfBalanceRunCannotBeFinishedWithoutTheRightToFinishWithErrors)
{
    posting.addBatch(1);
    const std::int16_t group = posting.addEntry(GeneralJournalCompany::entry(1));
    posting.addLine(GeneralJournalCompany::line(group, "1000", "D", "100.00"));
    posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "99.99"));
    const std::vector<std::string> before = posting.postingTables();
    // Choosing Finish does not end the dialogue here. The refusal is shown, then the same closing
    // question returns, and Undo is the answer that gets the user out.
    posting.port()
        .expect("General Ledger posting process is completed with ERROR(S).", "Finish")
        .expect("User ABC is not allowed to finish postings with errors.", 1)
        .expect("General Ledger posting process is completed with ERROR(S).", "Undo");

    posting.post();

    // Debits count as positive: 100.00 - 99.99 = 0.01. The log keeps this line although the
    // posting itself was undone.
    EXPECT_EQ(glLogCount(posting.runLog(), "ERROR: General Ledger, Out of Balance Posting! Running Balance = $0.01"), 1);
    EXPECT_EQ(posting.postingTables(), before);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
}

TEST_F(GLPostingCourseTest, AnOutOfBalanceRunFinishedWithTheRightWritesNoAdjustmentLine)
{
    // This right is the one difference from the previous test's setup, so the changed outcome
    // comes from it alone.
    posting.setFinishRight(MayFinishWithErrors);
    posting.addBatch(1);
    const std::int16_t group = posting.addEntry(GeneralJournalCompany::entry(1));
    posting.addLine(GeneralJournalCompany::line(group, "1000", "D", "100.00"));
    posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "99.99"));
    // With the right, Finish leads to one more question, about a backup, and the run is committed
    // only after that is answered with Yes.
    posting.port()
        .expect("General Ledger posting process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    posting.post();

    EXPECT_EQ(posting.globals().POSTTYPE, PostType::Committed);
    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    // Two lines went in and two must come out, so the missing cent stays in the journal as it is.
    ASSERT_EQ(lines.size(), 2u);
    for (const data::GLTRANS::Record& line : lines)
        EXPECT_NE(line.Description.str(), "Out of Balance Posting Adjustment");
}

// ---- A line that cannot be written --------------------------------------------------------------

constexpr const char* GLCompletedWithErrors =
    "General Ledger posting process is completed with ERROR(S).|"
    "Follow these steps to properly finsh this posting:||"
    "              1 - Press the \"Undo\" button|"
    "              2 - Fix the noted errors|"
    "              3 - Backup your data|"
    "              4 - Post again|"
    "              5 - If errors persist call Technical Support|";

// A deposit whose quantity has more digits than the journal line holds before its four places,
// against sales: the deposit's journal line cannot be written.
void addJournalWithAnUnwritableLine(GeneralJournalCompany& posting)
{
    posting.addBatch(1);
    const std::int16_t group = posting.addEntry(GeneralJournalCompany::entry(1));
    data::GLTRANSB::Record deposit = GeneralJournalCompany::line(group, "1000", "D", "100.00", 3, "Deposit");
    // The batch line can hold this quantity, so the failure appears during posting and not while
    // the data is set up. The amount of 100.00 is ordinary; the quantity alone makes the line
    // unwritable.
    deposit.SubsidiaryQuantity = dec("100000000000");
    posting.addLine(deposit);
    posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "100.00", 3, "Sales"));
}

// The failed line does not stop the run. It is logged, the second line is still posted, and the
// user learns of both the error and the resulting imbalance at the closing question.
TEST_F(GLPostingCourseTest, ALineThatCannotBeWrittenIsAnErrorTheUserSeesBeforeFinishing)
{
    addJournalWithAnUnwritableLine(posting);
    const std::vector<std::string> before = posting.postingTables();
    posting.port().expect(GLCompletedWithErrors, "Undo");

    posting.post();

    // The full text is compared here because a matched expectation alone would not prove that the
    // numbered steps are complete.
    EXPECT_EQ(posting.port().shown().front().text, GLCompletedWithErrors);
    const std::vector<std::string> log = posting.runLog();
    // The header, the failed line, the balance error and the abort, in that order. The closing
    // abort line shows that the log is written to even after Undo.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], "0002 14:07:33  Error120 - Cannot create a GLTrans Record:1");
    // The unwritten debit is left out of the running balance: 0 - 100.00 for the sales line alone
    // gives -100.00.
    EXPECT_EQ(log[2], "0003 14:07:33  ERROR: General Ledger, Out of Balance Posting! Running Balance = $-100.00");
    EXPECT_NE(log[3].find("General Ledger posting Aborted"), std::string::npos) << log[3];
    EXPECT_EQ(posting.endings.calls.front(), "PreviewPostingErrors");
    EXPECT_EQ(posting.postingTables(), before);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
}

// Finishes the run that the previous test undoes. A line missing from the journal must be missing
// from the balances too, otherwise the two would disagree.
TEST_F(GLPostingCourseTest, ARunFinishedWithALineThatCannotBeWrittenHoldsOnlyTheWrittenLineInTheBalances)
{
    posting.setFinishRight(MayFinishWithErrors);
    addJournalWithAnUnwritableLine(posting);
    posting.port().expect(GLCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

    posting.post();

    EXPECT_EQ(posting.globals().POSTTYPE, PostType::Committed);
    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().AccountNumber.str(), "4000");
    // A running balance carries on into the later periods, so a posting in period 3 shows in each
    // period up to the last one. Balance, checked after the loop, is the movement of the single
    // period.
    for (int period = 3; period <= LastPeriod; ++period) {
        EXPECT_EQ(posting.balance("1000", period).RunningBalance, Decimal(0)) << period;
        EXPECT_EQ(posting.balance("4000", period).RunningBalance, dec("-100.00")) << period;
    }
    EXPECT_EQ(posting.balance("1000", 3).Balance, Decimal(0));
    EXPECT_EQ(posting.balance("4000", 3).Balance, dec("-100.00"));
}

TEST_F(GLPostingCourseTest, ABalanceRowThatCannotBeWrittenWhenTheRunIsFinishedUndoesTheRun)
{
    posting.addBalancedBatch(1, "100.00");
    const std::vector<std::string> before = posting.postingTables();
    // The condition refuses one row only, account 4000 in period 7. The batch posts in period 3,
    // so that row is touched only because the running balance is carried forward.
    posting.refuseUpdates(data::GLBAL::def(), "NEW.\"AccountNumber\" = '4000' AND NEW.\"FiscalPeriod\" = 7");
    // The lines post without error, so the normal closing question comes first; the refusal turns
    // up once Finish has been chosen.
    posting.port().expect(GLCompleted, "Finish").expect("General Ledger posting could not be finished:||", "OK");

    posting.post();

    // The whole message is checked because the user needs both parts: the account and period that
    // failed, and the statement that the posting has been undone.
    EXPECT_EQ(posting.port().shown().back().text,
              "General Ledger posting could not be finished:||Database Error: refused (Corlane.sqlite) - GLBal Write "
              "Error, FillGLBal01 Account: 4000 FP:7||The posting has been undone.");
    const std::vector<std::string> log = posting.runLog();
    // The reason stays in the run log after the undo, which takes back the posting tables but not
    // the log.
    EXPECT_EQ(glLogCount(log, "GLBal Write Error, FillGLBal01 Account: 4000 FP:7"), 1);
    EXPECT_EQ(posting.postingTables(), before);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
}

// ---- What a finished run keeps ----------------------------------------------------------------

TEST_F(GLPostingCourseTest, OnlyTheIntegrityTestGroupsThatPassedStayToBeTestedOnceTheRunIsFinished)
{
    // The same failed group is run with both answers, since the stored groups may change only if
    // the posting is kept.
    struct Case {
        const char* name;
        const char* answer;
        std::uint32_t groupsAfter;
    };
    for (const Case& c : {Case{"Finished", "Finish", 5}, Case{"Undone", "Undo", 7}}) {
        SCOPED_TRACE(c.name);
        GeneralJournalCompany company;
        // Each group is one bit. The stored value is 7, binary 111, and the passed mask is 5,
        // binary 101, so finishing leaves 7 and 5 = 5 and drops the group with value 2. Undo
        // leaves 7.
        company.module.DITPassMask = 5; // the receivables group failed
        company.addBalancedBatch(1, "100.00");
        company.port().expect(GLCompleted, c.answer);

        company.post();

        data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        EXPECT_EQ(systems.rec().DataIntegrityTests, c.groupsAfter);
    }
}

TEST_F(GLPostingCourseTest, EachPostedLineShowsItsRecordAccountAmountDateAndDescription)
{
    posting.addBalancedBatch(1, "1234567.89");
    std::vector<std::string> shown;
    // Has to be set before post(), as it is called during the run. It copies the messages at each
    // redisplay, because the next line overwrites the same fields.
    posting.module.redisplay = [&] {
        shown.push_back(posting.module.POSTINGMESSAGE1.str() + "|" + posting.module.POSTINGMESSAGE2.str() + "|" +
                        posting.module.POSTINGMESSAGE3.str() + "|" +
                        posting.module.PERCENTCOMPLETE.value().toString(2));
    };
    posting.port().expect(GLCompleted, "Finish");

    posting.post();

    // The percentage is the share of lines done: 1 of 2 is 50.00 and 2 of 2 is 100.00. The display
    // is refreshed once more after the last line with nothing changed, hence the repeated third
    // text.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "GLTrans: 1 Account#1000|Amount=  1,234,567.89  Date: 11/04/24|Deposit|50.00",
                         "GLTrans: 2 Account#4000|Amount=  1,234,567.89  Date: 11/04/24|Sales|100.00",
                         "GLTrans: 2 Account#4000|Amount=  1,234,567.89  Date: 11/04/24|Sales|100.00"}));
}

TEST_F(GLPostingCourseTest, UndoLeavesTheTablesAsTheyWere)
{
    const std::int16_t group = posting.addBalancedBatch(1, "100.00");
    // A repeating batch is added because its rows are treated differently from those of batch 1,
    // and Undo has to restore both kinds.
    posting.addBalancedBatch(2, "25.00", 3, true);
    // The entry's note and attachment are moved to the posted entry, and moved back by the undo.
    addNote("GLTG", group);
    addAttachment("GLTransGroup", group);
    // Must come after the note and the attachment are added, or the comparison would fail on the
    // test's own changes.
    const std::vector<std::string> before = posting.postingTables();
    posting.port().expect(GLCompleted, "Undo");

    posting.post();

    EXPECT_EQ(posting.postingTables(), before);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_EQ(posting.module.EndStateByte.str(), "U");
}

// Each batch looks for the notes and attachments kinds it may move: an attachment moves in a
// company without notes, and a line's note in a later batch moves although the first batch had
// none to move.
TEST_F(GLPostingCourseTest, AttachmentsAndNotesMoveWhicheverKindsTheCompanyHolds)
{
    // The attachment belongs to the entry of batch 1 and the note to a line of batch 2. Neither
    // batch has both kinds, so a decision made once for the whole run, or from the first batch
    // alone, would leave one of them behind.
    const std::int16_t firstGroup = posting.addBalancedBatch(1, "100.00");
    posting.addBatch(2, false);
    const std::int16_t secondGroup = posting.addEntry(posting.entry(2));
    // addLine returns the record id of the new batch line, which the note below is tied to.
    const std::int32_t notedLine = posting.addLine(posting.line(secondGroup, "1000", "D", "25.00"));
    posting.addLine(posting.line(secondGroup, "4000", "C", "25.00"));
    addNote("GLTransB", notedLine);
    addAttachment("GLTransGroup", firstGroup);
    posting.port().expect(GLCompleted, "Finish");

    posting.post();

    data::Table<data::GLTGRPP>& entries = posting.session().access<data::GLTGRPP>();
    ASSERT_EQ(entries.tryOpen(), 0);
    ASSERT_EQ(entries.setStored(), 0);
    ASSERT_EQ(entries.tryNext(), 0); // the first batch's posted entry
    data::Table<data::IMAGES>& images = posting.session().access<data::IMAGES>();
    data::Table<data::NOTES>& notes = posting.session().access<data::NOTES>();
    ASSERT_EQ(images.setStored(), 0);
    ASSERT_EQ(images.tryNext(), 0);
    // Both halves of the link change: the kind goes from the batch entry to the posted entry, and
    // the id becomes the posted group number.
    EXPECT_EQ(images.rec().Type.str(), "GLTGrpP");
    EXPECT_EQ(images.rec().NumericID, entries.rec().GroupID);
    ASSERT_EQ(notes.setStored(), 0);
    ASSERT_EQ(notes.tryNext(), 0);
    EXPECT_EQ(notes.rec().Filename.str(), "GLTrans");
    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(notes.rec().EntityID.str(), std::to_string(lines[2].RecordID));
}

// However the entries' groups lie among the batch lines, each entry posts its own lines in their
// order and nothing else: an entry without lines, another batch's lines between two entries, the
// entries of a batch out of group order, two batches whose groups follow on, lines entered out of
// their group's order, a repeating batch whose lines stay.
TEST(GLPostingLineWalk, EveryEntryPostsItsOwnLinesWhereverTheyLie)
{
    struct Batch {
        std::int16_t id;
        bool tagged;
        bool repeating;
    };
    struct Line {
        std::int16_t group;
        const char* creditDebit;
        const char* description;
    };
    // One arrangement of batches, entries and lines with the expected result. The two letters and
    // digits of a description say which entry a line belongs to, so a misplaced line shows up by
    // name.
    struct Case {
        const char* name;
        std::vector<Batch> batches;
        std::vector<std::pair<std::int16_t, std::int16_t>> entries; // batch, group, in the order entered
        std::vector<Line> lines;                                    // in the order entered
        // The number after the sign is the posted entry's group id, which counts the entries in
        // posting order and not the batch group.
        std::vector<std::string> posted; // the journal in its order: "description@posted entry"
        std::vector<std::string> kept;                              // the batch lines left
    };
    // An entry without lines still takes a posted number, so c1 is at 3 in the first case. An
    // entry of an untagged batch takes none, so c1 is at 2 in the second. In the third, group 7
    // was entered before group 5 and is posted first. In the last, the lines of the repeating
    // batch stay while c1 and c2 go.
    const std::vector<Case> cases{
        {"an entry without lines between two",
         {{1, true, false}},
         {{1, 1}, {1, 2}, {1, 3}},
         {{1, "D", "a1"}, {1, "C", "a2"}, {3, "D", "c1"}, {3, "C", "c2"}},
         {"a1@1", "a2@1", "c1@3", "c2@3"},
         {}},
        {"another batch's lines between two entries",
         {{1, true, false}, {9, false, false}},
         {{1, 1}, {9, 2}, {1, 3}},
         {{1, "D", "a1"}, {1, "C", "a2"}, {2, "D", "x1"}, {2, "C", "x2"}, {3, "D", "c1"}, {3, "C", "c2"}},
         {"a1@1", "a2@1", "c1@2", "c2@2"},
         {"x1", "x2"}},
        {"the entries out of group order",
         {{1, true, false}, {9, false, false}},
         {{1, 7}, {1, 5}, {9, 6}},
         {{5, "D", "e1"}, {6, "D", "x1"}, {7, "D", "g1"}, {5, "C", "e2"}, {6, "C", "x2"}, {7, "C", "g2"}},
         {"g1@1", "g2@1", "e1@2", "e2@2"},
         {"x1", "x2"}},
        {"two batches whose groups follow on",
         {{1, true, false}, {2, true, false}},
         {{1, 1}, {1, 2}, {2, 3}},
         {{3, "D", "c1"}, {3, "C", "c2"}, {2, "D", "b1"}, {1, "D", "a1"}, {2, "C", "b2"}, {1, "C", "a2"}},
         {"a1@1", "a2@1", "b1@2", "b2@2", "c1@3", "c2@3"},
         {}},
        {"a repeating batch before another",
         {{1, true, true}, {2, true, false}},
         {{1, 1}, {1, 2}, {2, 3}},
         {{1, "D", "a1"}, {1, "C", "a2"}, {2, "D", "b1"}, {2, "C", "b2"}, {3, "D", "c1"}, {3, "C", "c2"}},
         {"a1@1", "a2@1", "b1@2", "b2@2", "c1@3", "c2@3"},
         {"a1", "a2", "b1", "b2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralJournalCompany posting;
        for (const Batch& batch : c.batches)
            posting.addBatch(batch.id, batch.repeating, batch.tagged);
        // The entries are inserted directly because each case fixes its own group ids, while
        // addEntry hands back an id that the test cannot choose.
        data::Table<data::GLTRANSGROUP>& entries = posting.session().access<data::GLTRANSGROUP>();
        ASSERT_EQ(entries.tryOpen(), 0);
        for (const auto& [batch, group] : c.entries) {
            entries.clear();
            entries.rec() = GeneralJournalCompany::entry(batch);
            // Set after the whole record is assigned, since that assignment would overwrite it.
            entries.rec().GroupID = group;
            ASSERT_EQ(entries.tryInsert(), 0);
        }
        // Each debit goes to account 1000 and each credit to 4000, all for 10.00. The cases hold
        // as many debits as credits, so each run balances and closes without errors.
        for (const Line& line : c.lines)
            posting.addLine(GeneralJournalCompany::line(line.group, line.creditDebit[0] == 'D' ? "1000" : "4000",
                                                        line.creditDebit, "10.00", 3, line.description));
        posting.port().expect(GLCompleted, "Finish");

        posting.post();

        std::vector<std::string> posted;
        for (const data::GLTRANS::Record& line : posting.journalLines())
            posted.push_back(line.Description.str() + "@" + std::to_string(line.GroupID));
        EXPECT_EQ(posted, c.posted);
        std::vector<std::string> kept;
        data::Table<data::GLTRANSB>& lines = posting.session().access<data::GLTRANSB>();
        ASSERT_EQ(lines.setStored(), 0);
        // tryNext gives a value other than 0 when no row is left, which ends the loop; with no
        // lines kept, the list stays empty and matches the empty expectation.
        while (lines.tryNext() == 0)
            kept.push_back(lines.rec().Description.str());
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

TEST_F(GLPostingCourseTest, AFinishedRunLeavesItsReportWithEveryLineReported)
{
    posting.addBalancedBatch(1, "100.00");
    posting.port().expect(GLCompleted, "Finish");

    posting.post();

    // The report's file name is built from the confirmation number, which is filled only for a run
    // that was kept; the halted and empty runs above leave it blank.
    const std::string files = confirmationFileText(posting.globals().CONFIRMATIONNO);
    EXPECT_TRUE(std::filesystem::exists(posting.reportPdf(files, 1)));
    for (const data::GLTRANS::Record& line : posting.journalLines())
        EXPECT_EQ(line.Posted, 1);
    const std::vector<std::string> log = posting.runLog();
    EXPECT_NE(log.front().find("Start General Ledger Posting"), std::string::npos);
    EXPECT_NE(log.back().find("General Ledger posting Completed"), std::string::npos);
    // The closing log line carries the journal number of the run, 10 + 1 = 11, inside a JN tag.
    EXPECT_NE(log.back().find("<JN>11</JN>"), std::string::npos);
}

// ---- Runs that cannot start -------------------------------------------------------------------

class GLPostingStartTest : public ::testing::Test {
protected:
    // Does by hand what a start needs: a company set up, the posting type chosen and batch 1
    // tagged. The type is set to GeneralLedger so that NotCommitted at the end can only come from
    // the run.
    static void prepare(PostingCompany& company)
    {
        company.setUp();
        company.globals().POSTTYPE = PostType::GeneralLedger;
        // The queue takes its new row from the buffer, so the id must be set before add().
        company.globals().TAGQUE.buffer.id = 1;
        company.globals().TAGQUE.add();
    }

    // Calls the posting directly with a scripted control that records the endings in the fixture.
    // The run object is gone when this returns, so its halt text is copied for the checks.
    void start(PostingCompany& company)
    {
        auto run = company.newRun();
        ScriptedRunControl control(endings);
        GLposting(*run, control);
        haltText = run->HaltText.str();
    }

    // Stays empty when the run ends before it reaches its endings, which is what each test of this
    // group expects.
    FakeRunEndings endings;
    std::string haltText;
};

TEST_F(GLPostingStartTest, ATableThatCannotBeMadeReadyEndsTheRunBeforeItWrites)
{
    // The company's database lacks this one table, so making the tables ready fails there although
    // the others exist.
    PostingCompany company(allTablesWithout(data::GLDEPR::def()));
    prepare(company);
    company.globals().MULTIUSER = 1;
    company.company.port.expect("Access:GLDepr.Usefile() Failed|This posting process cannot gain exclusive|", 1);

    start(company);

    EXPECT_EQ(haltText, "Access:GLDepr.Usefile() Failed");
    EXPECT_EQ(company.globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_TRUE(endings.calls.empty());
    EXPECT_FALSE(company.session().transactionActive());
    // Not even the header line is written, so the run ended before it began its log.
    EXPECT_TRUE(company.runLog().empty());
}

TEST_F(GLPostingStartTest, ATransactionThatCannotBeTakenEndsTheRunBeforeItWrites)
{
    PostingCompany company;
    prepare(company);
    std::unique_ptr<data::Session> other = company.company.newSession();
    // Another session holds the journal table in a transaction of its own until the rollback at
    // the end, so the run cannot take it.
    ASSERT_EQ(other->logout(5, {&data::GLTRANS::def()}), 0);
    // The expected text starts at the comma because an error text stands before it; the check of
    // the halt text below covers how that part begins.
    company.company.port.expect(", LOGOUT failed:|One or more files are not responding.", 1);

    start(company);

    // rfind with position 0 can match only at the very start, so this tests that the text begins
    // with "Error".
    EXPECT_EQ(haltText.rfind("Error", 0), 0u);
    EXPECT_EQ(company.globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_TRUE(endings.calls.empty());
    EXPECT_EQ(other->rollback(), 0);
}

TEST_F(GLPostingStartTest, ARunLogThatCannotBeEmptiedReleasesTheTransaction)
{
    // Without the log's table the run gets past its tables and its transaction and fails at the
    // log, so it has something to release before it ends.
    PostingCompany company(allTablesWithout(data::CONVERTLOG::def()));
    prepare(company);
    company.company.port.expect("CVTLOG Problem", 1);

    start(company);

    EXPECT_EQ(company.globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_TRUE(endings.calls.empty());
    EXPECT_FALSE(company.session().transactionActive());
    // Another station takes the tables at once: the run keeps nobody out.
    std::unique_ptr<data::Session> other = company.company.newSession();
    // With a wait of 0 a lock left behind by the run would make this fail at once rather than be
    // waited out.
    EXPECT_EQ(other->logout(0, {&data::GLTRANS::def()}), 0);
    EXPECT_EQ(other->rollback(), 0);
}

} // namespace
} // namespace corlane::cormisc::testing
