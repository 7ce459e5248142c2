// The equipment log posting's course: its journal number and record ids, the move of the tagged
// batches into the usage log (the last tagged first, repeating batches kept), the period label,
// rows left waiting by an earlier run, nothing to post, the setup that cannot be read, Undo over
// job, maintenance and repeating rows, and the reports of a finished run. What every routine does
// alike is in SourceCourseConformanceTest.cpp.

#include "EquipmentPostingCompany.h"

#include "cormisc/posting/engine/PostingPdfNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Both texts must match the routine's message to the letter, since they are what the scripted port
// is told to expect. A finished run takes Finish or Undo as its answer, and a halted one takes 1.
constexpr const char* EQCompleted = "Equipment posting process is completed.";
constexpr const char* EQHalted = "Equipment posting process was halted.";

// Counts log lines, not occurrences: a line holding the text twice still counts once.
int eqLogCount(const std::vector<std::string>& log, const std::string& part)
{
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// A row charged to account 1000 with internal income: a cost line and an income line.
UsageRow eqAccountRow(const char* unit = "EX1", const char* amount = "100.00")
{
    UsageRow row;
    row.unit = unit;
    row.grossAmount = amount;
    row.adjustedAmount = amount;
    return row;
}

// GoogleTest builds a new fixture for each TEST_F, so no batch, journal number or scripted answer
// carries over. The table-driven tests use plain TEST and build a company per case for the same
// reason.
class EquipmentPostingCourseTest : public ::testing::Test {
protected:
    // An answer still in the script means that the run skipped a question the test counted on,
    // which the table checks alone might not reveal.
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u) << "questions the run did not ask"; }

    EquipmentPostingCompany posting;
};

TEST(EquipmentPostingJournalNumbers, TheRunsOneJournalIsAboveBothTheLastGivenAndTheHighestInTheLedger)
{
    struct Case {
        const char* name;
        std::uint32_t lastJournalNo;
        int ledgerJournal; // 0: the ledger is empty
        int journal;
        // The id the run's first line should get. The history line is added as record 7, so with
        // it the run starts at 8, and in an empty ledger at 1.
        std::int32_t firstRecordId;
    };
    // The expected journal is one above the larger of the two numbers: 10 and 14 give 15, 20 and
    // 14 give 21, and 10 with an empty ledger gives 11.
    for (const Case& c : {Case{"EmptyLedger", 10, 0, 11, 1}, Case{"LedgerAboveSetup", 10, 14, 15, 8},
                          Case{"SetupAboveLedger", 20, 14, 21, 8}}) {
        SCOPED_TRACE(c.name);
        EquipmentPostingCompany posting;
        // Must come before the posting, because the run takes its journal number from this stored
        // row and writes the new one back to it.
        posting.changeSetup([&](data::SYSTEMS::Record& setup) { setup.LastJournalNo = c.lastJournalNo; });
        if (c.ledgerJournal != 0)
            posting.addHistoryLine(7, c.ledgerJournal, "1000", "D", "5.00");
        posting.addBatch(1);
        posting.addUsage(1, eqAccountRow());
        posting.port().expect(EQCompleted, "Finish");

        posting.post();

        std::vector<data::GLTRANS::Record> lines = posting.journalLines();
        // Drops the history line so that the index below counts the run's own lines. With a first
        // id of 8, record 7 goes; with a first id of 1, nothing does.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const data::GLTRANS::Record& line) { return line.RecordID < c.firstRecordId; }),
                    lines.end());
        // One usage row gives two lines, its cost and its income.
        ASSERT_EQ(lines.size(), 2u);
        for (std::size_t at = 0; at < lines.size(); ++at) {
            EXPECT_EQ(lines[at].RecordID, c.firstRecordId + static_cast<std::int32_t>(at));
            EXPECT_EQ(lines[at].LineNo, Decimal(static_cast<int>(at) + 1));
            EXPECT_EQ(lines[at].JournalNo, Decimal(c.journal));
            EXPECT_EQ(lines[at].JournalID.str(), "E/C");
        }
        // The same number has to appear in the setup row, the run's journal list and the usage
        // log, or the next run and the reports would disagree with the ledger.
        EXPECT_EQ(posting.setup().LastJournalNo, static_cast<std::uint32_t>(c.journal));
        EXPECT_EQ(posting.run->JournalList.str(), std::to_string(c.journal));
        EXPECT_EQ(posting.usageLog().front().JournalNumber, Decimal(c.journal));
        EXPECT_EQ(posting.globals().POSTTYPE, PostType::Committed);
    }
}

