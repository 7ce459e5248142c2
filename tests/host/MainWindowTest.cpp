// The suite's main window: its menus of registered procedures, how a chosen one runs, how it
// asks to quit, and a picture of it for a reviewer.

#include "host/MainWindow.h"

#include "cordata/Session.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/WindowBase.h"
#include "framework/WindowScript.h"
#include "framework/WindowScreenshot.h"
#include "HostTestProgram.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

// Reads the titles off the menu bar's actions from left to right, so a comparison with a list also
// checks the order of the menus. The ampersand that marks a menu's shortcut letter is part of the
// text: Reports comes back as "&Reports".
std::vector<std::string> menuTitles(MainWindow& window)
{
    std::vector<std::string> titles;
    for (QAction* action : window.menuBar()->actions())
        titles.push_back(action->text().toStdString());
    return titles;
}

// Looks the menu up by its exact title, ampersand included, and returns its entries from top to
// bottom. A title that no menu has gives an empty list rather than a failure, so a misspelt one
// shows up only in the comparison that follows.
std::vector<std::string> entriesOf(MainWindow& window, const std::string& title)
{
    std::vector<std::string> entries;
    // An action on the bar without a drop-down has no menu to read, so its null menu is passed
    // over before it is used.
    for (QAction* action : window.menuBar()->actions())
        if (action->text().toStdString() == title && action->menu() != nullptr)
            for (QAction* entry : action->menu()->actions())
                entries.push_back(entry->text().toStdString());
    return entries;
}

// The tests that need a procedure of their own register it before they build the window. The
// window's quit callback and the registered procedures only record that they were called, and the
// tests read these records afterwards.
class MainWindowTest : public ::testing::Test {
protected:
    // Adds a procedure that does nothing but leave its name and the session it was given in the
    // two lists, entry for entry.
    void registerProcedure(const std::string& name, const std::string& title)
    {
        // The name is captured by value because the procedure runs after this call has returned,
        // when the reference parameter may no longer have a string behind it. The fixture is
        // captured by pointer and outlives the test body that triggers the entry.
        test.program.registry().add(name, title, [this, name](data::Session& session, fw::WindowEnvironment&) {
            ran.push_back(name);
            // The address is kept, not the session's contents, so a test can tell whether the very
            // same session object was handed over.
            sessions.push_back(&session);
        });
    }

    HostTestProgram test;
    // Counted up by the callback that is handed to each window. Nothing quits in these tests, so
    // the count is all that a request leaves behind.
    int quitRequests = 0;
    std::vector<std::string> ran;
    std::vector<const data::Session*> sessions;
};

// Two of the registered names carry a family's prefix and one has none, so both ways of finding a
// menu are covered. The lists are compared whole and in order: a procedure added to the library
// under one of these menus has to be added here too.
TEST_F(MainWindowTest, OffersTheRegisteredProceduresOneMenuPerFamilyAndAboutUnderHelp)
{
    registerProcedure("OVTrialOverview", "Trial Overview");
    registerProcedure("PRINTACH", "ACH Listing");
    registerProcedure("FieldTour", "Field Tour");
    MainWindow window(test.program, [this] { ++quitRequests; });

    // The library's own limit list editor stands under Update Forms, its notes lists under Lists,
    // its recalculations under Recalculation, the stored posting report of a journal under Viewers,
    // its exports under Export.
    EXPECT_EQ(menuTitles(window), (std::vector<std::string>{"&File", "&Reports", "&Overviews", "&Update Forms",
                                                            "&Lists", "&Viewers", "&Editors", "&Wizard Steps", "&Posting", "Rec&alculation",
                                                            "&Capitalization", "&Import", "E&xport", "&Backup",
                                                            "Repair&s", "O&ther", "&Help"}));
    // The inventory ticket repair, the serial number fix and the payroll transactions' repair stand
    // under Repairs.
    EXPECT_EQ(entriesOf(window, "Repair&s"),
              (std::vector<std::string>{"Serial Number Fix Program", "Repair Inventory Files",
                                        "Fix Payroll Transactions that Failed to Create an ACH Entry"}));
    EXPECT_EQ(entriesOf(window, "&Import"), (std::vector<std::string>{"Import Data", "IIF Import"}));
    // The capitalization window and its nine processes.
    EXPECT_EQ(entriesOf(window, "&Capitalization").size(), 10u);
    // Reports in name order, the library's own payables and receivables posting reports among them.
    EXPECT_EQ(entriesOf(window, "&Reports"),
              (std::vector<std::string>{"ACH Listing", "Direct Deposit ACH Summary", "PRINTAPAGINGSERVER", "PRINTAPAGINGSTANDARD",
                                        "A/P Check Posting Reports",
                                        "General Ledger Summary of Payables Check Posting",
                                        "Accounts Payable Check Register", "General Ledger Summary of Payables Posting",
                                        "A/P Posting Reports", "PRINTAPOPENASOF", "Payables Detailed Posting Report",
                                        "Payables Detailed Posting Report (compact)", "PRINTARAGING",
                                        "General Ledger Summary of Receivables Posting", "A/R Invoice Posting Reports",
                                        "Receivables Trade Invoice Posted Journal", "PRINTAROPENASOF",
                                        "A/R Receipt Posting Reports", "General Ledger Summary of Receipts Posting",
                                        "Receipts Posting Detail", "PRINTARSTATEMENTSERVER", "Formatted Statement Spreadsheet",
                                        "Print Balance Back Overview", "PRINTCASHRECEIPT", "Cash Sales Posting Reports", "General Ledger Summary of Cash Sales Posting",
                                        "Cash Sales Posting Detail", "Print Envelopes", "PRINTGLDETAIL", "PRINTGLFINANCIALS", "PRINTGLSUBSIDIARY", "PRINTGLTRANS",
                                        "General Ledger Job Cost Repair List", "PRINTGLTRIALBALANCE",
                                        "PRINTJCBONDING", "Job Cost Repair List", "PRINTJCDETAILBUILD", "Cost Distribution of A/P Posting", "PRINTJOBSUMMARYSERVER", "Print Labels",
                                        "Notes Report", "Print Company Overview", "Print Financial Overview", "Print Payroll Overview", "Print Transaction Detail",
                                        "General Ledger Summary of Check Register Posting",
                                        "PRINTPURCHASEORDERSERVER", "Program Information Report", "Print Suspect Transactions"}));
    // The library's own procedures without a family stand under Other beside the one registered here.
    const std::vector<std::string> others = entriesOf(window, "O&ther");
    // Membership is enough here. The rest of the menu depends on which library procedures have no
    // family, and a full list would tie this test to them.
    EXPECT_NE(std::find(others.begin(), others.end(), "Field Tour"), others.end());
    EXPECT_EQ(entriesOf(window, "&Help"), std::vector<std::string>{"&About Corlane"});
}

