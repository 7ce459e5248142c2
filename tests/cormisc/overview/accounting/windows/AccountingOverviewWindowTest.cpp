// The accounting overview window: its figures and their colours for the chosen period, the
// period selection that closes it when cancelled, the job tab of a company that keeps
// prior-years accounts, the adjust checks, the scan into the suspect list and back, the print
// choice menu, and a picture of each of its windows.

#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/ARLIMITS.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/windows/AccountingOverviewWindow.h"
#include "cormisc/overview/accounting/windows/BrowseTestQ.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/accounting/windows/TroubleQueueWindow.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/accounting/AccountingCompany.h"

#include <QDialog>
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace corlane::cormisc::accountingtest {
namespace {

// Drives the accounting overview and the lists it opens with scripted input in place of a user. A
// test stores ledger and subsidiary rows, queues its answers to messages, menus and windows, then
// usually calls open, which runs OVBalanceBack and lets a handler act on the window before closing
// it. Procedures that the window calls by name are found in the registry, where the fixture puts a
// period selection, the suspect list and reports that note their calls in printed. Labels and
// lists are checked while a window is up; the module, the tables and written files are checked
// after it has closed.
class AccountingOverviewWindow : public ::testing::Test {
protected:
    AccountingOverviewWindow()
    {
        rows.account("1200", "R", "Accounts Receivable");
        rows.account("2000", "P", "Accounts Payable");
        // The ledger's 1,100.00 against the one invoice of 1,000.00 leaves receivables 100.00
        // apart, the difference that the figures test expects.
        rows.balance("1200", 4, "0", "1100.00");
        rows.arInvoice(1, 2, "1000.00");
        // This user may create transactions but not adjustments, so an adjustment is refused until
        // a test raises GLCreateAdjustments in the stored row.
        rows.add<data::USERFILE>([](data::USERFILE::Record& user) {
            user.UserID = "DEM";
            user.GLCreateTransactions = 1;
            user.GLCreateAdjustments = 0;
        });
        // The period selection answers in the drill-downs' values, as the real one does.
        registry.add("OVGetFiscalPeriod", "", [this](data::Session&, fw::WindowEnvironment&) {
            // chosenPeriod is read when the window asks for the selection, not when the fixture is
            // built, so a test can still change it before opening the window. The value 0 answers
            // as a cancel.
            module().drillDown.FPTo = static_cast<std::uint16_t>(chosenPeriod);
            module().drillDown.FPSelectionCancelled = chosenPeriod == 0 ? 1 : 0;
        });
        // Runs the real suspect list on the fixture's own module, so it lists the very queue that
        // the overview's scan filled.
        registry.add(BrowseTroubleQueueName, "", [this](data::Session& session, fw::WindowEnvironment& environment) {
            BrowseTroubleQueue(session, environment, module(), registry);
        });
        // The preview flag is noted at the moment of printing, because a direct print changes it
        // only for that one run and the flag reads 1 again afterwards.
        registry.add("PrintBalBack", "", [this](data::Session& session, fw::WindowEnvironment&) {
            printed.push_back(module().APARPeriodText + " / " + module().JobPeriodText + " / preview " +
                              std::to_string(session.globals().GLO_PRINTPREVIEW));
        });
        // Previewing is on from the start, so an entry with "preview 0" shows that the menu's
        // choice switched it off.
        program.globals().GLO_PRINTPREVIEW = 1;
    }

    AccountingOverviewModule& module() { return rows.module; }

    // The handler is queued first because OVBalanceBack returns only after the window has closed.
    // It runs the action and then presses ?CLOSE, so actions need not close the window themselves.
    // Afterwards nothing may be left over: an unused handler means the window did not come up, an
    // unused message that an expected one was not shown. Each call queues its own handler, so a
    // test may open the window several times.
    void open(const std::function<void(fw::WindowBase&)>& action)
    {
        program.script.on(OVBalanceBackName, [action](fw::WindowBase& window) {
            action(window);
            window.press("?CLOSE");
        });
        OVBalanceBack(program.session(), program.environment, module(), registry);
        EXPECT_EQ(program.script.remaining(), 0u);
        EXPECT_EQ(program.messages().remaining(), 0u);
    }

    // Labels are compared without their padding. A missing control fails the test but yields an
    // empty text, so the remaining checks still run instead of crashing on a null pointer.
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        auto* label = window.control<QLabel>(equate);
        EXPECT_NE(label, nullptr) << equate;
        return label != nullptr ? label->text().trimmed().toStdString() : std::string();
    }

    // The lines of the file the send-to window wrote from the list, and that it opened.
    std::vector<std::string> sentLines(const std::string& folder, const std::string& title)
    {
        const std::filesystem::path file =
            program.company.folders().furniture / "Darnmoor" / folder / (title + ".csv");
        // The whole list is compared, so a second opened file fails as well as none.
        EXPECT_EQ(program.desktop.opened, std::vector<std::string>{file.string()});
        std::ifstream sent(file);
        std::vector<std::string> lines;
        // Drops the carriage return that getline leaves where line ends are not translated. An
        // empty line works too: find_last_not_of gives npos, and npos + 1 wraps to 0, so substr
        // returns an empty text.
        for (std::string line; std::getline(sent, line);)
            lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
        return lines;
    }

    testing::WindowTestProgram program{data::allTables()};
    // Has to follow program, whose company it is built on.
    AccountingCompany rows{program.company};
    fw::ProcedureRegistry registry;
    // The period with which the fixture's selection answers; 0 cancels it.
    int chosenPeriod = 4;
    std::vector<std::string> printed;
};

TEST_F(AccountingOverviewWindow, ShowsTheFiguresOfTheChosenPeriod)
{
    open([&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Accounting Overview (Balance Back)");
        EXPECT_EQ(text(window, "?ARTRADEDESC"), "(1200) Accounts Receivable");
        EXPECT_EQ(text(window, "?GLARTRADE"), "1,100.00");
        EXPECT_EQ(text(window, "?ARTRADE"), "1,000.00");
        EXPECT_EQ(text(window, "?ARTRADEDIFF"), "100.00");
        // The colour is set through the label's style sheet, so red is looked for there as its RGB
        // numbers. A difference of 100.00 must be red.
        EXPECT_NE(window.control<QLabel>("?ARTRADEDIFF")->styleSheet().toStdString().find("255, 0, 0"),
                  std::string::npos);
        EXPECT_EQ(text(window, "?APARFPDESC"), "Period 4");
        EXPECT_EQ(window.control<QPushButton>("?ARAGING")->text().toStdString(), "Print AR Aging as of Period 4");
        // With a single receivable account there is nothing to expand; the test with a second one
        // expects this button to be visible.
        EXPECT_FALSE(window.control("?EXPANDAR")->isVisible());
        testing::keepScreenshot(window.window(), "OVBalanceBack");
    });
    // One chosen period sets both the as-of period and that of the trial balance.
    EXPECT_EQ(module().selection.asOfPeriod, 4u);
    EXPECT_EQ(module().TrialBalanceFP, 4u);
}

TEST_F(AccountingOverviewWindow, ClosesWhenThePeriodSelectionIsCancelled)
{
    chosenPeriod = 0;
    // open is not used here, as its handler would press ?CLOSE. The window has to end by itself
    // once the selection reports a cancel, otherwise the call below would not return.
    program.script.on(OVBalanceBackName, [](fw::WindowBase&) {});
    OVBalanceBack(program.session(), program.environment, module(), registry);
    EXPECT_TRUE(module().figures.arTrade.description.empty()); // nothing computed
}

TEST_F(AccountingOverviewWindow, ShowsTheJobTabOnlyForPriorYearsAccounts)
{
    // Opens a new window on each call, so a setting stored between two calls is taken up by the
    // second.
    const auto jobTabShown = [this] {
        bool shown = false;
        open([&](fw::WindowBase& window) { shown = window.control<QTabWidget>("?SHEET1")->isTabVisible(1); });
        return shown;
    };
    EXPECT_FALSE(jobTabShown());
    // One filled account is enough to count the company as keeping prior-years accounts.
    rows.setup([](data::SYSTEMS::Record& row) { row.LaborClosed = "5010"; });
    EXPECT_TRUE(jobTabShown());
}

TEST_F(AccountingOverviewWindow, ChecksRightsAndDifferenceBeforeAnAdjustment)
{
    // The two buttons check in a different order. Receivables differ by 100.00, yet the first
    // press is refused for the missing right. The user lacks that right for the second press too,
    // but the message is about the difference, so there the difference is checked first.
    program.messages()
        .expect("Your user access level is insufficient to create|adjusting entries from this window.", 1)
        .expect("There is no difference between the account balance and the|subsidiary ledger total.", 1);
    open([&](fw::WindowBase& window) {
        window.press("?ADJUSTARBUTTON");    // rights first: refused
        window.press("?ADJUSTARRETBUTTON"); // difference first: none
    });
}

TEST_F(AccountingOverviewWindow, PrintsTheBalanceBackOnceDirectlyFromTheMenu)
{
    program.menu.answer(2);
    open([&](fw::WindowBase& window) {
        auto* print = window.control<QPushButton>("?PRINT");
        // The signal is emitted directly to bring up the print choice menu, which takes the answer
        // queued above.
        emit print->customContextMenuRequested(QPoint(2, 2));
        window.press("?PRINT");
    });
    // Stops the test on a wrong count, since the next lines index both entries.
    ASSERT_EQ(printed.size(), 2u);
    // The menu's print comes first, without a preview. The plain press after it previews again, so
    // the choice held for one print only.
    EXPECT_EQ(printed[0], "As of Fiscal Period 4 (Period 4) / As of Fiscal Period 4 (Period 4) / preview 0");
    EXPECT_EQ(printed[1], "As of Fiscal Period 4 (Period 4) / As of Fiscal Period 4 (Period 4) / preview 1");
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
}

// Each print button of the overview that prints through a temporary limits row: chosen from
// the print choice menu it prints once without a preview, the next plain click previews, and
// no limits row is left behind.
struct PrintButtonCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores, as GoogleTest requires.
    const char* name;
    const char* button;
    // The page of ?SHEET1 that holds the button: 0 for the agings, 1 for the job summaries, 2 for
    // the trial balance.
    int tab;
    const char* printed; // the report and the row it read
};

