// The cash and credit-card windows on the offscreen platform: the card list's owed and remaining
// amounts and its red rows, the shared "Show Inactive Accounts", the cash list's total and count,
// one account's title, period choices and totals, and the recent window's three groups, each with
// a picture.

#include "cormisc/overview/statements/windows/FinancialOverviewWindows.h"

#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/statements/StatementCompany.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using statementtest::money;
using statementtest::StatementCompany;

// Drives the account windows as a user would. A test seeds tables and globals, queues a handler
// under a procedure's name on program.script, then starts that procedure through the registry; the
// handler receives the open window, reads its controls by their equates, presses buttons and ends
// with ?CLOSE. Handlers run inside the call, so they must be queued before it, and what they store
// in locals can be checked after it. Session, globals and the OverviewModule live as long as one
// test, so a choice made in one window can be seen in the next.
std::string cell(fw::WindowBase& window, const char* equate, int row, int column)
{
    QTableWidgetItem* item = window.control<QTableWidget>(equate)->item(row, column);
    return item == nullptr ? std::string("<none>") : item->text().toStdString();
}

// The equate must name a QLabel that the window has: the control is used without a null test.
std::string label(fw::WindowBase& window, const char* equate)
{
    return window.control<QLabel>(equate)->text().toStdString();
}

class CashAccountWindowsTest : public ::testing::Test {
protected:
    CashAccountWindowsTest()
    {
        program.globals().GLO_RECORDCOUNTS = 1;
        program.globals().GLO_LISTBOXGREENBAR = -1;
        // The window procedures work on this same overview object, which is how the recent-window
        // test steers them through OverviewGroup.
        registerFinancialOverviewProcedures(registry, overview, nullptr);
        account("1000", "Operating Cash", "C", 1);
        account("1020", "Old Savings", "C", 0);
        // The two cards differ in their warning: 2150 owes 1,250.00 against a warning of 1,000.00,
        // while 2160 owes 1,999.00 of a 2,000.00 limit with a warning of 0.
        account("2150", "Fleet Card", "V", 1, "5000.00", "1000.00");
        account("2160", "Travel Card", "V", 1, "2000.00", "0");
        rows.addBalance("1000", "0", "1500.00", 12);
        rows.addBalance("1020", "0", "75.00", 12);
        // Money owed on a card is stored as a negative balance; the card list turns the sign, the
        // account viewer does not.
        rows.addBalance("2150", "0", "-1250.00", 12);
        rows.addBalance("2160", "0", "-1999.00", 12);
    }

    // Adds one GLMASTER row. Cash accounts leave limit and warning at "0"; type "C" puts an
    // account in the cash list and "V" in the card list.
    void account(const char* number, const char* description, const char* type, std::uint8_t active,
                 const char* limit = "0", const char* warning = "0")
    {
        data::GLMASTER::Record row{};
        // The counter belongs to the fixture, so accounts that a test adds continue after the
        // constructor's four: the next one gets RecordID 5.
        row.RecordID = ++accountId_;
        row.AccountNumber = number;
        row.Description = description;
        row.AccountType = type;
        row.Active = active;
        row.CreditLimit = money(limit);
        row.CreditLimitWarning = money(warning);
        statementtest::insertStatementRow<data::GLMASTER>(program.session(), row);
    }

    void line(std::int32_t id, const char* account, int period, const char* journal, const char* side,
              const char* amount, std::int32_t voided = 0)
    {
        data::GLTRANS::Record row{};
        row.RecordID = id;
        row.AccountNumber = account;
        row.FiscalPeriod = Decimal(period);
        row.FiscalPeriodLabel = "P" + std::to_string(period);
        row.JournalID = journal;
        row.JournalNo = Decimal(100 + id);
        row.LineNo = Decimal(1);
        row.CreditDebit = side;
        row.Amount = money(amount);
        row.Description = "Line " + std::to_string(id);
        row.Voided = voided;
        statementtest::insertStatementRow<data::GLTRANS>(program.session(), row);
    }

