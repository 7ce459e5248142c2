// The statement windows on the offscreen platform: the tree with its figures and members, the
// period handed over and left behind, an export through the confirmation, the unassigned
// accounts and the over/under billing estimate, each saving a picture.

#include "cormisc/overview/statements/windows/StatementWindows.h"

#include "cordata/tables/JCHEADER.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "support/XlsxFormulas.h"
#include "tests/cormisc/overview/statements/StatementCompany.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using statementtest::LineRow;
using statementtest::StatementCompany;

// The text is trimmed, so an indent in front of an account or line does not matter to the
// comparison. A table, row or column that does not exist gives an empty string, the same as a
// blank cell, so only an expected text that is not empty proves that the cell is there.
std::string cellText(fw::WindowBase& window, const char* equate, int row, int column)
{
    auto* list = window.control<QTableWidget>(equate);
    QTableWidgetItem* item = list == nullptr ? nullptr : list->item(row, column);
    return item == nullptr ? std::string() : item->text().trimmed().toStdString();
}

// A label that does not exist reads "(none)" and a blank one reads as an empty string, so a failed
// comparison tells the two apart.
std::string labelText(fw::WindowBase& window, const char* equate)
{
    auto* label = window.control<QLabel>(equate);
    return label == nullptr ? "(none)" : label->text().trimmed().toStdString();
}

// A test first installs a script for the windows it expects and then calls the tree by name; the
// script works the window while that call is under way. A press that opens a second window runs
// that window's script inside the first one, so the line after the press already sees its outcome.
// Whatever a window leaves in the globals or on disk is checked after the call has returned. The
// scripts end with the button that closes their window.
class StatementWindowTest : public ::testing::Test {
protected:
    StatementWindowTest()
    {
        registerStatementProcedures(registry);
        // The period number doubles as the day of January 2025, which is why the periods stop at a
        // number that is still a valid day. Period 27 therefore carries the date 01/27/25 that the
        // first heading is expected to show, and period 30 exists without a balance.
        for (int period = 13; period <= 30; ++period)
            rows.addPeriod(period, "P" + std::to_string(period), makeDate(1, period, 2025));
        rows.addAccount("1000", "Cash");
        rows.addAccount("2000", "Payables");
        rows.addAccount("4000", "Contract income");
        rows.addAccount("5000", "Materials");
        // This account gets neither a balance nor a place on a line, which makes it the one
        // account the unassigned list has to show.
        rows.addAccount("9000", "Suspense");
        // The second amount is the one the tests look for in the tree: account 1000 shows as
        // -1,500.00, not as 100.00. All four balances belong to period 27, so another period has
        // nothing to show.
        rows.addBalance("1000", "100.00", "-1500.00", 27);
        rows.addBalance("2000", "-20.00", "-1500.00", 27);
        rows.addBalance("4000", "-900.00", "-5000.00", 27);
        rows.addBalance("5000", "300.00", "2000.00", 27);
        rows.addLine({.id = 1, .type = "H", .description = "Balance Sheet [Date]", .headingType = "C"});
        rows.addLine({.id = 2, .type = "S", .description = "Cash", .creditDebit = "D"});
        rows.addAccountMember(2, "1000");
        rows.addLine({.id = 3, .type = "S", .description = "Payables", .creditDebit = "C"});
        rows.addAccountMember(3, "2000");
        rows.addLine({.id = 4, .type = "H", .description = "Income [Heading]", .statementStart = 1, .headingType = "C"});
        rows.addLine({.id = 5, .type = "M", .description = "Revenue", .creditDebit = "C"});
        rows.addAccountMember(5, "4000");
        rows.addLine({.id = 6, .type = "M", .description = "Costs", .creditDebit = "D"});
        rows.addAccountMember(6, "5000");
        rows.addLine({.id = 7, .type = "T", .description = "Net income", .creditDebit = "C"});
        rows.addLineMember(7, 5);
        rows.addLineMember(7, 6);
        // The same global carries the period into the tree and back out: the window takes 27 from
        // it, clears it while open, and leaves the chosen period there when it closes.
        program.globals().DECIMALVARIABLE = Decimal(27);
        // The export writes its workbook under this path, so the export tests look for
        // DEMFinancial.xlsx in the company's data folder.
        program.globals().GLO_TEMPPATH = program.company.folders().data.string();
    }

    // The scripts must be installed before this is called, because the window is opened and worked
    // within the call.
    void run() { registry.call(OVFinancialStatementTreeName, program.session(), program.environment); }

    // Members are built in the order they are declared, and rows takes program.company, so program
    // has to stay first.
    testing::WindowTestProgram program{data::allTables()};
    StatementCompany rows{program.company, {}};
    fw::ProcedureRegistry registry;
};

