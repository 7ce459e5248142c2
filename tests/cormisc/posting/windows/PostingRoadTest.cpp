// One posting along the whole road of the engine: the window "Posting in Progress" opens, the
// dispatcher hands the run to its source routine, which posts journal lines, draws the
// confirmation number and prints its report, and RollbackCommit ends it through the real
// end-of-run steps (posting log, final page, merge, override window) as the user answers; and an
// equipment run that finds nothing to post.

#include "EndedJournalPosting.h"
#include "cormisc/posting/engine/PostingTestCompany.h"
#include "cormisc/posting/engine/PostingUsers.h"
#include "cormisc/posting/engine/RunEndCompany.h"

#include "cordata/tables/EQBATCH.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/windows/PostingRunEndings.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/windows/PostingSource.h"
#include "cormisc/posting/sources/equipment/EQposting.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "framework/core/RunRegistry.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/WindowBase.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/WindowScript.h"
#include "support/TempFolder.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Runs whole postings through the real window, dispatcher and end-of-run steps against a company
// in temporary folders, and then checks tables, globals, PDF files and logs. Each test queues the
// answers to the questions it expects, starts the run, and compares what is left behind with a
// snapshot or fixed values. Most go through post(), which registers a journal routine for the
// general ledger; the equipment and unknown-type tests call PostingSource themselves. Questions
// and windows are scripted separately, and TearDown fails a test whose run left any of either
// unused.
class PostingRoadTest : public ::testing::Test {
protected:
    // The company is set up first, and the paths, posting type and users are then laid over it.
    // The PDF folder has to exist before the run because pdfFolderEmpty() throws on a missing
    // directory. The two users differ in their right to finish with errors, which the override
    // test relies on. The empty handler for PostingSource stands for one expected opening of the
    // window, so every test here must open it once.
    void SetUp() override
    {
        posting.setUp();
        std::filesystem::create_directories(pdfFolder());
        data::Globals& g = globals();
        g.DATAPATH = posting.company.folders().data.string();
        g.PDFPATH = pdfFolder().string();
        g.GNAME = "Corlane";
        g.POSTTYPE = PostType::GeneralLedger;
        addUser(posting.session(), {"ABC", "Ann", "", "Baker", "Baker, Ann", MayFinishWithConsent, "apple"});
        addUser(posting.session(), {"SUP", "Sue", "P", "Pratt", "Pratt, Sue", MayFinishWithErrors, "Secret"});
        environment.setScript(&script);
        script.on("PostingSource", [](fw::WindowBase&) {});
    }

    // A run that ends too early would otherwise pass unnoticed, since an unanswered script entry
    // raises nothing by itself.
    void TearDown() override
    {
        EXPECT_EQ(port().remaining(), 0u) << "questions the run did not ask";
        EXPECT_EQ(script.remaining(), 0u) << "windows the run did not open";
    }

    data::Globals& globals() { return posting.globals(); }
    ScriptedMessagePort& port() { return posting.company.port; }
    std::filesystem::path pdfFolder() const { return files.path() / "pdf"; }

    // Call it once per test at most: the routine table throws when a second routine is added for
    // the same posting type. The routine always goes in under the general ledger, while the
    // dispatcher chooses by POSTTYPE, so the two must agree, as they do after SetUp.
    void post(EndedJournal journal)
    {
        routines.add(PostType::GeneralLedger, endedJournalPosting(std::move(journal)));
        PostingRunEndings endings(environment, nullptr);
        PostingSource(posting.session(), environment, posting.module, routines, endings);
    }

    // Reads the log in record order until the first failing read. A log that cannot be opened
    // gives an empty list, just like a log without rows, so an empty result means that no row can
    // be found, not that the file exists.
    std::vector<data::POSTLOG::Record> postLog()
    {
        data::Table<data::POSTLOG>& log = posting.session().access<data::POSTLOG>();
        std::vector<data::POSTLOG::Record> rows;
        if (log.tryOpen() != 0 || log.setFirst(data::POSTLOG::KeyRecordID) != 0)
            return rows;
        while (log.tryNext() == 0)
            rows.push_back(log.rec());
        return rows;
    }

    // The buffer is cleared before it is filled so that nothing remains from an earlier row, and
    // the automatic key is drawn before the insert. A failed ASSERT leaves only this helper, not
    // the calling test.
    void addPostLogRow(const char* confirmationFiles)
    {
        data::Table<data::POSTLOG>& log = posting.session().access<data::POSTLOG>();
        ASSERT_EQ(log.tryOpen(), 0);
        log.clear();
        log.rec().Type = "P";
        log.rec().ConfirmationNo = confirmationFiles;
        ASSERT_EQ(log.tryPrimeAutoInc(), 0);
        ASSERT_EQ(log.tryInsert(), 0);
    }

    bool pdfFolderEmpty() const { return std::filesystem::is_empty(pdfFolder()); }