TEST_F(EquipmentPostingCourseTest, TheLastTaggedBatchIsMovedFirstAndTheRowsArePostedInTheOrderOfTheLog)
{
    posting.addBatch(1);
    posting.addUsage(1, eqAccountRow("EX1", "100.00"));
    // addBatch also tags the batch, so the order of these calls is the order of tagging, and batch
    // 2 is the last tagged.
    posting.addBatch(2);
    posting.addUsage(2, eqAccountRow("TR2", "40.00"));
    posting.port().expect(EQCompleted, "Finish");

    posting.post();

    const std::vector<data::EQLOG::Record> log = posting.usageLog();
    // Stops the test here if a row is missing, since the lines below index the log directly.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].EquipmentID.str(), "TR2");
    EXPECT_EQ(log[0].BatchID, 2);
    EXPECT_EQ(log[1].EquipmentID.str(), "EX1");
    EXPECT_EQ(log[1].BatchID, 1);
    for (const data::EQLOG::Record& row : log) {
        EXPECT_EQ(row.Posted, 1);
        EXPECT_EQ(row.GLAccount.str(), "1000");
        EXPECT_EQ(row.UNITS, dec("10.00"));
        // fillUsage derives the start meter as end meter less units, 250 - 10 = 240, and the move
        // into the log has to keep it.
        EXPECT_EQ(row.STARTMETER, dec("240.00"));
    }
    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 4u);
    // The cost lines of both rows come before the income lines, so the first two of the four lines
    // show the order in which the log was read.
    EXPECT_EQ(lines[0].Description.str(), "Use Log (TR2)");
    EXPECT_EQ(lines[1].Description.str(), "Use Log (EX1)");
    // The batches do not repeat, so their usage rows leave the batch table. The batch records
    // themselves stay and are stamped with the posting date, as the loop below checks.
    EXPECT_TRUE(posting.rows(data::EQLOGB::def()).empty());
    data::Table<data::EQBATCH>& batches = posting.session().access<data::EQBATCH>();
    for (std::int16_t batch : {1, 2}) {
        batches.clear();
        batches.rec().BatchID = batch;
        // The fetch goes by key, so the buffer is cleared and the id set first. A failed fetch
        // ends the test before the date is compared.
        ASSERT_EQ(batches.tryFetch(data::EQBATCH::KeyBatchID), 0);
        EXPECT_EQ(batches.rec().LastPosted, makeDate(11, 5, 2024));
    }
}

TEST_F(EquipmentPostingCourseTest, ARepeatingBatchKeepsItsRowsAndPostsThemAgainNextTime)
{
    posting.addBatch(1, true);
    posting.addUsage(1, eqAccountRow());
    // Taken before the first run, so the comparison at the end covers what both runs did to the
    // batch rows.
    const std::vector<std::string> batchRows = posting.rows(data::EQLOGB::def());
    // Two completion messages are scripted, one per run. The test does not tag the batch again in
    // between.
    posting.port().expect(EQCompleted, "Finish").expect(EQCompleted, "Finish");

    posting.post();
    posting.post();

    EXPECT_EQ(posting.rows(data::EQLOGB::def()), batchRows);
    const std::vector<data::EQLOG::Record> log = posting.usageLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].JournalNumber, Decimal(11));
    // The second run starts from the number the first one stored: 10 becomes 11, then 12.
    EXPECT_EQ(log[1].JournalNumber, Decimal(12));
    EXPECT_EQ(posting.journalLines().size(), 4u);
    EXPECT_EQ(posting.setup().LastJournalNo, 12u);
}