// The steps depend on their order: the figures of period 27 are read before the period is changed,
// and the period picked last is the one that must be in DECIMALVARIABLE after OK.
TEST_F(StatementWindowTest, TheTreeShowsTheHandedPeriodTurnsCreditLinesAndLeavesTheChosenPeriod)
{
    program.script.on(OVFinancialStatementTreeName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(),
                  "Financial Statement Overview for Fiscal Period (27) Period 27");
        EXPECT_EQ(program.globals().DECIMALVARIABLE.value(), Decimal(0)) << "cleared while the window is open";
        EXPECT_EQ(cellText(window, "?LINEITEMBROWSE", 0, 1), "Balance Sheet  01/27/25");
        EXPECT_EQ(cellText(window, "?LINEITEMBROWSE", 1, 1), "Cash");
        EXPECT_EQ(cellText(window, "?LINEITEMBROWSE", 1, 3), "-1,500.00") << "a debit line as it is";
        EXPECT_EQ(cellText(window, "?LINEITEMBROWSE", 2, 3), "1,500.00") << "a credit line turned";
        EXPECT_EQ(cellText(window, "?LINEITEMBROWSE", 6, 1), "Net income");
        EXPECT_EQ(cellText(window, "?LINEITEMBROWSE", 6, 3), "3,000.00");
        window.select("?LINEITEMBROWSE");
        // The member list takes its column title from the current line. Row 0 is a heading of type
        // C without members, so the title names the kind of heading instead of a member line.
        window.control<QTableWidget>("?LINEITEMBROWSE")->setCurrentCell(0, 1);
        EXPECT_EQ(window.control<QTableWidget>("?DETAILBROWSE")->horizontalHeaderItem(0)->text().toStdString(),
                  "Centered Heading");
        window.press("?EXPANDALL");
        // Expanding puts account rows between the lines and so moves the row numbers. Row 6 was
        // Net income above; now the member list is expected to name Revenue for it.
        window.control<QTableWidget>("?LINEITEMBROWSE")->setCurrentCell(6, 1);
        EXPECT_EQ(window.control<QTableWidget>("?DETAILBROWSE")->horizontalHeaderItem(0)->text().toStdString(),
                  "Master Account Line: Revenue");
        EXPECT_EQ(cellText(window, "?DETAILBROWSE", 0, 0), "4000 Contract income");
        testing::keepScreenshot(window.window(), "OVFinancialStatementTree");
        auto* periods = window.control<QComboBox>("?GLF:DESCRIPTION");
        // findText gives -1 for a text that is not in the list, and that index would clear the
        // choice. The check for period 30 after the run would then fail, so a changed label does
        // not pass unnoticed.
        periods->setCurrentIndex(periods->findText(QStringLiteral("Period 30 (30)")));
        EXPECT_EQ(cellText(window, "?LINEITEMBROWSE", 1, 3), "") << "period 30 has no balances";
        window.press("?OKBUTTON");
    });
    run();
    EXPECT_EQ(program.globals().DECIMALVARIABLE.value(), Decimal(30));
}

// With the accounts hidden the tree has the seven lines alone, and Revenue is row 4. Opening its
// member adds one row directly below it, so the count becomes 8 and the account becomes the
// current row 5.
TEST_F(StatementWindowTest, AMemberDoubleClickedInTheMemberListOpensItsLineAndIsHighlighted)
{
    program.script.on(OVFinancialStatementTreeName, [&](fw::WindowBase& window) {
        auto* tree = window.control<QTableWidget>("?LINEITEMBROWSE");
        window.press("?CONTRACTALL");
        EXPECT_EQ(tree->rowCount(), 7) << "the master lines' accounts hidden";
        tree->setCurrentCell(4, 1);
        EXPECT_EQ(cellText(window, "?DETAILBROWSE", 0, 0), "4000 Contract income");
        auto* members = window.control<QTableWidget>("?DETAILBROWSE");
        // The signal is emitted directly, so the test needs no mouse position inside the offscreen
        // list; the arguments are the row and column of the first member.
        emit members->cellDoubleClicked(0, 0);
        EXPECT_EQ(tree->rowCount(), 8);
        EXPECT_EQ(tree->currentRow(), 5);
        EXPECT_EQ(cellText(window, "?LINEITEMBROWSE", 5, 1), "4000 Contract income");
        // isVisibleTo asks whether the list would show if its window did, so the answer does not
        // depend on the state of the window itself.
        EXPECT_TRUE(window.control("?GLTRANSBROWSE")->isVisibleTo(&window.window())) << "an account shows its transactions";
        window.press("?OKBUTTON");
    });
    run();
}