    // A failed ASSERT in a helper leaves just the helper; the test body goes on after it.
    void call(const char* name) { ASSERT_TRUE(registry.call(name, program.session(), program.environment)); }
    // The viewer of account 1000, opened by the current user.
    void callViewer()
    {
        program.globals().USERID = "DEM";
        // The viewer is opened without the cash list here, so the GLMASTER record it is to show
        // has to be current in the session first: clear, set the key field, fetch by KeyAccount.
        data::Table<data::GLMASTER>& accounts = program.session().access<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = "1000";
        // tryFetch returns 0 when the row was found; anything else stops here, before a viewer
        // opens on the wrong record.
        ASSERT_EQ(accounts.tryFetch(data::GLMASTER::KeyAccount), 0);
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
        call(OVViewCashName);
    }

    testing::WindowTestProgram program{data::allTables()};
    // Built from program.company, so program must stay declared above it.
    StatementCompany rows{program.company, {}};
    OverviewModule overview;
    fw::ProcedureRegistry registry;
    std::int32_t accountId_ = 0;
};

TEST_F(CashAccountWindowsTest, TheCardListShowsOwedAndRemainingAndRedPastTheWarning)
{
    program.script.on(OVBrowseCreditName, [&](fw::WindowBase& window) {
        ASSERT_EQ(window.control<QTableWidget>("?LIST")->rowCount(), 2);
        // The stored -1,250.00 appears as 1,250.00 owed, and 5,000.00 less 1,250.00 leaves
        // 3,750.00.
        EXPECT_EQ(cell(window, "?LIST", 0, 2), "1,250.00");
        EXPECT_EQ(cell(window, "?LIST", 0, 3), "5,000.00");
        EXPECT_EQ(cell(window, "?LIST", 0, 4), "3,750.00");
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->item(0, 0)->foreground().color(), QColor(255, 0, 0))
            << "1,250.00 is past the warning of 1,000.00";
        EXPECT_EQ(cell(window, "?LIST", 1, 5), "") << "a warning of 0 shows blank";
        // This card is within 1.00 of its limit and still not red: the colour follows the warning,
        // not the room left.
        EXPECT_NE(window.control<QTableWidget>("?LIST")->item(1, 0)->foreground().color(), QColor(255, 0, 0))
            << "a warning of 0 is never red";
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        testing::keepScreenshot(window.window(), "OVBrowseCredit");
        window.press("?CLOSE");
    });
    call(OVBrowseCreditName);
}

TEST_F(CashAccountWindowsTest, ShowInactiveAccountsIsSharedByBothListsAndTheCashTotalFollows)
{
    program.script.on(OVBrowseCashName, [&](fw::WindowBase& window) {
        // Account 1020 is inactive and starts hidden, so both the count and the total cover
        // account 1000 alone.
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->rowCount(), 1);
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "1 Record");
        EXPECT_EQ(label(window, "?LOC:TOTALAMOUNT"), "1,500.00");
        // click() toggles the box and sends its signals, so the list and total are rebuilt before
        // the next line: 1,500.00 plus 75.00 gives 1,575.00.
        window.control<QCheckBox>("?SHOWINACTIVE")->click();
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->rowCount(), 2);
        EXPECT_EQ(label(window, "?LOC:TOTALAMOUNT"), "1,575.00");
        // The inactive account now in the second row is told apart by its green text.
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->item(1, 0)->foreground().color(), QColor(0, 128, 0));
        testing::keepScreenshot(window.window(), "OVBrowseCash");
        window.press("?CLOSE");
    });
    call(OVBrowseCashName);
    program.script.on(OVBrowseCreditName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control<QCheckBox>("?SHOWINACTIVE")->isChecked()) << "the cash list's choice carries over";
        window.press("?CLOSE");
    });
    call(OVBrowseCreditName);
}