TEST_F(EquipmentPostingCourseTest, ARowAnEarlierRunLeftWaitingIsPostedWithTheBatch)
{
    // Writes straight to the usage log instead of through a batch. Posted is left unset, which
    // marks the row as still waiting.
    data::Table<data::EQLOG>& log = posting.session().access<data::EQLOG>();
    ASSERT_EQ(log.tryOpen(), 0);
    log.clear();
    ASSERT_EQ(log.tryPrimeAutoInc(), 0);
    log.rec().EquipmentID = "TR2";
    // The gross amount stays unset, so the 25.00 expected in the ledger can come only from the
    // adjusted amount.
    log.rec().ADJUSTEDAMOUNT = dec("25.00");
    log.rec().DETAILTYPE = "G/L Account";
    log.rec().GLAccount = "1000";
    log.rec().IncomeKind = 'I';
    ASSERT_EQ(log.tryInsert(), 0);
    posting.addBatch(1);
    posting.addUsage(1, eqAccountRow());
    posting.port().expect(EQCompleted, "Finish");

    posting.post();

    const std::vector<data::EQLOG::Record> rows = posting.usageLog();
    ASSERT_EQ(rows.size(), 2u);
    // usageLog reads by log id, so the waiting row, inserted before the batch was moved, comes
    // first. It shares the new run's journal 11.
    EXPECT_EQ(rows[0].Posted, 1);
    EXPECT_EQ(rows[0].JournalNumber, Decimal(11));
    EXPECT_EQ(posting.journalLines().front().Amount, dec("25.00"));
}