// Pressing Export opens the confirmation, whose script presses Proceed before the tree's script
// goes on. The checks after the press therefore see the finished export, with the bar hidden again
// but still holding its last value.
TEST_F(StatementWindowTest, TheExportConfirmedWritesTheWorkbookAndOpensIt)
{
    program.script.on(OVFinancialStatementTreeName, [&](fw::WindowBase& window) {
        auto* progress = window.control<QProgressBar>("?PERCENTCOMPLETE");
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE(progress->isHidden()) << "no export runs yet";
        window.press("?EXPORT");
        EXPECT_TRUE(progress->isHidden()) << "the bar goes once the file is written";
        EXPECT_EQ(progress->value(), 100) << "the bar was driven to the end of the workbook";
        window.press("?OKBUTTON");
    });
    program.script.on(ConfirmFinancialExportName, [&](fw::WindowBase& window) {
        testing::keepScreenshot(window.window(), "ConfirmFinancialExport");
        window.press("?PROCEED");
    });
    run();
    const std::filesystem::path file = program.company.folders().data / "DEMFinancial.xlsx";
    // One opened file with this exact path is required before the workbook is read, since the
    // checks below mean nothing without it.
    ASSERT_EQ(program.desktop.opened, std::vector<std::string>{file.string()});
    const testsupport::XlsxBook book = testsupport::xlsxBook(file);
    const testsupport::XlsxSumEvaluator evaluate(book);
    // The sum is worked out from the workbook's cells and compared within half a cent, so a
    // rounding difference in floating point does not fail the test.
    EXPECT_NEAR(evaluate.value("Income Statement", "E8"), 3000.0, 0.005) << "Net income as the tree shows it";
}

// Cancel closes the confirmation only, so the tree still needs its own OK. Both effects of an
// export are ruled out, the opened document and the file on disk.
TEST_F(StatementWindowTest, TheExportCancelledWritesNothing)
{
    program.script.on(OVFinancialStatementTreeName, [&](fw::WindowBase& window) { window.press("?EXPORT"); window.press("?OKBUTTON"); });
    program.script.on(ConfirmFinancialExportName, [&](fw::WindowBase& window) { window.press("?CANCEL"); });
    run();
    EXPECT_TRUE(program.desktop.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(program.company.folders().data / "DEMFinancial.xlsx"));
}

// The fixture puts accounts 1000, 2000, 4000 and 5000 on lines and leaves out 9000, so 9000 has to
// be the first row.
TEST_F(StatementWindowTest, TheUnassignedAccountsAreListedForTheStatementShown)
{
    program.script.on(OVFinancialStatementTreeName, [&](fw::WindowBase& window) {
        window.press("?UNASSIGNEDACCOUNTS");
        window.press("?OKBUTTON");
    });
    program.script.on(OVViewUnassignedAccountsName, [&](fw::WindowBase& window) {
        EXPECT_EQ(cellText(window, "?ACCOUNTLIST", 0, 0), "9000");
        EXPECT_EQ(cellText(window, "?ACCOUNTLIST", 0, 2), "Active");
        testing::keepScreenshot(window.window(), "OVViewUnassignedAccounts");
        window.press("?CLOSE");
    });
    run();
}

TEST_F(StatementWindowTest, AllAccountsAssignedShowsTheMessageInstead)
{
    // One more master line takes in account 9000, the last one without a line, before the tree is
    // opened.
    rows.addLine({.id = 8, .type = "M", .description = "Suspense", .creditDebit = "D"});
    rows.addAccountMember(8, "9000");
    program.messages().expect("All GL Accounts have been assigned to the financial statement", 1);
    program.script.on(OVFinancialStatementTreeName, [&](fw::WindowBase& window) {
        window.press("?UNASSIGNEDACCOUNTS");
        window.press("?OKBUTTON");
    });
    run();
    // No script waits for the account list here. That nothing remains of the expected messages
    // proves that the message did appear.
    EXPECT_EQ(program.messages().remaining(), 0u);
}