// Follows one entry from the menu to the procedure behind it and checks which session the
// procedure receives.
TEST_F(MainWindowTest, AChosenProcedureRunsOnTheMainSession)
{
    registerProcedure("OVTrialOverview", "Trial Overview");
    MainWindow window(test.program, [this] { ++quitRequests; });

    // An entry's object name is the procedure's registered name, not the title the user reads, so
    // the search is for OVTrialOverview and not for "Trial Overview". A search that finds nothing
    // returns null, hence the check before the entry is used.
    auto* entry = window.findChild<QAction*>(QStringLiteral("OVTrialOverview"));
    ASSERT_NE(entry, nullptr);
    // The procedure has run by the time this returns, so the lists can be read on the next line
    // without an event loop.
    entry->trigger();

    // Comparing the whole list also shows that the procedure ran once and that no other one ran
    // with it.
    EXPECT_EQ(ran, std::vector<std::string>{"OVTrialOverview"});
    EXPECT_EQ(sessions, std::vector<const data::Session*>{&test.program.session()});
}

// The procedure's name puts it among the postings. Its run must come after one offer of a backup,
// which the script declines.
TEST_F(MainWindowTest, APostingEntryFirstOffersABackupWhileTheUserWantsTheOffer)
{
    registerProcedure("POSTINGTRIAL", "Trial Posting");
    // The program belongs to the fixture and outlives this local script, so the environment's
    // pointer to it is taken back before the test ends.
    fw::WindowScript script;
    test.program.environment().setScript(&script);
    int offered = 0;
    // Stands in for the user when the backup window opens. Pressing the skip button lets the
    // posting go on without a backup, and the count shows that the offer was made exactly once.
    script.on("PrePostBackup", [&](fw::WindowBase& window) {
        ++offered;
        window.press("?SkipBackup");
    });
    MainWindow window(test.program, [this] { ++quitRequests; });
    window.findChild<QAction*>(QStringLiteral("POSTINGTRIAL"))->trigger();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(ran, std::vector<std::string>{"POSTINGTRIAL"});
    test.program.environment().setScript(nullptr);
}

// The exception must not come out of the menu entry: if it did, it would end this test as a
// failure.
TEST_F(MainWindowTest, AProcedureThatFailsIsReportedAndTheWindowCarriesOn)
{
    // Registered directly because the fixture's own procedures only record their run and cannot
    // fail.
    test.program.registry().add("FIXJOBCOST", "Job Cost Repair",
                                [](data::Session&, fw::WindowEnvironment&) { throw std::runtime_error("the job table is locked"); });
    // The expectation is set before the entry is triggered, since the message appears during that
    // call. It names both the procedure and the exception's text, and 1 is the answer given to it.
    test.messages.expect("FIXJOBCOST stopped:|the job table is locked", 1);
    MainWindow window(test.program, [this] { ++quitRequests; });

    window.findChild<QAction*>(QStringLiteral("FIXJOBCOST"))->trigger();

    // Nothing left over means that the expected message was really shown.
    EXPECT_EQ(test.messages.remaining(), 0U);
}

// Both ways out lead to the callback, and the window leaves the decision to whoever supplied it.
TEST_F(MainWindowTest, ClosingTheWindowOrExitOnlyAsksToQuit)
{
    MainWindow window(test.program, [this] { ++quitRequests; });
    // The window has to be visible first, or the last check could not tell a refused close from a
    // window that was never open.
    window.show();

    window.close();
    window.findChild<QAction*>(QStringLiteral("Exit"))->trigger();

    // One request comes from closing the window and one from the Exit entry.
    EXPECT_EQ(quitRequests, 2);
    // A close event that was accepted would have hidden the window.
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowTest, KeepsAPictureOfTheMainWindow)
{
    MainWindow window(test.program, [this] { ++quitRequests; });
    window.show();

    // Filled in by the call below when the picture cannot be saved, and printed with the failed
    // check.
    std::string errorText;
    EXPECT_TRUE(fw::saveScreenshot(window, std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots", "main-window",
                                   errorText))
        << errorText;
    // The name passed above has no ending, and the file is looked for with .png added. The check
    // on the disk stands beside the returned result, so a success without a file is noticed.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots" / "main-window.png"));
}

} // namespace
} // namespace corlane::host
