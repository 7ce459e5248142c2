// The capitalization window and the progress windows of its processes on the offscreen
// platform: pictures of both, the checks before a run, the order of the processes of a group,
// the capitals mode, the choices kept for the next opening and the close guard's counter.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/utilities/capitalization/CapitalizationTables.h"
#include "cormisc/utilities/capitalization/windows/CapitalizationProcessWindow.h"
#include "cormisc/utilities/capitalization/windows/CapitalizeProcess.h"
#include "framework/WindowBase.h"

#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Drives the capitalization windows with a script: a handler registered under a window's name runs
// when that window opens, and presses its buttons or looks at its controls. The answers to message
// boxes are queued beforehand in the order they will be asked, so both script and answers must be
// ready before CapitalizeProcess is called. This program supplies the company's tables with one
// account, one financial line and one job. The tests then compare the stored texts, the close
// counter and the messages shown.
class CapitalizationWindowProgram : public WindowTestProgram {
public:
    CapitalizationWindowProgram() : WindowTestProgram(data::allTables())
    {
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                // A group may touch several tables, so all of the company's tables are opened,
                // including those that stay empty.
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = "1000";
        // The account and the financial line are in capitals, so proper case changes them; the job
        // below is in mixed case, so the capitals mode changes it.
        accounts.rec().Description = "CASH IN BANK";
        EXPECT_EQ(accounts.insert(), 0);
        data::Table<data::GLGROUP>& lines = session().access<data::GLGROUP>();
        lines.clear();
        lines.rec().GroupID = 1;
        lines.rec().Description = "CURRENT ASSETS";
        EXPECT_EQ(lines.insert(), 0);
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().RecordID = 1;
        jobs.rec().JobID = "100";
        jobs.rec().JobName = "Main Street Bridge";
        EXPECT_EQ(jobs.insert(), 0);
    }

    // Reads the account again by its key and copies the text into a string of its own, so the
    // answer does not depend on the record buffer.
    std::string accountDescription()
    {
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        accounts.rec().AccountNumber = "1000";
        EXPECT_EQ(accounts.fetch(data::GLMASTER::KeyAccount), 0);
        return std::string(accounts.rec().Description.clip());
    }
    std::string jobName()
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.rec().RecordID = 1;
        EXPECT_EQ(jobs.fetch(data::JCHEADER::KeyRecordID), 0);
        return std::string(jobs.rec().JobName.clip());
    }
};

constexpr const char* CapitalizationQuestion = "Are you sure you want to proceed |with this capitalization process?";