TEST_F(CashAccountWindowsTest, TheAccountViewerTitlesItsAccountAndTotalsThePeriodChosen)
{
    rows.addPeriod(37, "JAN24", makeDate(1, 31, 2024));
    program.globals().CURRENTFISCALPERIOD = 6;
    // One debit in period 5 and two credits in period 6, one of them voided, so that the period
    // chosen changes the row count as well as the totals.
    line(1, "1000", 5, "CR", "D", "500.00");
    line(2, "1000", 6, "CD", "C", "200.00");
    line(3, "1000", 6, "CD", "C", "50.00", 1);
    // ?VIEW opens the viewer from inside this handler, on account 1000, the one row listed. The
    // viewer's own handler therefore has to be queued before the list is called.
    program.script.on(OVBrowseCashName, [&](fw::WindowBase& window) {
        window.press("?VIEW");
        window.press("?CLOSE");
    });
    program.script.on(OVViewCashName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Cash Account Overview  (1000 - Operating Cash)");
        // isVisibleTo asks whether the control would show once the window does, so the answer
        // depends on the control's own hidden state.
        EXPECT_TRUE(window.control("?VIEWCHECK")->isVisibleTo(&window.window()));
        auto* periods = window.control<QComboBox>("?FPQDESCRIPTION");
        EXPECT_EQ(periods->itemText(0).toStdString(), "All Fiscal Periods");
        EXPECT_EQ(periods->itemText(1).toStdString(), "(37) JAN24");
        // The period in CURRENTFISCALPERIOD is chosen at the opening, not the first entry of the
        // box.
        EXPECT_EQ(periods->currentText().toStdString(), "(6) P6");
        EXPECT_EQ(window.control<QTableView>("?LIST")->model()->rowCount(), 2);
        // 200.00 plus the voided 50.00.
        EXPECT_EQ(label(window, "?TOTALCREDITS"), "250.00") << "the voided line counts";
        // A total of zero is shown blank, not as "0.00".
        EXPECT_EQ(label(window, "?TOTALDEBITS"), "");
        const QAbstractItemModel* lines = window.control<QTableView>("?LIST")->model();
        EXPECT_EQ(lines->index(0, 10).data().toString().trimmed().toStdString(), "3");
        EXPECT_FALSE(lines->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull()) << "the void icon";
        EXPECT_TRUE(lines->index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        testing::keepScreenshot(window.window(), "OVViewCash");
        periods->setCurrentIndex(0);
        // Qt sends activated for a user's choice but not for setCurrentIndex, so the test sends it
        // itself to make the viewer reload.
        emit periods->activated(0);
        EXPECT_EQ(window.control<QTableView>("?LIST")->model()->rowCount(), 3);
        EXPECT_EQ(label(window, "?TOTALDEBITS"), "500.00");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");
        window.press("?CLOSE");
    });
    call(OVBrowseCashName);
}

// The viewer's line list keeps the user's widths under "OVViewCash"; "Reset column widths" and a
// close bring the designed widths back. A pressed header sorts the lines; the totals stay.
TEST_F(CashAccountWindowsTest, TheAccountViewersLineListKeepsItsLayoutAndSortsByItsHeaders)
{
    program.globals().PRESERVEWINDOWLOCATIONS = 1;
    program.globals().CURRENTFISCALPERIOD = 6;
    // Debit 500.00, credits 200.00 and 50.00: sorting by credit gives records 1, 3, 2, which
    // differs from the opening order that starts with 3.
    line(1, "1000", 6, "CR", "D", "500.00");
    line(2, "1000", 6, "CD", "C", "200.00");
    line(3, "1000", 6, "CD", "C", "50.00");
    const auto width = [](fw::WindowBase& window) {
        return window.control<QTableView>("?LIST")->horizontalHeader()->sectionSize(6);
    };
    const auto recordAt = [](fw::WindowBase& window, int row) {
        return window.control<QTableView>("?LIST")->model()->index(row, 10).data().toString().trimmed().toStdString();
    };
    // Measured in the first opening before the column is widened, and kept outside the handlers
    // because the two later openings compare with it.
    int designed = 0;
    program.script.on(OVViewCashName, [&](fw::WindowBase& window) {
        designed = width(window);
        EXPECT_TRUE(window.control("?RESETLIST")->isVisibleTo(&window.window()));
        // The first opening leaves column 6 wider by 90, the second finds that width and resets
        // it, and the third proves that the reset was kept.
        window.control<QTableView>("?LIST")->horizontalHeader()->resizeSection(6, designed + 90);
        // The Credit header: the smallest credit first; then reversed.
        Q_EMIT window.control<QTableView>("?LIST")->horizontalHeader()->sectionClicked(9);
        EXPECT_EQ(recordAt(window, 0), "1"); // no credit: blank sorts first
        EXPECT_EQ(recordAt(window, 1), "3");
        EXPECT_EQ(recordAt(window, 2), "2");
        EXPECT_EQ(label(window, "?TOTALCREDITS"), "250.00");
        window.press("?CLOSE");
    });
    callViewer();
    program.script.on(OVViewCashName, [&](fw::WindowBase& window) {
        EXPECT_EQ(width(window), designed + 90);
        EXPECT_EQ(recordAt(window, 0), "3"); // the order lasts only while the window is open
        window.press("?RESETLIST");
        EXPECT_EQ(width(window), designed);
        window.press("?CLOSE");
    });
    callViewer();
    program.script.on(OVViewCashName, [&](fw::WindowBase& window) {
        EXPECT_EQ(width(window), designed);
        window.press("?CLOSE");
    });
    callViewer();
    // Expectations inside a handler that never ran would pass unnoticed; zero remaining proves
    // that all three openings took place.
    EXPECT_EQ(program.script.remaining(), 0u);
}

