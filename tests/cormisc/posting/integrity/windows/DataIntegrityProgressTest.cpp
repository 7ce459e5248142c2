// The window "Data Integrity Test" (DataIntegrityProgress): it runs the test on its own as it
// opens, shows its lines and percentage while it runs, closes when it returns, and shows what it
// found instead of leaving it for the next posting's run log. Also the library's wiring of the
// test into the posting engine.

#include "cormisc/posting/integrity/DataIntegrityCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "areas/LinkedLibraries.h"
#include "cormisc/CormiscInit.h"
#include "cormisc/posting/integrity/windows/DataIntegrityProgress.h"
#include "cormisc/posting/integrity/windows/IntegrityProcedures.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing::integrity_tests {
namespace {

// What a program gives a window, over the integrity company.
class IntegrityWindowProgram {
public:
    IntegrityWindowProgram() { environment.setScript(&script); }

    IntegrityCompany company;
    fw::ErrorClass errors{company.messages()};
    fw::INIClass settings{company.posting.company.folders().furniture / "cormisc.INI"};
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    fw::RunRegistry runs;
    fw::WindowScript script;
    fw::WindowEnvironment environment{errors, settings, dialogs, desktop, runs};
};

const char* const dit07 = "Error: DIT07 - Missing APInv Records. Can't locate APInv record where GLT:APInvoiceID=12";

TEST(DataIntegrityProgressTest, RunsTheTestAsItOpensShowsItsFindingsAndLeavesNoneForTheNextPosting)
{
    IntegrityWindowProgram program;
    IntegrityCompany& company = program.company;
    company.addConsistentData();
    company.addJournalLine(1004, [](data::GLTRANS::Record& line) { line.APInvoiceID = 12; });
    company.damageKey(data::GLTRANS::def(), data::GLTRANS::KeyRecordID,
                      "INSERT INTO GLTRANS(RecordID) VALUES (3001), (3002)");
    company.module().DITTestFlags = 0; // as before the first posting of the program's life

    program.script.on("DataIntegrityProgress", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Data Integrity Test");
        EXPECT_TRUE(window.window().findChildren<QPushButton*>().isEmpty());
        EXPECT_NE(window.control<QProgressBar>("?PERCENTCOMPLETE"), nullptr);
    });
    // While the keys are built the window shows how far the test got.
    bool pictured = false;
    company.trace.onWrite = [&] {
        fw::WindowBase* window = program.environment.topWindow(company.session());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->control<QLabel>("?POSTINGMESSAGE1")->text(), "DATA  INTEGRITY  TEST");
        EXPECT_EQ(window->control<QLabel>("?POSTINGMESSAGE2")->text(), "Detected sorting issue on file: GLTrans");
        EXPECT_EQ(window->control<QLabel>("?POSTINGMESSAGE3")->text(), "\"Building keys\" on GLTrans . . . COMPLETED.");
        EXPECT_EQ(window->control<QProgressBar>("?PERCENTCOMPLETE")->value(), 100);
        keepScreenshot(window->window(), "DataIntegrityProgress");
        pictured = true;
    };
    company.messages().expect(std::string("The Data Integrity Test found the following problems:||") + dit07, "OK");

    EXPECT_EQ(DataIntegrityProgress(company.session(), program.environment, company.module(), company.trace, 0),
              data::RequestCompleted);

    EXPECT_TRUE(pictured);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(company.messages().remaining(), 0u);
    EXPECT_EQ(company.messages().shown().back().caption, "Data Integrity Test");
    // All three groups were tested, and the findings are gone once the user has seen them.
    EXPECT_EQ(company.module().DITTestFlags, AllDataIntegrityGroups);
    EXPECT_EQ(company.module().DITPassMask, 6u);
    EXPECT_EQ(company.module().DITque.records(), 0u);
    EXPECT_TRUE(company.module().DITque.buffer.text.empty());
    EXPECT_EQ(company.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_FALSE(program.runs.active());
    EXPECT_EQ(company.shown.size(), 0u); // the window, not the test's recorder, showed the lines
    ASSERT_TRUE(company.module().redisplay);
    company.module().redisplay();
    EXPECT_EQ(company.shown.size(), 1u); // and the recorder is back in place afterwards
}