    testsupport::TempFolder files;
    // Declaration order matters from here on: errors takes the port of posting, settings takes the
    // path of files, and environment refers to the five members before it. Members are destroyed
    // in reverse order, so the environment goes before what it refers to.
    PostingCompany posting;
    fw::ErrorClass errors{posting.company.port};
    fw::INIClass settings{files.path() / "cormisc.INI"};
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    fw::RunRegistry runs;
    fw::WindowScript script;
    fw::WindowEnvironment environment{errors, settings, dialogs, desktop, runs};
    SourceRoutineTable routines;
};

TEST_F(PostingRoadTest, FinishCommitsTheBalancedLinesUnderANewConfirmationNumber)
{
    addPostLogRow("724B5E07Q"); // the first number drawn is taken already
    // The draws supply the first and last character, counted 0-9 and then A-Z. So 7 and 26 give
    // 7...Q, which collides with the row added above, and 8 and 26 give 8...Q, which is free. The
    // middle part, 24B5E07, is the same both times.
    posting.company.context.scriptRandom({7, 26, 8, 26});
    port().expect("General Ledger posting process is completed.", "Finish");

    post({BalancedLines, {}, {}, {}});

    EXPECT_EQ(globals().POSTTYPE, PostType::Committed);
    // The global carries a leading E that the posting log does not: the log rows below are looked
    // up as 824B5E07Q.
    EXPECT_EQ(globals().CONFIRMATIONNO, "E824B5E07Q");
    EXPECT_TRUE(std::regex_match(globals().CONFIRMATIONNO.str(), std::regex("E[0-9A-Z]24B5E07[0-9A-Z]")));
    EXPECT_EQ(posting.journalLines().size(), 3u);
    EXPECT_EQ(posting.balance("1000", 3).Balance, dec("250.00"));
    EXPECT_EQ(posting.balance("4000", 3).Balance, dec("-200.00"));

    std::vector<std::string> kept;
    for (const data::POSTLOG::Record& row : postLog())
        if (row.ConfirmationNo == "824B5E07Q")
            kept.push_back(row.Type.str());
    EXPECT_EQ(kept, (std::vector<std::string>{"P", "P"})); // the header line and the memory line
    EXPECT_TRUE(std::filesystem::exists(posting.company.folders().data / "PLG000000.tps"));
    EXPECT_TRUE(pdfFolderEmpty()); // the report and the final page are merged into the archive
    EXPECT_EQ(posting.module.EndStateByte, EndState::Finished);
}

TEST_F(PostingRoadTest, UndoLeavesEveryBusinessTableAsItWasAndKeepsTheRunLog)
{
    // The snapshot must be taken before post(), as it is the only record of the state that Undo
    // has to bring back.
    const std::vector<std::string> before = posting.businessTables();
    port().expect("General Ledger posting process is completed.", "Undo");

    post({BalancedLines, {}, {}, {}});

    EXPECT_EQ(posting.businessTables(), before);
    EXPECT_EQ(globals().POSTTYPE, PostType::NotCommitted);
    // The run log is written outside what Undo takes back: both its start line and its abort line
    // are still there after the rollback.
    const std::vector<std::string> log = posting.runLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log.front().find("Start Ended Journal Posting"), std::string::npos);
    EXPECT_NE(log.back().find("General Ledger posting Aborted"), std::string::npos);
    const std::vector<data::POSTLOG::Record> rows = postLog();
    // An undone run leaves exactly one posting log row, of type A, where a finished one leaves two
    // of type P under its number.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().Type, "A");
    EXPECT_EQ(rows.front().Error, "Abandoned Posting");
    EXPECT_EQ(rows.front().PostType, PostType::GeneralLedger); // the run's type, cleared by its end
}

TEST_F(PostingRoadTest, APreviewRollsBackAndDeletesItsReportFiles)
{
    // Preview mode is set on the module before the window opens. The only answer scripted is Undo,
    // and the business tables must come out unchanged.
    posting.module.PreviewMode = 1;
    const std::vector<std::string> before = posting.businessTables();
    std::string previewNumber;
    port().expect("General Ledger posting preview is completed.", "Undo");

    post({BalancedLines, {}, {}, [&](PostingRun& run) { previewNumber = run.globals().CONFIRMATIONNO.str(); }});

    EXPECT_EQ(posting.businessTables(), before);
    // A preview number is a blank, PRE- and five characters of which the third is a digit, for
    // example " PRE-A74K2". It cannot be mistaken for a real number, which starts with E.
    EXPECT_TRUE(std::regex_match(globals().CONFIRMATIONNO.str(), std::regex(" PRE-[0-9A-Z]{2}[0-9][0-9A-Z]{2}")))
        << globals().CONFIRMATIONNO.str();
    EXPECT_TRUE(pdfFolderEmpty());
    // Unlike an undone posting, a preview leaves no "Abandoned Posting" row.
    EXPECT_TRUE(postLog().empty());
    EXPECT_EQ(globals().POSTTYPE, PostType::NotCommitted);
}

