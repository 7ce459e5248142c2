// The posting engine: the dispatcher by posting type (unknown and unavailable types refused), the
// data integrity test before a run, postings started by a program, PREVIEWPOSTINGREPORTS after a
// run, stop requests, and the window "Posting in Progress" that drives it all.

#include "cormisc/posting/engine/FakeRunEndings.h"
#include "cormisc/posting/engine/PostingTestCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/PostingEngine.h"
#include "cormisc/posting/windows/PostingProcedures.h"
#include "cormisc/posting/windows/PostingSource.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

#include "cordata/tables/GLFISCAL.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Drives the posting engine with small recording routines and fake run endings, so that only
// dispatching, the data integrity test, stop requests and the restored preview setting are under
// test. A routine or integrity test appends a line to calls, and the order and content of that
// list show what ran and with which posting type. The engine takes its steps in order: it checks
// the type, reads the company's setup row, runs the integrity test where it applies, and then
// calls the routine. Later tests open the real window over the same engine, with a fixture of
// their own.
class PostingSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.setUp();
        // The global and the stored setting differ on purpose: 0 after a run means that the engine
        // restored the company's setting, and 1 means that it left the global alone.
        globals().PREVIEWPOSTINGREPORTS = 1; // Preview was pressed; the company's setting is 0
    }

    void TearDown() override { EXPECT_EQ(posting.company.port.remaining(), 0u); }

    data::Globals& globals() { return posting.globals(); }

    // A source routine that notes what it saw.
    PostingSourceRoutine noting(std::uint8_t postType)
    {
        // Both numbers are noted because they can differ in origin: postType is the key under
        // which the routine was registered, and POSTTYPE is what the engine left in the globals
        // when it called it.
        return [this, postType](PostingRun& run, RunControl&) {
            calls.push_back("routine " + std::to_string(postType) + " POSTTYPE " +
                            std::to_string(run.globals().POSTTYPE));
        };
    }

    // Each call builds a new engine over the fixture's shared table, globals and module, so what
    // one run leaves there is visible to the next. An empty dataIntegrityTest means that no test
    // is installed.
    fw::ProcessOutcome runEngine()
    {
        PostingEngine engine(posting.session(), posting.module, routines, endings, dataIntegrityTest);
        return engine.run();
    }

    // The installed test notes the flags it was given and then sets CLOSEALL. Zero lets the run go
    // on to its routine; another value, such as 9, stops it there.
    void installTest(std::uint8_t closeAll = 0)
    {
        dataIntegrityTest = [this, closeAll](PostingRun& run) {
            calls.push_back("test " + std::to_string(run.module.DITTestFlags));
            run.globals().CLOSEALL = closeAll;
        };
    }

    // Positions on the first stored row and changes only the one field, so the rest of the setup
    // stays as the company has it. The row has to be read before it can be updated.
    void setCompanyTestSetting(std::uint32_t setting)
    {
        data::Table<data::SYSTEMS>& systems = posting.session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.tryOpen(), 0);
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        systems.rec().DataIntegrityTests = setting;
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    PostingCompany posting;
    SourceRoutineTable routines;
    FakeRunEndings endings;
    DataIntegrityTest dataIntegrityTest;
    std::vector<std::string> calls;
};

struct RefusalCase {
    const char* name;
    std::uint8_t postType;
    const char* message;
};