// Takes the parameter through WithParamInterface because the base is already a GoogleTest fixture;
// TestWithParam would bring in a second Test base.
class AccountingOverviewPrintButtons : public AccountingOverviewWindow,
                                       public ::testing::WithParamInterface<PrintButtonCase> {
protected:
    AccountingOverviewPrintButtons()
    {
        rows.setup([](data::SYSTEMS::Record& row) { row.LaborClosed = "5010"; }); // shows the job tab
        addReport<data::ARLIMITS>("PRINTAROPENASOF");
        addReport<data::APLIMITS>("PRINTAPOPENASOF");
        addReport<data::JCLIMITS>("PRINTJOBSUMMARYSERVER");
        addReport<data::GLLIMITS>("PRINTGLTRIALBALANCE");
    }

    // Registers a report that finds its limits row through REPORTFILTER and notes what the row
    // says. The row must therefore exist while the report runs, though the test expects it to be
    // gone once the window has closed.
    template <class T>
    void addReport(const std::string& name)
    {
        // The name is captured by value because the lambda stays in the registry after this call
        // has returned.
        registry.add(name, name, [this, name](data::Session& session, fw::WindowEnvironment&) {
            data::Table<T>& limits = session.access<T>();
            limits.clear();
            // REPORTFILTER has to begin with the row's id in digits; std::stoul throws when it
            // finds no number.
            limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(session.globals().REPORTFILTER.str()));
            // A failed fetch leaves only this lambda. Nothing is then added to printed, so the
            // test's comparison of the printed list fails as well.
            ASSERT_EQ(limits.tryFetch(T::KeyLimitID), 0) << name;
            std::string what = name + " " + limits.rec().Report.str() + " (" + limits.rec().ReportTitle.str() + ")";
            // Both job summaries print the same report under the same title, and only this option
            // tells them apart: B for income, A for cost. The branch is resolved at compile time,
            // so the other limits records need no such field.
            if constexpr (std::is_same_v<T, data::JCLIMITS>)
                what += " " + limits.rec().Option386.str();
            printed.push_back(what + " preview " + std::to_string(session.globals().GLO_PRINTPREVIEW));
        });
    }

    template <class T>
    std::int64_t limitsRows()
    {
        data::Table<T>& limits = program.session().access<T>();
        // Each case prints through one kind of limits row, so the other tables may still be closed
        // when they are counted.
        if (!limits.manager().isOpen())
            limits.tryOpen();
        return limits.records();
    }
};