TEST(EquipmentPostingPeriodLabel, TheLabelComesFromTheChosenPeriodOrIsThePeriodNumber)
{
    struct Case {
        const char* name;
        std::uint8_t multiplePostings;
        int period;
        const char* chosenRowLabel; // of the GLFISCAL row in the buffer
        const char* label;
    };
    // The label is five characters wide. A text label is filled on the right, while a period
    // number standing in for it is set to the right: period 3 gives four spaces and a 3. With
    // multiple postings the buffer still holds P03, which must not be used for period 7.
    for (const Case& c : {Case{"ChosenRow", 0, 3, "P03", "P03  "}, Case{"ChosenRowWithoutLabel", 0, 3, "", "    3"},
                          Case{"MultiplePostings", 1, 7, "P03", "    7"}}) {
        SCOPED_TRACE(c.name);
        EquipmentPostingCompany posting;
        posting.globals().MULTIPLEPOSTINGS = c.multiplePostings;
        posting.globals().SELECTEDFISCALPERIOD = c.period;
        // Replaces the P03 that the company's constructor put in the buffer; the second case needs
        // it blank.
        posting.session().rec<data::GLFISCAL>().Label = c.chosenRowLabel;
        posting.addBatch(1);
        posting.addUsage(1, eqAccountRow());
        // With multiple postings the run commits without asking the completion question. An answer
        // scripted for it would be left over and fail the count at the end of the case.
        if (c.multiplePostings == 0)
            posting.port().expect(EQCompleted, "Finish");

        posting.post();

        EXPECT_EQ(posting.globals().SELECTEDFPLABEL.padded(), c.label);
        for (const data::GLTRANS::Record& line : posting.journalLines()) {
            EXPECT_EQ(line.FiscalPeriod, Decimal(c.period));
            EXPECT_EQ(line.FiscalPeriodLabel.padded(), c.label);
        }
        EXPECT_EQ(posting.globals().POSTTYPE, PostType::Committed);
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

TEST_F(EquipmentPostingCourseTest, ABatchWithoutRowsHasNothingToPostButItsConfirmationNumber)
{
    posting.addBatch(1);
    const std::vector<std::string> before = posting.postingTables();
    posting.port().expect("Nothing to post; selected batches are empty.", 1);

    posting.post();

    EXPECT_EQ(posting.run->runState, RunState::NothingToPost);
    // The confirmation number is drawn before the run finds that there are no rows, so it is set
    // even though nothing was posted.
    EXPECT_FALSE(posting.globals().CONFIRMATIONNO.empty());
    // The dump includes the setup and batch tables, so this also shows that no journal number was
    // used up and no posting date stamped.
    EXPECT_EQ(posting.postingTables(), before);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
}

TEST_F(EquipmentPostingCourseTest, ASetupThatCannotBeReadHaltsTheRun)
{
    data::Table<data::SYSTEMS>& systems = posting.session().access<data::SYSTEMS>();
    // Reads the setup row to make it the current record, then removes it, so that the run's own
    // read of the setup fails.
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    ASSERT_EQ(systems.tryRemove(), 0);
    posting.addBatch(1);
    posting.addUsage(1, eqAccountRow());
    // Taken after the removal, so the missing setup row is part of the state expected afterwards.
    const std::vector<std::string> before = posting.postingTables();
    // The read error and the halt text arrive as one message, joined by a bar, and so need one
    // answer.
    posting.port().expect(std::string("Systems Read Error 02.|") + EQHalted, 1);

    posting.post();

    EXPECT_EQ(posting.run->runState, RunState::Stopped);
    EXPECT_EQ(eqLogCount(posting.runLog(), "Systems Read Error33, EQposting02"), 1);
    EXPECT_EQ(posting.postingTables(), before);
}

TEST_F(EquipmentPostingCourseTest, UndoLeavesTheTablesAsTheyWere)
{
    posting.addCostLine("100", "01-100", "E", "", "25", "2.50");
    posting.changeSetup([](data::SYSTEMS::Record& setup) {
        setup.BurdenTargets[3] = "6000";
        setup.BurdenContraAccounts[3] = "6100";
    });
    posting.addBatch(1);
    UsageRow job = eqAccountRow();
    job.detailType = "Job";
    job.job = "100";
    // Cost code 01-100 run together with its type E, matching the cost line added above; the group
    // code is empty.
    job.costCode = "01-100E";
    posting.addUsage(1, job);
    UsageRow maintenance = eqAccountRow("TR2");
    maintenance.detailType = "Maintenance";
    // The category and account 6200 both exist in this company: its constructor gives TR2 a
    // REPAIRS cost row and adds the account.
    maintenance.category = "REPAIRS";
    maintenance.account = "6200";
    posting.addUsage(1, maintenance);
    posting.addBatch(2, true);
    posting.addUsage(2, eqAccountRow());
    // Must follow the setup change, the cost line and both batches, or the comparison would report
    // the test's own preparation as a difference.
    const std::vector<std::string> before = posting.postingTables();
    posting.port().expect(EQCompleted, "Undo");

    posting.post();

    // The run state says that the posting reached its end, not that it was kept. NotCommitted in
    // POSTTYPE is what tells an undone run from a finished one.
    EXPECT_EQ(posting.run->runState, RunState::WentThrough);
    EXPECT_EQ(posting.postingTables(), before);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
}

TEST(EquipmentPostingReports, AFinishedRunLeavesTheCombinedReportOrTheTwoSeparateOnes)
{
    struct Case {
        const char* name;
        std::uint8_t separate;
        // The report digits whose PDF should exist after the run; any other digit from 1 to 9 must
        // have none.
        std::vector<int> digits;
    };
    for (const Case& c : {Case{"Combined", 0, {1}}, Case{"Separate", 1, {1, 2}}}) {
        SCOPED_TRACE(c.name);
        EquipmentPostingCompany posting;
        posting.globals().SEPARATEPOSTINGREPORTS = c.separate;
        posting.addBatch(1);
        posting.addUsage(1, eqAccountRow());
        posting.port().expect(EQCompleted, "Finish");

        posting.post();

        // The file names derive from the confirmation number, which the run draws, so they can be
        // worked out only after posting.
        const std::string files = confirmationFileText(posting.globals().CONFIRMATIONNO);
        // Goes through the whole range so that an unexpected report fails as well as a missing
        // one.
        for (int digit = 1; digit <= 9; ++digit) {
            const bool wanted = std::find(c.digits.begin(), c.digits.end(), digit) != c.digits.end();
            EXPECT_EQ(std::filesystem::exists(posting.reportPdf(files, digit)), wanted) << digit;
        }
        const std::vector<std::string> log = posting.runLog();
        EXPECT_NE(log.front().find("Start Equipment Posting"), std::string::npos);
        EXPECT_NE(log.back().find("Equipment posting Completed"), std::string::npos);
        // The journal number is the company's initial last number, 10, plus one.
        EXPECT_NE(log.back().find("<JN>11</JN>"), std::string::npos);
        // The last line written is back in the buffer for the end of the run.
        EXPECT_EQ(posting.session().rec<data::GLTRANS>().RecordID, posting.journalLines().back().RecordID);
    }
}

} // namespace
} // namespace corlane::cormisc::testing