// Three presses of Proceed follow three paths: nothing ticked, question answered No, question
// answered Yes. Only the last opens process windows, which run inside the driver's handler while
// its own window is still open.
TEST(CapitalizationWindows, TheDriverChecksItsChoicesThenRunsTheGLProcessesInTheirOrder)
{
    CapitalizationWindowProgram program;
    std::vector<std::string> opened;
    // name is captured by value, because the handlers run long after this loop's variable is gone.
    for (const char* name : {"CapitalizeFinancials", "CapitalizeAccounts"})
        program.script.on(name, [&, name](fw::WindowBase& window) {
            opened.push_back(name);
            EXPECT_EQ(window.window().windowTitle(), "Processing Records");
            // Seen as 1 in both windows, not 2 in the second: the first process has lowered the
            // counter again before the next one starts.
            EXPECT_EQ(program.globals().WE_CantCloseNow, 1);
            if (opened.size() == 1)
                keepScreenshot(window.window(), "CapitalizeFinancials");
        });
    program.script.on("CapitalizeProcess", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Capitalization");
        EXPECT_TRUE(window.control<QRadioButton>("?CAPPROCESS:Radio1")->isChecked());
        window.press("?PROCEED"); // nothing ticked
        // This one box leads to two processes, the financials and then the accounts.
        window.control<QCheckBox>("?CAPGLMASTER")->setChecked(true);
        keepScreenshot(window.window(), "CapitalizeProcess");
        window.press("?PROCEED"); // answered No
        // Read between the two presses, to show that a No leaves the data as it was.
        EXPECT_EQ(program.accountDescription(), "CASH IN BANK");
        window.press("?PROCEED"); // answered Yes
        // A finished run leaves the driver open; it takes the Close button to end it.
        EXPECT_FALSE(window.closing());
        window.press("?CLOSE");
    });
    // One message for the first press, one for the second, and two for the third: the question and
    // the end message.
    program.messages()
        .expect("Please select at least one data file to process.", "OK")
        .expect(CapitalizationQuestion, "No")
        .expect(CapitalizationQuestion, "Yes")
        .expect("All fields have been modified.", "OK");
    CapitalizeProcess(program.session(), program.environment);
    EXPECT_EQ(opened, (std::vector<std::string>{"CapitalizeFinancials", "CapitalizeAccounts"}));
    EXPECT_EQ(program.accountDescription(), "Cash In Bank");
    EXPECT_EQ(program.globals().WE_CantCloseNow, 0);
    // Each process keeps its window's place under its own name; the driver keeps none.
    fw::WindowPlacement placement;
    EXPECT_TRUE(program.settings.fetchPlacement("CapitalizeFinancials", placement));
    EXPECT_TRUE(program.settings.fetchPlacement("CapitalizeAccounts", placement));
    // The driver's window was open in the same run, so a stored place for it would be found here.
    EXPECT_FALSE(program.settings.fetchPlacement("CapitalizeProcess", placement));
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.messages().shown().front().caption, "No Files Selected");
    EXPECT_EQ(program.messages().shown()[1].caption, "Confirm Proceed with Process");

    // The window reopens as it was left.
    program.script.on("CapitalizeProcess", [](fw::WindowBase& window) {
        // Nothing sets the box between the two openings, so the tick must come from the first one.
        // The second box, which was not ticked, shows that the choices are kept one by one.
        EXPECT_TRUE(window.control<QCheckBox>("?CAPGLMASTER")->isChecked());
        EXPECT_FALSE(window.control<QCheckBox>("?CAPPREMP")->isChecked());
        window.press("?CLOSE");
    });
    CapitalizeProcess(program.session(), program.environment);
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST(CapitalizationWindows, TheCapitalsModeConvertsTheTickedGroupWithoutProcessWindows)
{
    CapitalizationWindowProgram program;
    // 1 selects the second radio button, the capitals mode. The choices are set in the globals
    // before the window opens, and the window shows them.
    program.globals().CAPPROCESS = 1;
    program.globals().CAPJCHEADER = 1;
    program.script.on("CapitalizeProcess", [](fw::WindowBase& window) {
        EXPECT_TRUE(window.control<QRadioButton>("?CAPPROCESS:Radio2")->isChecked());
        window.press("?PROCEED");
        window.press("?CLOSE");
    });
    program.messages().expect(CapitalizationQuestion, "Yes").expect("All fields have been modified.", "OK");
    CapitalizeProcess(program.session(), program.environment);
    // The name comes back wholly in capitals, where proper case would have left "Main Street
    // Bridge" as it is.
    EXPECT_EQ(program.jobName(), "MAIN STREET BRIDGE");
    // The account's group is not ticked, so its text must not move.
    EXPECT_EQ(program.accountDescription(), "CASH IN BANK");
    EXPECT_EQ(program.script.remaining(), 0u);
}

// Runs the capitalization with `fault` armed: the question, the message `told` of the failure,
// then the end message `end`; answers the fault, disarmed.
data::Fault runFailingCapitalization(CapitalizationWindowProgram& program, const char* faultText, const char* told,
                                     const char* end)
{
    data::Fault fault;
    std::string why;
    // EXPECT rather than ASSERT, since GoogleTest's fatal checks can only be used in functions
    // that return nothing.
    EXPECT_TRUE(data::parseFault(faultText, fault, why)) << why;
    // Armed only now, after the program has inserted its rows, and disarmed before the callers
    // read the tables.
    data::armFault(fault);
    program.script.on("CapitalizeProcess", [](fw::WindowBase& window) {
        window.press("?PROCEED");
        window.press("?CLOSE");
    });
    program.messages().expect(CapitalizationQuestion, "Yes").expect(told, "OK").expect(end, "OK");
    CapitalizeProcess(program.session(), program.environment);
    data::disarmFault();
    // Handed back so that a caller can arm the same fault again without parsing it twice.
    return fault;
}