TEST_F(PostingRoadTest, FinishingWithErrorsIsRefusedWithoutTheRight)
{
    addUser(posting.session(), {"NON", "Nora", "", "None", "None, Nora", MayNotFinishWithErrors, "none"});
    // The run takes its user from the globals, so this has to be set before post().
    globals().USERID = "NON";
    const std::vector<std::string> before = posting.businessTables();
    // The refusal does not end the run: after the message the same question comes again, and only
    // the second answer, Undo, ends it. Without the third entry the run would have no scripted
    // answer.
    port().expect("process is completed with ERROR(S).", "Finish");
    port().expect("User NON is not allowed to finish postings with errors.", "OK");
    port().expect("process is completed with ERROR(S).", "Undo");

    post({BalancedLines, {"Job 300 is not on file"}, {}, {}});

    EXPECT_EQ(posting.businessTables(), before);
    EXPECT_EQ(globals().POSTTYPE, PostType::NotCommitted);
}

TEST_F(PostingRoadTest, FinishingWithErrorsIsAllowedWithAnotherUsersPassword)
{
    port().expect("process is completed with ERROR(S).", "Finish");
    port().expect("Did you backup prior to this posting?", "Yes");
    // The name and password are typed in lower case although they are stored as SUP and Secret, so
    // the override has to accept them regardless of case. This handler is a second expected window
    // beside PostingSource, and TearDown fails if the override window never opens.
    script.on("SeekOverridePermission", [](fw::WindowBase& window) {
        window.control<QLineEdit>("?OVERRIDE_UN")->setText("sup");
        window.control<QLineEdit>("?OVERRIDE_PW")->setText("secret");
        window.press("?OK");
    });

    post({BalancedLines, {"Job 300 is not on file"}, {}, {}});

    EXPECT_EQ(globals().POSTTYPE, PostType::Committed);
    EXPECT_EQ(posting.journalLines().size(), 3u);
}

TEST_F(PostingRoadTest, MultiplePostingsCommitsWithoutQuestions)
{
    globals().MULTIPLEPOSTINGS = 1;

    // The third list of the journal carries a message too, yet the run must commit without asking.
    // No question is scripted, and the port must have shown nothing at all.
    post({BalancedLines, {}, {"Account 2000 is a control account"}, {}});

    EXPECT_TRUE(port().shown().empty());
    EXPECT_EQ(globals().POSTTYPE, PostType::Committed);
    EXPECT_EQ(posting.journalLines().size(), 3u);
}

TEST_F(PostingRoadTest, AnEquipmentRunWithNothingToPostIsNeitherFinishedNorUndone)
{
    globals().POSTTYPE = PostType::Equipment;
    data::Table<data::EQBATCH>& batches = posting.session().access<data::EQBATCH>();
    ASSERT_EQ(batches.tryOpen(), 0);
    batches.clear();
    batches.rec().BatchID = 1;
    ASSERT_EQ(batches.tryInsert(), 0);
    // Tagging selects the batch for the run. The batch has a header row but no lines are added for
    // it, so the equipment routine finds it and has nothing to post.
    globals().TAGQUE.buffer.id = 1;
    globals().TAGQUE.add();
    // The real equipment routine is registered here, not the journal routine of post(), so the
    // window is opened by hand below.
    routines.add(PostType::Equipment, EQposting);
    port().expect("Nothing to post; selected batches are empty.", "OK");
    PostingRunEndings endings(environment, nullptr);

    PostingSource(posting.session(), environment, posting.module, routines, endings);

    EXPECT_EQ(port().shown().back().caption, "E/C Terminated");
    // The end state stays None, which sets this outcome apart from both Finish and Undo.
    EXPECT_EQ(posting.module.EndStateByte, EndState::None);
    EXPECT_TRUE(postLog().empty()); // no "Abandoned Posting"
    // The run drew its confirmation number before it found nothing: its final page lists the run
    // log and says neither that it was completed nor that Undo was pressed.
    const std::filesystem::path finalPage = postingReportPdf(pdfFolder().string(), globals().CONFIRMATIONNO, 9);
    ASSERT_TRUE(std::filesystem::exists(finalPage)) << finalPage;
    const std::string text = RunEndCompany::pdfText(finalPage);
    EXPECT_NE(text.find("Nothing to Post - Selected Batches are empty"), std::string::npos) << text;
    EXPECT_EQ(text.find("UNDO"), std::string::npos) << text;
    EXPECT_EQ(text.find("Completed"), std::string::npos) << text;
}

TEST_F(PostingRoadTest, TheDispatcherRefusesAnUnknownPostingType)
{
    globals().POSTTYPE = 18;
    // A working general ledger routine is present on purpose: the empty journal below shows that
    // an unknown type does not fall through to it.
    routines.add(PostType::GeneralLedger, endedJournalPosting({BalancedLines, {}, {}, {}}));
    port().expect("Posting type 18 is unknown.|Nothing was posted.", "OK");
    PostingRunEndings endings(environment, nullptr);

    PostingSource(posting.session(), environment, posting.module, routines, endings);

    EXPECT_TRUE(posting.journalLines().empty());
    // A refusal leaves the posting type as the caller set it, whereas a run that ended replaces it
    // with Committed or NotCommitted.
    EXPECT_EQ(globals().POSTTYPE, 18);
}

} // namespace
} // namespace corlane::cormisc::testing