// The cash list sorts by a pressed header (amounts by their value), a typed character finds the
// first account beginning with it, the account opened is the one highlighted in the order shown,
// and the list goes to the send-to kit with one total line of its balances.
TEST_F(CashAccountWindowsTest, TheCashListSortsFindsATypedAccountAndSendsItsTotalLine)
{
    // With 1020 inactive the list has three rows, with balances of 1,500.00, 300.00 and 25.00.
    // Account order and balance order are exact opposites, so a sort can't be mistaken for the
    // opening order.
    account("1010", "Payroll Cash", "C", 1);
    account("5100", "Petty Cash", "C", 1);
    rows.addBalance("1010", "0", "300.00", 12);
    rows.addBalance("5100", "0", "25.00", 12);
    // Sends the exported file into the test company's own folder, where it is read back below.
    program.globals().APPDATAFOLDER = program.company.folders().furniture.string();
    std::string opened;
    program.script.on(OVBrowseCashName, [&](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?LIST");
        EXPECT_EQ(cell(window, "?LIST", 0, 0), "1000");
        Q_EMIT list->horizontalHeader()->sectionClicked(2);
        // Compared as text, "1,500.00" would come before "25.00"; this order proves a comparison
        // by value.
        EXPECT_EQ(cell(window, "?LIST", 0, 0), "5100"); // 25.00 before 300.00 before 1,500.00
        EXPECT_EQ(cell(window, "?LIST", 1, 0), "1010");
        EXPECT_EQ(cell(window, "?LIST", 2, 0), "1000");
        Q_EMIT list->horizontalHeader()->sectionClicked(2);
        EXPECT_EQ(cell(window, "?LIST", 0, 0), "1000"); // pressed again: the other way round
        // The list needs the focus and a selection before the key is sent, so that the typed
        // character reaches it.
        list->setFocus();
        window.select("?LIST");
        window.pressKey(Qt::Key_5);
        // The list now runs 1000, 1010, 5100, so typing 5 lands on the third row. ?VIEW then has
        // to open 5100, which the title kept in opened confirms.
        EXPECT_EQ(list->currentRow(), 2);
        window.press("?VIEW");
        window.press("?SENDTO");
        window.press("?CLOSE");
    });
    program.script.on(OVViewCashName, [&](fw::WindowBase& window) {
        opened = window.window().windowTitle().toStdString();
        window.press("?CLOSE");
    });
    program.script.on("SendTo_Window", [](fw::WindowBase& window) { window.press("?OK"); });
    call(OVBrowseCashName);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(opened, "Cash Account Overview  (5100 - Petty Cash)");
    std::ifstream sent(program.company.folders().furniture / "Darnmoor" / "Cash Accounts" / "Cash Account Overview.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(sent, line);)
        lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    // A heading, three accounts and the total line.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Account,Description,Current Balance");
    EXPECT_EQ(lines[1], "1000,Operating Cash,\"1,500.00\"");
    // 1,500.00 plus 300.00 plus 25.00; the amount is in quotes because it contains a comma.
    EXPECT_EQ(lines[4], "Total,,\"1,825.00\"");
}

TEST_F(CashAccountWindowsTest, ACardsViewerHasItsOwnTitleAndNoCheckButton)
{
    // The first card listed is 2150, so that is the account the viewer shows.
    program.script.on(OVBrowseCreditName, [&](fw::WindowBase& window) {
        window.press("?VIEW");
        window.press("?CLOSE");
    });
    program.script.on(OVViewCashName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Credit Card Account Overview (2150 - Fleet Card)");
        EXPECT_FALSE(window.control("?VIEWCHECK")->isVisibleTo(&window.window()));
        EXPECT_EQ(window.control<QTableWidget>("?LIST:2")->rowCount(), 1);
        EXPECT_EQ(cell(window, "?LIST:2", 0, 3), "-1,250.00") << "the balance keeps its stored sign";
        window.press("?CLOSE");
    });
    call(OVBrowseCreditName);
}