// A group of the capitals mode that fails is told at the end with the records it had reached
// and the records of its tables.
TEST(CapitalizationWindows, AFailedCapitalsGroupIsToldWithTheRecordsItReached)
{
    CapitalizationWindowProgram program;
    program.globals().CAPPROCESS = 1;
    program.globals().CAPJCHEADER = 1;
    // The job is the only row in the group's tables, and its first write fails: 0 of 1.
    runFailingCapitalization(program, "update:JCHEADER", " Saving JCHeader|", "Job Records: failed after 0 of 1 records.");
    EXPECT_EQ(program.jobName(), "Main Street Bridge");
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(CapitalizationWindows, AFailedProcessAnswersCancelledLowersTheCounterAndIsToldAtTheEnd)
{
    CapitalizationWindowProgram program;
    // The mode is left alone, so the ticked group runs its processes in proper case. The
    // financials come first and are not hit by the fault, which is aimed at the accounts.
    program.globals().CAPGLMASTER = 1;
    const data::Fault fault = runFailingCapitalization(program, "update:GLMASTER", "Process:View",
                                                       "CapitalizeAccounts: failed after 0 of 1 records.");
    EXPECT_EQ(program.accountDescription(), "CASH IN BANK");
    EXPECT_EQ(program.globals().WE_CantCloseNow, 0);
    EXPECT_EQ(program.messages().shown().back().caption, "Process Not Complete");

    data::armFault(fault);
    program.messages().expect("Process:View", "OK");
    // Called without the driver, so there is neither a question nor an end message, only the
    // failure itself. This shows the tally and the response that the process leaves behind.
    const CapitalizationTally tally =
        runCapitalizationProcess(program.session(), program.environment, *findCapitalizationProcess("CapitalizeAccounts"));
    data::disarmFault();
    EXPECT_EQ(tally.outcome, CapitalizationTally::Outcome::Failed);
    // The response knows only completed or cancelled here; that the process failed is told by the
    // tally's outcome.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(program.globals().WE_CantCloseNow, 0);
}

// A run that keeps a picture of its window once two of its records are done.
class CapitalizationRunWithPicture : public CapitalizationRun {
public:
    using CapitalizationRun::CapitalizationRun;
    fw::StepResult step() override
    {
        // Looks at the count before the next step, so the picture shows two records done and the
        // rest still to come. Without a window the run goes on as usual.
        if (done() == 2 && window != nullptr)
            keepScreenshot(*window, "CapitalizeAccountsRunning");
        return CapitalizationRun::step();
    }
    // Not owned. The window is built from the run, so this can only be set once both exist.
    QWidget* window = nullptr;
};

TEST(CapitalizationWindows, TheProgressWindowIsPicturedMidRunAndTreatsEveryAccount)
{
    CapitalizationWindowProgram program;
    data::Table<data::GLMASTER>& accounts = program.session().access<data::GLMASTER>();
    // With the account from the constructor this makes four, enough for a count of two to lie in
    // the middle of the run.
    for (const char* number : {"2000", "3000", "4000"}) {
        accounts.clear();
        accounts.rec().AccountNumber = number;
        accounts.rec().Description = "RETAINED EARNINGS";
        ASSERT_EQ(accounts.insert(), 0);
    }
    const CapitalizationProcess& process = *findCapitalizationProcess("CapitalizeAccounts");
    CapitalizationRunWithPicture run(program.session(), program.errors, process);
    // The picture needs a count of exactly 2, so the run goes on in transactions of a single
    // record.
    run.setRecordsPerTransaction(1);
    CapitalizationProcessWindow window(program.session(), program.environment, process, run);
    // Must be set before run(), or the steps would pass without a picture.
    run.window = &window.window();
    EXPECT_EQ(window.run(), data::RequestCompleted);
    // All four descriptions were in capitals, so each one had to be written.
    EXPECT_EQ(run.written(), 4);
    EXPECT_EQ(program.accountDescription(), "Cash In Bank");
}

} // namespace
} // namespace corlane::cormisc::testing