// The window shows the profit with the ledger's sign, -3,000.00, but reckons with it turned. The
// job's computed overbilling of 10,000.00 lowers it: 3,000.00 - 10,000.00 = -7,000.00. Figures
// entered by hand then take the place of the computed ones in the new profit.
TEST_F(StatementWindowTest, OverUnderStartsFromTheStatementsProfitTurned)
{
    data::JCHEADER::Record job{};
    job.JobID = "J-1";
    job.CurrentContract = Decimal::parse("100000.00").value();
    job.Billed = Decimal::parse("10000.00").value();
    statementtest::insertStatementRow<data::JCHEADER>(program.session(), job);
    program.script.on(OVFinancialStatementTreeName, [&](fw::WindowBase& window) {
        window.press("?OVERUNDER");
        window.press("?OKBUTTON");
    });
    program.script.on(OVOverUnderName, [&](fw::WindowBase& window) {
        EXPECT_EQ(labelText(window, "?MOD:YTDPROFIT"), "-3,000.00") << "the statement's ledger-signed profit";
        EXPECT_EQ(labelText(window, "?CURRENTOVERBILLINGS"), "10,000.00");
        EXPECT_EQ(labelText(window, "?NEWNETPROFIT"), "-7,000.00");
        auto* under = window.control<QLineEdit>("?ENTEREDUNDERBILLINGS");
        under->setText(QStringLiteral("1,000.00"));
        // setText does not raise editingFinished by itself, so the test emits it for the window to
        // take over the entered amount. The same holds for the overbillings below.
        emit under->editingFinished();
        auto* over = window.control<QLineEdit>("?ENTEREDOVERBILLINGS");
        over->setText(QStringLiteral("3,000.00"));
        emit over->editingFinished();
        // Underbillings less overbillings, 1,000.00 - 3,000.00 = -2,000.00. Added to the turned
        // profit of 3,000.00 this gives the new net profit of 1,000.00.
        EXPECT_EQ(labelText(window, "?ENTEREDDIFFERENCE"), "-2,000.00");
        EXPECT_EQ(labelText(window, "?NEWNETPROFIT"), "1,000.00");
        EXPECT_EQ(labelText(window, "?CURRENTOVERBILLINGS"), "10,000.00") << "the computed column stays";
        testing::keepScreenshot(window.window(), "OVOverUnder");
        window.press("?CLOSE");
    });
    run();
}

TEST_F(StatementWindowTest, TheFlatStatementListsTheSheetsAndOpensTheTree)
{
    // The period handed over by the constructor is cleared, so the figures of period 27 expected
    // below have to come from CURRENTFISCALPERIOD.
    program.globals().CURRENTFISCALPERIOD = 27;
    program.globals().DECIMALVARIABLE = Decimal(0);
    bool treeOpened = false;
    program.script.on(OVFinancialStatementTreeName, [&](fw::WindowBase& window) {
        treeOpened = true;
        window.press("?OKBUTTON");
    });
    program.script.on(OVFinancialStatementName, [&](fw::WindowBase& window) {
        EXPECT_EQ(cellText(window, "?LIST1", 1, 1), "Cash");
        EXPECT_EQ(cellText(window, "?LIST1", 1, 2), "-1,500.00");
        EXPECT_EQ(cellText(window, "?LIST1", 2, 2), "1,500.00") << "a credit line's balance turned";
        EXPECT_EQ(cellText(window, "?LIST2", 3, 1), "Net income");
        EXPECT_EQ(cellText(window, "?LIST2", 3, 3), "3,000.00");
        EXPECT_EQ(labelText(window, "?YTDPROFIT"), "3,000.00") << "the profit of this statement and period";
        testing::keepScreenshot(window.window(), "OVFinancialStatement");
        window.press("?BUTTON9");
        window.press("?CLOSE");
    });
    registry.call(OVFinancialStatementName, program.session(), program.environment);
    // The tree's script runs only if the button opens the tree. Without this flag the test would
    // pass even if the button did nothing.
    EXPECT_TRUE(treeOpened);
}

TEST_F(StatementWindowTest, ThePickerListsNoStatementForSeveralCompanies)
{
    // A registry of its own holds just the pick procedures, so the name is looked up there and not
    // among the procedures the fixture registered.
    fw::ProcedureRegistry picks;
    registerOverviewStatementPickStandIn(picks);
    rows.addStatement(1, "Standard Financial Statement");
    // The trailing 1 marks a statement for several companies, which the list has to leave out
    // while keeping the statements before and after it.
    rows.addStatement(2, "Consolidated Companies", 1);
    rows.addStatement(3, "Bank Format");
    program.script.on(PickStatementName, [&](fw::WindowBase& window) {
        auto* list = window.control<QAbstractItemView>("?Browse:1");
        ASSERT_NE(list, nullptr);
        std::vector<std::string> shown;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown.push_back(list->model()->data(list->model()->index(row, 1)).toString().trimmed().toStdString());
        EXPECT_EQ(shown, (std::vector<std::string>{"Standard Financial Statement", "Bank Format"}));
        window.press("?Close");
    });
    program.session().thread().GLOBALREQUEST = 4;
    picks.call(PickStatementName, program.session(), program.environment);
}

} // namespace
} // namespace corlane::cormisc