// GoogleTest finds this function through the type's namespace and prints the case's name in a
// failure, not the raw bytes of the structure.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedTypeTest : public PostingSourceTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedTypeTest, IsRefusedWithAMessageAndNothingRuns)
{
    const RefusalCase& c = GetParam();
    // Only the general ledger gets a routine. That makes 5 and 29 known types without one, refused
    // as not available, while 0, 18, 40 and 99 are refused as unknown.
    routines.add(PostType::GeneralLedger, noting(PostType::GeneralLedger));
    installTest();
    globals().POSTTYPE = c.postType;
    posting.company.port.expect(c.message, "OK");

    EXPECT_EQ(runEngine(), fw::ProcessOutcome::Stopped);

    EXPECT_EQ(posting.company.port.shown().back().caption, "Posting Refused");
    // An empty list shows that the refusal comes before the integrity test as well as before the
    // routine. The type and the preview setting also stay untouched.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(globals().POSTTYPE, c.postType);
    EXPECT_EQ(globals().PREVIEWPOSTINGREPORTS, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Types, RefusedTypeTest,
    ::testing::Values(RefusalCase{"Zero", 0, "Posting type 0 is unknown.|Nothing was posted."},
                      RefusalCase{"Eighteen", 18, "Posting type 18 is unknown.|Nothing was posted."},
                      RefusalCase{"NinetyNine", 99, "Posting type 99 is unknown.|Nothing was posted."},
                      RefusalCase{"ProgramStartedUnknown", 40, "Posting type 40 is unknown.|Nothing was posted."},
                      RefusalCase{"NotAvailableYet", 5, "Equipment posting is not available yet.|Nothing was posted."},
                      RefusalCase{"ProgramStartedNotAvailable", 29,
                                  "Accounts Payable posting is not available yet.|Nothing was posted."}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST_F(PostingSourceTest, RunsTheDataIntegrityTestThenTheRoutineAndRestoresThePreviewSetting)
{
    routines.add(PostType::Equipment, noting(PostType::Equipment));
    installTest();
    globals().POSTTYPE = PostType::Equipment;
    // A leftover CLOSEALL must not stop the run. The test sets it back to 0, and the routine still
    // follows.
    globals().CLOSEALL = 1;

    EXPECT_EQ(runEngine(), fw::ProcessOutcome::Completed);

    // The 7 is the company's own setting, handed to the test as its flags; the routine comes
    // second.
    EXPECT_EQ(calls, (std::vector<std::string>{"test 7", "routine 5 POSTTYPE 5"}));
    EXPECT_EQ(globals().PREVIEWPOSTINGREPORTS, 0);
    EXPECT_EQ(posting.module.DITPassMask, AllDataIntegrityGroups);
}

TEST_F(PostingSourceTest, AStoppedDataIntegrityTestPostsNothingAndKeepsThePreviewSetting)
{
    routines.add(PostType::Equipment, noting(PostType::Equipment));
    installTest(9);
    globals().POSTTYPE = PostType::Equipment;

    // The outcome is Completed even though nothing was posted, so a caller cannot tell a stopped
    // integrity test from a finished run by the outcome. The preview setting, still 1, shows the
    // difference.
    EXPECT_EQ(runEngine(), fw::ProcessOutcome::Completed);

    EXPECT_EQ(calls, (std::vector<std::string>{"test 7"}));
    EXPECT_EQ(globals().PREVIEWPOSTINGREPORTS, 1);
}

TEST_F(PostingSourceTest, TheDataIntegrityTestIsSkippedWhereItDoesNotApply)
{
    struct Case {
        std::uint8_t postType;
        std::uint32_t setting;
        bool installed;
        bool tested;
    };
    // The first two cases are skipped for their type although the setting is 7, the third because
    // the setting is 0, and the fourth because no test is installed. Only the last has all it
    // needs, and its test receives 5 as the flags.
    for (const Case& c : {Case{PostType::APChecks, 7, true, false}, Case{PostType::PayrollChecks, 7, true, false},
                          Case{PostType::GeneralLedger, 0, true, false},
                          Case{PostType::GeneralLedger, 5, false, false},
                          Case{PostType::GeneralLedger, 5, true, true}}) {
        // A new table for each case is needed because the general ledger occurs three times and a
        // table refuses a second routine for the same type.
        SourceRoutineTable table;
        table.add(c.postType, noting(c.postType));
        setCompanyTestSetting(c.setting);
        // The member outlives the loop step, so it is emptied first; otherwise the test from an
        // earlier case would still be installed in the fourth.
        dataIntegrityTest = {};
        if (c.installed)
            installTest();
        globals().POSTTYPE = c.postType;
        calls.clear();

        PostingEngine engine(posting.session(), posting.module, table, endings, dataIntegrityTest);
        EXPECT_EQ(engine.run(), fw::ProcessOutcome::Completed);

        // Two entries mean test and routine, one means the routine alone. The routine runs in each
        // case, whether or not the test does.
        EXPECT_EQ(calls.size(), c.tested ? 2u : 1u) << int(c.postType) << " " << c.setting;
        if (c.tested) {
            EXPECT_EQ(calls.front(), "test " + std::to_string(c.setting));
        }
    }
}

TEST_F(PostingSourceTest, AProgramsPostingSkipsTheTestAndKeepsThePreviewSetting)
{
    routines.add(PostType::GeneralLedger, noting(PostType::GeneralLedger));
    installTest();
    // A posting started by a program uses a number 20 above the ordinary type: 24 runs routine 4,
    // and the routine already finds 4 in POSTTYPE.
    globals().POSTTYPE = 24;

    EXPECT_EQ(runEngine(), fw::ProcessOutcome::Completed);

    EXPECT_EQ(calls, (std::vector<std::string>{"routine 4 POSTTYPE 4"}));
    EXPECT_EQ(globals().PREVIEWPOSTINGREPORTS, 1);
}

TEST_F(PostingSourceTest, WithoutTheCompanysSetupRowNothingRuns)
{
    // The row is read before it is removed because the removal acts on the current record.
    ASSERT_EQ(posting.session().access<data::SYSTEMS>().setStored(), 0);
    ASSERT_EQ(posting.session().access<data::SYSTEMS>().tryNext(), 0);
    ASSERT_EQ(posting.session().access<data::SYSTEMS>().tryRemove(), 0);
    routines.add(PostType::GeneralLedger, noting(PostType::GeneralLedger));
    globals().POSTTYPE = PostType::GeneralLedger;
    // The type is valid and has a routine, so the failed read of the setup row is the only thing
    // that stops this run.
    posting.company.port.expect("System Read Error33 at GET.SYSTEM.03", "OK");

    EXPECT_EQ(runEngine(), fw::ProcessOutcome::Stopped);

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(globals().POSTTYPE, PostType::GeneralLedger);
}

TEST_F(PostingSourceTest, EveryRunStartsWithoutTheEndStateOfTheLastOne)
{
    posting.module.EndStateByte = EndState::Finished;
    // The question mark can be replaced only by the routine, so an empty string at the end also
    // proves that the routine ran.
    std::string seen = "?";
    routines.add(PostType::GeneralLedger,
                 [&seen](PostingRun& run, RunControl&) { seen = run.module.EndStateByte.str(); });
    globals().POSTTYPE = PostType::GeneralLedger;

    runEngine();

    EXPECT_EQ(seen, "");
}

TEST_F(PostingSourceTest, AStopRequestReachesTheRunningRoutine)
{
    // The routine is registered before the engine exists, so it reaches the engine through this
    // pointer, captured by reference and set just before the run.
    PostingEngine* running = nullptr;
    bool stopSeen = false;
    routines.add(PostType::GeneralLedger, [&](PostingRun&, RunControl& control) {
        EXPECT_FALSE(control.stopRequested());
        // The request is made from within the routine and must be visible at once. The engine does
        // not interrupt the routine; it is for the routine to ask and to end its run.
        running->requestCancel();
        stopSeen = control.stopRequested();
        EXPECT_EQ(&control.endings(), &endings);
    });
    globals().POSTTYPE = PostType::GeneralLedger;
    PostingEngine engine(posting.session(), posting.module, routines, endings);
    running = &engine;

    EXPECT_EQ(engine.run(), fw::ProcessOutcome::Completed); // the routine ended the run itself

    EXPECT_TRUE(stopSeen);
    EXPECT_EQ(globals().PREVIEWPOSTINGREPORTS, 0);
}

TEST_F(PostingSourceTest, AStopRequestBeforeTheRoutineStartsPostsNothing)
{
    PostingEngine* running = nullptr;
    routines.add(PostType::Equipment, noting(PostType::Equipment));
    // The request arrives during the integrity test, the last step before the routine. The engine
    // has to look again after the test, and here the outcome is Cancelled, unlike a request that
    // reaches a running routine.
    dataIntegrityTest = [&running](PostingRun&) { running->requestCancel(); };
    globals().POSTTYPE = PostType::Equipment;
    PostingEngine engine(posting.session(), posting.module, routines, endings, dataIntegrityTest);
    running = &engine;

    EXPECT_EQ(engine.run(), fw::ProcessOutcome::Cancelled);

    EXPECT_TRUE(calls.empty());
}

// Adding fails with a logic_error for a type that already has a routine, for a number that is no
// posting type, and for an empty function. Looking up a valid type without a routine is no fault
// and gives null, which the engine turns into its "not available yet" message.
TEST(SourceRoutineTableTest, RefusesWiringFaults)
{
    SourceRoutineTable table;
    const PostingSourceRoutine routine = [](PostingRun&, RunControl&) {};
    table.add(PostType::GeneralLedger, routine);
    EXPECT_THROW(table.add(PostType::GeneralLedger, routine), std::logic_error);
    EXPECT_THROW(table.add(18, routine), std::logic_error);
    EXPECT_THROW(table.add(PostType::Equipment, PostingSourceRoutine()), std::logic_error);
    EXPECT_NE(table.find(PostType::GeneralLedger), nullptr);
    EXPECT_EQ(table.find(PostType::Equipment), nullptr);
}

// ---- The window ---------------------------------------------------------------------------------

class PostingInProgressTest : public ::testing::Test {
protected:
    // The setup row is needed because the engine refuses to run without it. The general ledger is
    // the default type, and tests that want a refusal change it before opening the window.
    void SetUp() override
    {
        data::Table<data::SYSTEMS>& systems = program.session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.open(), 0);
        systems.clear();
        systems.rec().PreviewPostingReports = 1;
        ASSERT_EQ(systems.insert(), 0);
        program.globals().POSTTYPE = PostType::GeneralLedger;
    }

    // Opens the window without an integrity test, so the routine follows the setup read directly.
    int openPostingSource() { return PostingSource(program.session(), program.environment, module, routines, endings); }

    // Only these three tables exist in the program. GLTRANS is there for the transaction that one
    // routine opens.
    WindowTestProgram program{{&data::SYSTEMS::def(), &data::GLTRANS::def(), &data::GLFISCAL::def()}};
    PostingModule module;
    SourceRoutineTable routines;
    FakeRunEndings endings;
};

TEST_F(PostingInProgressTest, ShowsTheMessageLinesAndThePercentageWhileTheRunHoldsTheProgram)
{
    program.script.on("PostingSource", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Posting in Progress");
    });
    routines.add(PostType::GeneralLedger, [this](PostingRun& run, RunControl&) {
        // Expectations about the open window have to be made inside the routine, because the
        // window closes when the run ends, before PostingSource returns.
        fw::WindowBase* window = program.environment.topWindow(run.session);
        ASSERT_NE(window, nullptr);
        // The window is checked while a transaction is open, when it must block the whole
        // application. The routine rolls it back before returning, so nothing stays locked or half
        // written.
        ASSERT_EQ(run.session.logout(5, {&data::GLTRANS::def()}), 0);
        run.module.POSTINGMESSAGE1 = "General Ledger posting";
        run.module.POSTINGMESSAGE2 = "Journal 11";
        run.module.POSTINGMESSAGE3 = "Account 9999 is missing";
        run.module.PERCENTCOMPLETE = Decimal(40);
        // Setting the message fields changes nothing on the screen by itself; this call copies
        // them to the controls. The percentage appears twice, as the text 40% and as the bar's
        // value 40.
        run.redisplay();
        EXPECT_EQ(window->window().windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(window->control<QLabel>("?POSTINGMESSAGE3")->text(), "Account 9999 is missing");
        EXPECT_EQ(window->control<QLabel>("?PERCENTCOMPLETE:2")->text().trimmed(), "40%");
        EXPECT_EQ(window->control<QProgressBar>("?PERCENTCOMPLETE")->value(), 40);
        keepScreenshot(window->window(), "PostingSource");
        ASSERT_EQ(run.session.rollback(), 0);
    });

    EXPECT_EQ(openPostingSource(), data::RequestCompleted);

    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_FALSE(program.runs.active());
    // The redisplay callback belongs to the window, while the module lives on. It has to be empty
    // after closing, or a later call would reach a window that is gone.
    EXPECT_FALSE(module.redisplay);
}

TEST_F(PostingInProgressTest, ACloseRequestDuringTheRunBecomesItsStopRequest)
{
    program.script.on("PostingSource", [](fw::WindowBase&) {});
    bool stopSeen = false;
    routines.add(PostType::GeneralLedger, [&](PostingRun& run, RunControl& control) {
        // During a run the request does not close the window under the routine. It is passed on as
        // the stop request, which the routine sees on its next check.
        program.environment.topWindow(run.session)->requestClose();
        stopSeen = control.stopRequested();
    });

    openPostingSource();

    EXPECT_TRUE(stopSeen);
}

TEST_F(PostingInProgressTest, ARefusedTypeClosesTheWindowAfterItsMessage)
{
    program.script.on("PostingSource", [](fw::WindowBase&) {});
    program.globals().POSTTYPE = PostType::Equipment;
    // No routine is registered in this test, so a valid type is refused. The expected text is only
    // the first part of the message, which goes on after the bar with "Nothing was posted."
    program.messages().expect("Equipment posting is not available yet.", "OK");

    // A refusal is reported to the caller as RequestCancelled, where a run that went through gives
    // RequestCompleted.
    EXPECT_EQ(openPostingSource(), data::RequestCancelled);

    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST_F(PostingInProgressTest, IsExportedAsPostingSource)
{
    fw::ProcedureRegistry registry;
    registerPostingProcedures(registry, module, routines, nullptr);
    program.script.on("PostingSource", [](fw::WindowBase&) {});
    program.globals().POSTTYPE = 18;
    program.messages().expect("Posting type 18 is unknown.", "OK");

    // The call returns true because the name was found and the procedure ran; the refused posting
    // type does not make it false.
    EXPECT_TRUE(registry.call("PostingSource", program.session(), program.environment));

    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST_F(PostingSourceTest, TheSourceRoutineFindsTheChosenFiscalPeriodInTheBufferExceptForLedgerAndChecks)
{
    data::Table<data::GLFISCAL>& fiscal = posting.session().access<data::GLFISCAL>();
    ASSERT_EQ(fiscal.tryOpen(), 0);
    // Two periods are stored so that finding MAR27 proves a lookup by the selected period 3, not a
    // read of the first row.
    for (const auto& [period, label] : {std::pair{2, "FEB27"}, std::pair{3, "MAR27"}}) {
        fiscal.clear();
        fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
        fiscal.rec().Label = label;
        fiscal.rec().Status = "O";
        ASSERT_EQ(fiscal.tryInsert(), 0);
    }
    std::vector<std::string> labels;
    const auto labelSeen = [&](PostingRun& run, RunControl&) {
        labels.push_back(run.session.rec<data::GLFISCAL>().Label.str());
    };
    routines.add(PostType::Equipment, labelSeen);
    routines.add(PostType::GeneralLedger, labelSeen);
    globals().SELECTEDFISCALPERIOD = 3;

    // Each run starts with an empty buffer, so a label seen by the routine can only have been read
    // by the engine. The second clear matters most: without it the label from the equipment run
    // would still be there for the ledger run, which must see none.
    fiscal.clear();
    globals().POSTTYPE = PostType::Equipment;
    EXPECT_EQ(runEngine(), fw::ProcessOutcome::Completed);
    fiscal.clear();
    globals().POSTTYPE = PostType::GeneralLedger;
    EXPECT_EQ(runEngine(), fw::ProcessOutcome::Completed);

    EXPECT_EQ(labels, (std::vector<std::string>{"MAR27", ""}));
}

} // namespace
} // namespace corlane::cormisc::testing