TEST_P(AccountingOverviewPrintButtons, PrintDirectlyOnceThenPreviewLeavingNoRow)
{
    const PrintButtonCase& test = GetParam();
    program.menu.answer(2); // "Print Report Directly to Default Printer"
    // The trial balance asks before each print, and this test prints twice, so it needs two
    // answers. An answer queued for another page would be left over and fail the check in open.
    if (test.tab == 2)
        program.messages().answer("Print Now").answer("Print Now");
    open([&](fw::WindowBase& window) {
        // The page has to be in front first, because a button on a page behind it does not count
        // as visible.
        window.control<QTabWidget>("?SHEET1")->setCurrentIndex(test.tab);
        auto* button = window.control<QPushButton>(test.button);
        // A failed assertion leaves only this action; the handler in open still presses ?CLOSE, so
        // the window does not hang.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        emit button->customContextMenuRequested(QPoint(2, 2));
        window.press(test.button);
    });
    const std::string once = test.printed;
    EXPECT_EQ(printed, (std::vector<std::string>{once + " preview 0", once + " preview 1"}));
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
    // Counts cannot be negative, so a sum of 0 means that each of the four tables is empty,
    // whichever of them the case used.
    EXPECT_EQ(limitsRows<data::ARLIMITS>() + limitsRows<data::APLIMITS>() + limitsRows<data::JCLIMITS>() +
                  limitsRows<data::GLLIMITS>(),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccountingOverviewPrintButtons,
    ::testing::Values(
        PrintButtonCase{"ReceivablesAging", "?ARAGING", 0,
                        "PRINTAROPENASOF As Of Invoice Analysis (Printed From Accounting Overview)"},
        PrintButtonCase{"PayablesAging", "?APAGING", 0, "PRINTAPOPENASOF Open As Of (Printed From Accounting Overview)"},
        PrintButtonCase{"IncomeSummary", "?INCOMESUMMARY", 1,
                        "PRINTJOBSUMMARYSERVER Summary Report (Printed from Accounting Overview) B"},
        PrintButtonCase{"CostSummary", "?COSTSUMMARY", 1,
                        "PRINTJOBSUMMARYSERVER Summary Report (Printed from Accounting Overview) A"},
        PrintButtonCase{"TrialBalance", "?PRINT", 2, "PRINTGLTRIALBALANCE Trial Balance (Accounting Overview)"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// "Print List" of the suspect list, chosen from the print choice menu, prints once without a
// preview; the next plain click previews.
TEST_F(AccountingOverviewWindow, TheSuspectListPrintsDirectlyOnceThenPreviews)
{
    SuspectTransaction entry;
    entry.recordId = 1;
    entry.type = 3;
    // The queue is filled by hand, as no scan runs here, and has to be filled before the list is
    // opened.
    module().TroubleQueue.push_back(entry);
    registry.add("PrintTroubleQueue", "", [this](data::Session& session, fw::WindowEnvironment&) {
        printed.push_back("preview " + std::to_string(session.globals().GLO_PRINTPREVIEW));
    });
    program.menu.answer(2);
    // The list is run without the overview, so this handler has to close it itself with ?CANCEL.
    program.script.on(BrowseTroubleQueueName, [](fw::WindowBase& list) {
        auto* print = list.control<QPushButton>("?PRINT");
        ASSERT_NE(print, nullptr);
        emit print->customContextMenuRequested(QPoint(2, 2));
        list.press("?PRINT");
        list.press("?CANCEL");
    });
    BrowseTroubleQueue(program.session(), program.environment, module(), registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(printed, (std::vector<std::string>{"preview 0", "preview 1"}));
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
}

TEST_F(AccountingOverviewWindow, ScansIntoTheSuspectListAndKeepsItsMarks)
{
    // A general journal line straight to the receivable account, naming no invoice, is what the
    // scan is expected to pick up.
    rows.line([](data::GLTRANS::Record& row) {
        row.AccountNumber = "1200";
        row.JournalID = "G/J";
        row.Amount = money("100.00");
        row.FiscalPeriod = Decimal(4);
    });
    program.messages().answer("No");
    program.script.on(BrowseTroubleQueueName, [](fw::WindowBase& list) {
        EXPECT_EQ(list.window().windowTitle().toStdString(), "Suspect GL Transactions");
        auto* view = list.control<QTableView>("?LIST1");
        ASSERT_EQ(view->model()->rowCount(), 1);
        // Tagging works on the current row, so the row is selected before ?TAG is pressed.
        view->setCurrentIndex(view->model()->index(0, 1));
        list.press("?TAG");
        testing::keepScreenshot(list.window(), "BrowseTroubleQueue");
        list.press("?CANCEL");
    });
    open([&](fw::WindowBase& window) { window.press("?ARTROUBLEBUTTON"); });
    EXPECT_EQ(module().SuspectScanKind, 'R');
    // Reads the line back from the table by its key: the mark made in the list must have reached
    // the stored ledger line, not just the queue in memory.
    data::Table<data::GLTRANS>& lines = program.session().access<data::GLTRANS>();
    lines.clear();
    lines.rec().RecordID = 1;
    ASSERT_EQ(lines.tryFetch(data::GLTRANS::KeyRecordID), 0);
    EXPECT_EQ(lines.rec().SuspectMark, 1);
}

TEST_F(AccountingOverviewWindow, TotalsTheTrialBalanceOfItsPeriod)
{
    program.globals().GLO_RECORDCOUNTS = 1;
    // Account 2000 moves by -300.00 to end at -800.00, so it began at -500.00. Account 1200 stands
    // at 1,100.00 before and after. The totals are thus 1,100.00 - 500.00 = 600.00 at the
    // beginning and 1,100.00 - 800.00 = 300.00 at the end.
    rows.balance("2000", 4, "-300.00", "-800.00");
    open([&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QTableView>("?LIST")->model()->rowCount(), 2);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        EXPECT_EQ(text(window, "?TOTALENDINGBALANCE"), "300.00");
        EXPECT_EQ(text(window, "?CREDITTOTAL"), "-300.00");
        EXPECT_EQ(text(window, "?TOTALBEGINNINGBALANCE"), "600.00");
        EXPECT_TRUE(window.control("?SENDTO")->isEnabled());
        // A typed character moves to the account that begins with it.
        auto* list = window.control<QTableView>("?LIST");
        list->setFocus();
        window.pressKey(Qt::Key_2);
        EXPECT_EQ(list->model()->index(list->currentIndex().row(), 0).data().toString().trimmed().toStdString(), "2000");
        // A period without balances: an empty list, nothing totalled, nothing to send.
        auto* period = window.control<QSpinBox>("?TRIALBALANCEFP");
        // Setting the value from code does not end the editing, so editingFinished is emitted by
        // hand; the list is read again on that signal.
        period->setValue(7);
        emit period->editingFinished();
        EXPECT_EQ(window.control<QTableView>("?LIST")->model()->rowCount(), 0);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "0 Records");
        EXPECT_EQ(text(window, "?TOTALENDINGBALANCE"), "0.00");
        // A total of zero is shown in black.
        EXPECT_NE(window.control<QLabel>("?TOTALENDINGBALANCE")->styleSheet().toStdString().find("0, 0, 0"),
                  std::string::npos);
        EXPECT_FALSE(window.control("?SENDTO")->isEnabled());
    });
}

// In mode 0 the job period, the as-of period and the trial balance move together.
TEST_F(AccountingOverviewWindow, MovesThePeriodsTogetherAsOfAPeriod)
{
    open([&](fw::WindowBase& window) {
        auto* to = window.control<QSpinBox>("?FPTO");
        // Only this field is edited; the as-of period and the trial balance have to follow from 4
        // to 5 without being touched.
        to->setValue(5);
        emit to->editingFinished();
        EXPECT_EQ(text(window, "?APARFPDESC"), "Period 5");
        EXPECT_EQ(text(window, "?TBFISCALDESC"), "Period 5");
    });
    EXPECT_EQ(module().selection.asOfPeriod, 5u);
    EXPECT_EQ(module().TrialBalanceFP, 5u);
}

// A click on a period's arrows shows that period's description; the figures wait for the field
// to be accepted.
TEST_F(AccountingOverviewWindow, ASpinClickLooksUpThePeriodOnly)
{
    open([&](fw::WindowBase& window) {
        // stepBy changes the value without emitting editingFinished, which is what separates a
        // click on the arrows from an accepted field.
        window.control<QSpinBox>("?APARFP")->stepBy(1);
        EXPECT_EQ(text(window, "?APARFPDESC"), "Period 5");
        EXPECT_EQ(window.control<QPushButton>("?ARAGING")->text().toStdString(), "Print AR Aging as of Period 5");
        EXPECT_EQ(text(window, "?GLARTRADE"), "1,100.00"); // not computed again
        // The trial balance steps from 4 to 3 although the as-of period already stands at 5. Had
        // the first click moved it along, this step would end at 4.
        window.control<QSpinBox>("?TRIALBALANCEFP")->stepBy(-1);
        EXPECT_EQ(text(window, "?TBFISCALDESC"), "Period 3");
    });
    EXPECT_EQ(module().selection.asOfPeriod, 5u);
    EXPECT_EQ(module().TrialBalanceFP, 3u);
}

// A period's lookup button, or F2 in its field, picks a period into the field, which is then
// accepted; a cancelled pick leaves it.
TEST_F(AccountingOverviewWindow, PicksAPeriodIntoItsField)
{
    // The answers of the three lookups in their order; 0 cancels one.
    std::vector<int> picks = {5, 0, 6};
    std::vector<int> openedOn;
    registry.add("BROWSEGLFISCAL", "", [&](data::Session& session, fw::WindowEnvironment&) {
        EXPECT_EQ(session.thread().GLOBALREQUEST, data::SelectRecord);
        // The record carries the period both ways: it holds the field's value when the lookup
        // opens and the picked one when it returns. It is noted here before the pick overwrites
        // it.
        openedOn.push_back(session.rec<data::GLFISCAL>().FiscalPeriod);
        const int pick = picks.front();
        picks.erase(picks.begin());
        session.thread().GLOBALRESPONSE = pick == 0 ? 0 : data::RequestCompleted;
        if (pick != 0)
            session.rec<data::GLFISCAL>().FiscalPeriod = static_cast<std::uint16_t>(pick);
    });
    open([&](fw::WindowBase& window) {
        window.press("?CALLLOOKUP:TRIALBALANCEFP");
        EXPECT_EQ(text(window, "?TBFISCALDESC"), "Period 5");
        window.press("?CALLLOOKUP:APARFP"); // cancelled
        EXPECT_EQ(text(window, "?APARFPDESC"), "Period 4");
        // The key acts on the field that has the focus, so the focus is set first.
        window.control("?APARFP")->setFocus();
        window.pressKey(Qt::Key_F2);
        EXPECT_EQ(text(window, "?APARFPDESC"), "Period 6");
    });
    // The first lookup opens on the trial balance's 4. The second still finds the as-of period at
    // 4, since the first pick moved only the trial balance, and the cancel leaves it at 4 for the
    // third.
    EXPECT_EQ(openedOn, (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(module().selection.asOfPeriod, 6u);
    EXPECT_EQ(module().TrialBalanceFP, 6u); // as of a period, the trial balance follows
}

// With two receivable accounts the user picks the one to adjust; a cancelled pick adjusts nothing.
TEST_F(AccountingOverviewWindow, AdjustsTheAccountPickedAmongSeveral)
{
    rows.account("1205", "R", "Receivables - Service");
    rows.balance("1205", 4, "0", "40.00");
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    users.clear();
    users.rec().UserID = "DEM";
    // The user's row is fetched before the right is changed and written back. This must happen
    // before the window opens, or the adjustment would be refused as in the rights test.
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    users.rec().GLCreateAdjustments = 1;
    ASSERT_EQ(users.tryUpdate(), 0);
    // The account picker itself, on the values the overview shares with the drill-downs.
    registry.add(SelectAdjustingEntryAccountName, "", [this](data::Session& session, fw::WindowEnvironment& environment) {
        SelectAdjustingEntryAccount(session, environment, module().drillDown);
    });
    int picks = 0;
    // The same handler serves both openings of the picker and tells them apart by its count: the
    // first cancels, the second picks row 1. Row 0 is left to account 1200, so a default choice of
    // the first row would be noticed.
    const auto pick = [&](fw::WindowBase& picker) {
        auto* list = picker.control<QTableView>("?LIST1");
        ASSERT_EQ(list->model()->rowCount(), 2);
        EXPECT_EQ(list->model()->index(1, 0).data().toString().trimmed().toStdString(),
                  "(1205) Receivables - Service");
        if (++picks == 1) {
            picker.press("?CANCEL");
            return;
        }
        list->setCurrentIndex(list->model()->index(1, 0)); // the service account
        picker.press("?SELECT");
    };
    // Queued twice, as each opening of the picker uses up one handler.
    program.script.on(SelectAdjustingEntryAccountName, pick).on(SelectAdjustingEntryAccountName, pick);
    std::vector<std::string> entries;
    // The handler reads its arguments by position, so their order has to match the parameters
    // declared here. It notes them in a local list held by reference, which is fine only while
    // this test is running.
    registry.add("OVCreateAdjustment", "",
                 {{fw::textParameter("side"), fw::textParameter("account"), fw::textParameter("source"),
                   fw::decimalParameter("amount", 15, 2), fw::wholeParameter("period", 0, 65535)}},
                 [&](data::Session&, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     entries.push_back(std::string(arguments[0].text().clip()) + " " +
                                       std::string(arguments[1].text().clip()) + " " +
                                       std::string(arguments[2].text().clip()) + " " +
                                       arguments[3].decimal().toString(2) + " " +
                                       std::to_string(arguments[4].wholeNumber()));
                     return fw::ProcedureValue();
                 });
    open([&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control("?EXPANDAR")->isVisible());
        window.press("?ADJUSTARBUTTON"); // cancelled
        window.press("?ADJUSTARBUTTON"); // the service account, ledger 40.00 above nothing open
    });
    // Two presses give one entry, since the cancelled pick creates none. A credit of 40.00 in
    // period 4 takes the picked account from 40.00 to zero.
    EXPECT_EQ(entries, (std::vector<std::string>{"C 1205 ARTrade 40.00 4"}));
}

// Ctrl+Alt+D shows the as-of date and its calendar; hiding them again computes without a date.
TEST_F(AccountingOverviewWindow, ComputesAsOfADateWhileItIsShown)
{
    // Period 3 ends at 500.00 and the line of April 10 adds 80.00, so as of April 15 the account
    // stands at 580.00. Without a date the stored balance of period 4 counts, 1,100.00.
    rows.balance("1200", 3, "0", "500.00");
    rows.line([](data::GLTRANS::Record& row) {
        row.AccountNumber = "1200";
        row.FiscalPeriod = Decimal(4);
        row.TransDate = makeDate(4, 10, 2027);
        row.Amount = money("80.00");
    });
    // The answer for the calendar, queued before it opens. It lies after the line's date, so the
    // line is included.
    program.dialogs.date(makeDate(4, 15, 2027));
    open([&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?LOC:ASOFDATE")->isVisible());
        window.pressKey(Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
        auto* date = window.control<QLineEdit>("?LOC:ASOFDATE");
        ASSERT_TRUE(date->isVisible());
        ASSERT_TRUE(window.control("?POPCALENDAR")->isVisible());
        window.press("?POPCALENDAR"); // the calendar puts its date into the field
        EXPECT_EQ(date->text().toStdString(), "4/15/27");
        EXPECT_EQ(text(window, "?GLARTRADE"), "1,100.00"); // the figures follow the field's acceptance
        emit date->editingFinished();
        EXPECT_EQ(text(window, "?GLARTRADE"), "580.00"); // the period before, and the line up to the date
        // The same keys hide the field again, and this alone must bring the figures back to the
        // stored balance, without another acceptance of the field.
        window.pressKey(Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_FALSE(date->isVisible());
        EXPECT_FALSE(window.control("?POPCALENDAR")->isVisible());
        EXPECT_EQ(text(window, "?GLARTRADE"), "1,100.00");
    });
    EXPECT_EQ(program.dialogs.titles(), std::vector<std::string>{"Select a Date"});
    EXPECT_EQ(program.dialogs.remaining(), 0u);
    // 0 stands for no date, so hiding the field also clears the date that the calendar had put
    // there.
    EXPECT_EQ(module().selection.asOfDate, 0);
}

TEST_F(AccountingOverviewWindow, ListsClearedLinesOnlyWhenAsked)
{
    for (std::int32_t id : {1, 2}) {
        SuspectTransaction entry;
        entry.recordId = id;
        // Mark 2 means cleared: entry 2 is hidden at first and appears only after ?SHOWCLEARED is
        // turned on.
        entry.mark = id == 2 ? 2 : 0;
        entry.type = 3;
        module().TroubleQueue.push_back(entry);
    }
    program.script.on(BrowseTroubleQueueName, [](fw::WindowBase& list) {
        auto* view = list.control<QTableView>("?LIST1");
        EXPECT_EQ(view->model()->rowCount(), 1);
        list.press("?SHOWCLEARED"); // a click turns it on
        EXPECT_TRUE(list.control<QCheckBox>("?SHOWCLEARED")->isChecked());
        EXPECT_EQ(view->model()->rowCount(), 2);
        list.press("?CANCEL");
    });
    BrowseTroubleQueue(program.session(), program.environment, module(), registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// The trial balance goes to a file from the list's pop-up menu, titled with the period it shows.
TEST_F(AccountingOverviewWindow, SendsTheTrialBalanceOfThePeriodItShows)
{
    // The third value is the period's change and the fourth its ending balance, so account 1200
    // has a prior balance of 1,125.00 - 25.00 = 1,100.00 in the file.
    rows.balance("1200", 5, "25.00", "1125.00");
    rows.balance("2000", 5, "0", "-800.00");
    // The send-to window writes below this folder, and sentLines looks for the file in the same
    // place.
    program.globals().APPDATAFOLDER = program.company.folders().furniture.string();
    program.script.on("SendTo_Window", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LISTTITLE")->text().toStdString(),
                  "Trial Balance for Fiscal Period (5) Period 5");
        window.press("?OK");
    });
    open([&](fw::WindowBase& window) {
        auto* period = window.control<QSpinBox>("?TRIALBALANCEFP");
        period->setValue(5);
        emit period->editingFinished();
        // The menu entry is found by its text among the list's actions and triggered directly, so
        // no menu has to be opened.
        QAction* sendTo = nullptr;
        for (QAction* item : window.control<QTableView>("?LIST")->actions())
            if (item->text() == "SendTo")
                sendTo = item;
        ASSERT_NE(sendTo, nullptr);
        sendTo->trigger();
    });
    EXPECT_EQ(module().selection.fpTo, 4); // the tabs stay on their period
    // Amounts with a thousands comma are in quotes, so that the comma does not split the field;
    // -800.00 needs none.
    EXPECT_EQ(sentLines("GL Account Balances", "Trial Balance for Fiscal Period (5) Period 5"),
              (std::vector<std::string>{"Account,Description,Prior Balance,Debits,Credits,Ending Balance",
                                        "1200,Accounts Receivable,\"1,100.00\",0.00,0.00,\"1,125.00\"",
                                        "2000,Accounts Payable,-800.00,0.00,0.00,-800.00"}));
}

// The suspect list goes to a file as it shows it, newest line first, without the cleared lines;
// every other row carries the green bar.
TEST_F(AccountingOverviewWindow, SendsTheSuspectListAsItShowsIt)
{
    // The entries are queued oldest first. Entry 12 is marked as cleared, so the list and the file
    // should hold 13 and then 11.
    for (std::int32_t id : {11, 12, 13}) {
        SuspectTransaction entry;
        entry.recordId = id;
        entry.mark = id == 12 ? 2 : 0;
        entry.type = 3;
        entry.journalId = "G/J";
        entry.journalNo = 40 + id;
        entry.lineNo = 1;
        entry.amount = money(id == 11 ? "350.00" : "-20.00");
        entry.account = "1200";
        entry.periodLabel = "APR27";
        entry.date = makeDate(4, 9, 2027);
        module().TroubleQueue.push_back(entry);
    }
    program.globals().APPDATAFOLDER = program.company.folders().furniture.string();
    // Red and blue are both E0 here, so the expected colour comes out the same whichever of the
    // two the number holds first.
    program.globals().GLO_LISTBOXGREENBAR = 0x00E0FFE0;
    program.script.on("SendTo_Window", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LISTTITLE")->text().toStdString(), "Suspect GL Transactions");
        window.press("?OK");
    });
    program.script.on(BrowseTroubleQueueName, [](fw::WindowBase& list) {
        const QAbstractItemModel* model = list.control<QTableView>("?LIST1")->model();
        ASSERT_EQ(model->rowCount(), 2);
        // The first row has the bar and the second has no background of its own, so the list falls
        // back to its normal colour there.
        EXPECT_EQ(model->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(0xE0, 0xFF, 0xE0));
        EXPECT_FALSE(model->index(1, 3).data(Qt::BackgroundRole).isValid());
        list.press("?SENDTO");
        list.press("?CANCEL");
    });
    BrowseTroubleQueue(program.session(), program.environment, module(), registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    const std::vector<std::string> lines = sentLines("Suspect Transaction List", "Suspect GL Transactions");
    // The heading and two entries; the assertion guards the indexing below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], ",Type,Rec #,Date,FP,ID,Number,Line,Amount,GL Account,Subsidiary");
    // Entry 13 has the journal number 40 + 13 = 53, and entry 11 below it 51, which confirms the
    // newest-first order.
    EXPECT_EQ(lines[1], "1,3,13,04/09/27,APR27,G/J,53,1,-20.00,1200,");
    EXPECT_EQ(lines[2], "1,3,11,04/09/27,APR27,G/J,51,1,350.00,1200,");
}

TEST_F(AccountingOverviewWindow, ShowsTheTestLists)
{
    program.script.on(BrowseTestQName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Caption");
        // The test puts nothing into the module, so the window has to open with an empty list.
        EXPECT_EQ(window.control<QTableView>("?LIST")->model()->rowCount(), 0);
        testing::keepScreenshot(window.window(), "BrowseTestQ");
        window.press("?CLOSE");
    });
    BrowseTestQ(program.session(), program.environment, module());
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::accountingtest