TEST(DataIntegrityProgressTest, IsReachedByItsExportedNameAndTheEngineGetsTheSameTest)
{
    IntegrityWindowProgram program;
    IntegrityCompany& company = program.company;
    company.addConsistentData();
    company.addJournalLine(1004, [](data::GLTRANS::Record& line) { line.APInvoiceID = 12; });
    ScriptedMessagePort libraryMessages;
    areas::LinkedLibraries libraries;
    CormiscLibrary library(libraryMessages, libraries, company.posting.company.folders().furniture / "library.INI",
                           LibraryLoad{{}, &company.trace});
    fw::ProcedureRegistry registry;
    registerIntegrityProcedures(registry, library.postingModule(), library.trace());

    // The posting engine's test queues the finding for the run log.
    const DataIntegrityTest test = dataIntegrityTestOf(library.trace());
    ASSERT_TRUE(test);
    PostingRun run(company.session(), library.postingModule());
    library.postingModule().DITTestFlags = AllDataIntegrityGroups;
    test(run);
    ASSERT_EQ(library.postingModule().DITque.records(), 1u);
    EXPECT_EQ(std::string(library.postingModule().DITque.entries().front().text.clip()), dit07);

    // The stand-alone run shows it instead.
    program.script.on("DataIntegrityProgress", [](fw::WindowBase&) {});
    company.messages().expect(dit07, "OK");
    EXPECT_TRUE(registry.call("DATAINTEGRITYPROGRESS", company.session(), program.environment));
    EXPECT_EQ(company.messages().remaining(), 0u);
    EXPECT_EQ(library.postingModule().DITque.records(), 0u);
    EXPECT_EQ(company.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

TEST(DataIntegrityProgressTest, WithoutFindingsTheWindowJustCloses)
{
    IntegrityWindowProgram program;
    IntegrityCompany& company = program.company;
    company.addConsistentData();
    program.script.on("DataIntegrityProgress", [](fw::WindowBase&) {});

    EXPECT_EQ(DataIntegrityProgress(company.session(), program.environment, company.module(), company.trace, 0),
              data::RequestCompleted);

    EXPECT_TRUE(company.messages().shown().empty());
    EXPECT_EQ(company.module().DITPassMask, AllDataIntegrityGroups);
}

// Notes, each time a window shows, whether the session held a transaction and the window's
// modality then.
class ShowingRecorder : public QObject {
public:
    explicit ShowingRecorder(data::Session& session) : session_(session) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            showings.emplace_back(session_.transactionActive(), static_cast<QWidget*>(watched)->windowModality());
        return false;
    }

    std::vector<std::pair<bool, Qt::WindowModality>> showings;

private:
    data::Session& session_;
};

// A window of the program that calls the test, as a menu would.
class CallingWindow : public fw::WindowBase {
public:
    explicit CallingWindow(IntegrityWindowProgram& program)
        : WindowBase(program.company.session(), program.environment, "Utilities"), program_(program)
    {
    }

protected:
    bool worksByItself() const override { return true; }
    void ready() override
    {
        IntegrityCompany& company = program_.company;
        DataIntegrityProgress(company.session(), program_.environment, company.module(), company.trace, 0);
        close(data::RequestCompleted);
    }

private:
    IntegrityWindowProgram& program_;
};

TEST(DataIntegrityProgressTest, WhileAKeyBuildHoldsItsTableNothingElseOfTheProgramCanBeUsed)
{
    IntegrityWindowProgram program;
    IntegrityCompany& company = program.company;
    company.addConsistentData();
    company.damageKey(data::GLTRANS::def(), data::GLTRANS::KeyRecordID,
                      "INSERT INTO GLTRANS(RecordID) VALUES (3001), (3002)");
    ShowingRecorder recorder(company.session());
    program.script.on("DataIntegrityProgress", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowModality(), Qt::WindowModal); // over the window that called it
        window.window().installEventFilter(&recorder);
    });

    CallingWindow caller(program);
    EXPECT_EQ(caller.run(), data::RequestCompleted);

    // Application-modal for the build, and back over its caller once the table is released.
    EXPECT_EQ(recorder.showings, (std::vector<std::pair<bool, Qt::WindowModality>>{{true, Qt::ApplicationModal},
                                                                                  {false, Qt::WindowModal}}));
    EXPECT_EQ(company.trace.lines,
              std::vector<std::string>{
                  "Data integrity test: the keys of GLTRANS (GLTrans) did not match its records and were built again"});
}

} // namespace
} // namespace corlane::cormisc::testing::integrity_tests