TEST_F(CashAccountWindowsTest, TheRecentWindowServesItsThreeGroups)
{
    program.globals().CURRENTFISCALPERIOD = 12;
    account("1010", "Payroll Cash", "C", 1); // no balance row
    line(1, "1000", 12, "CD", "C", "200.00");
    // Posted to an account that isn't a cash account, through journal G/J: it stays out of the
    // cash group and is the single line of the "Adj" group.
    line(2, "5000", 12, "G/J", "D", "10.00");
    // The group must be set before the call, as the window takes it when it opens.
    overview.OverviewGroup = "Cash";
    program.script.on(OVViewRecentCashName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Recent Cash Transactions");
        // All three "C" accounts are here, the inactive 1020 included, although Show Inactive was
        // not chosen.
        ASSERT_EQ(window.control<QTableWidget>("?ACCOUNTLIST")->rowCount(), 3);
        EXPECT_EQ(cell(window, "?ACCOUNTLIST", 0, 2), "1,500.00");
        EXPECT_EQ(cell(window, "?ACCOUNTLIST", 1, 2), "0.00") << "no balance row for the period";
        EXPECT_EQ(window.control<QTableWidget>("?TRANSACTIONLIST")->rowCount(), 1);
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY2"), "1 Record");
        // Moving the selection reloads the transactions for that account; 1010 has no lines, which
        // also disables the two buttons.
        window.control<QTableWidget>("?ACCOUNTLIST")->selectRow(1);
        EXPECT_EQ(window.control<QTableWidget>("?TRANSACTIONLIST")->rowCount(), 0);
        EXPECT_FALSE(window.control("?SUMMARY")->isEnabled()) << "nothing to summarize";
        EXPECT_FALSE(window.control("?VIEWTRANSACTION")->isEnabled());
        testing::keepScreenshot(window.window(), "OVViewRecentCash-Cash");
        window.press("?CLOSE");
    });
    call(OVViewRecentCashName);

    overview.OverviewGroup = "Adj";
    program.script.on(OVViewRecentCashName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Recent General Journal Adjustments");
        EXPECT_FALSE(window.control("?ACCOUNTLIST")->isVisibleTo(&window.window()));
        EXPECT_FALSE(window.control("?LOC:RECORDCOUNTDISPLAY")->isVisibleTo(&window.window()));
        EXPECT_EQ(window.control<QTableWidget>("?TRANSACTIONLIST")->rowCount(), 1);
        // Changed while the window is open to prove that the lists don't follow it.
        overview.OverviewGroup = "Cash"; // read once, when the window opened
        EXPECT_EQ(window.control<QTableWidget>("?TRANSACTIONLIST")->rowCount(), 1);
        testing::keepScreenshot(window.window(), "OVViewRecentCash-Adj");
        window.press("?CLOSE");
    });
    call(OVViewRecentCashName);

    overview.OverviewGroup = "AR";
    program.script.on(OVViewRecentCashName, [&](fw::WindowBase& window) {
        // A group that is neither "Cash" nor "Adj" still opens a window, with the bare title and
        // both lists hidden.
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Recent");
        EXPECT_FALSE(window.control("?ACCOUNTLIST")->isVisibleTo(&window.window()));
        EXPECT_FALSE(window.control("?TRANSACTIONLIST")->isVisibleTo(&window.window()));
        window.press("?CLOSE");
    });
    call(OVViewRecentCashName);
}

} // namespace
} // namespace corlane::cormisc
