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

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using statementtest::money;
using statementtest::StatementCompany;

std::string cell(fw::WindowBase& window, const char* equate, int row, int column)
{
    QTableWidgetItem* item = window.control<QTableWidget>(equate)->item(row, column);
    return item == nullptr ? std::string("<none>") : item->text().toStdString();
}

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
        registerFinancialOverviewProcedures(registry, overview, nullptr);
        account("1000", "Operating Cash", "C", 1);
        account("1020", "Old Savings", "C", 0);
        account("2150", "Fleet Card", "V", 1, "5000.00", "1000.00");
        account("2160", "Travel Card", "V", 1, "2000.00", "0");
        rows.addBalance("1000", "0", "1500.00", 12);
        rows.addBalance("1020", "0", "75.00", 12);
        rows.addBalance("2150", "0", "-1250.00", 12);
        rows.addBalance("2160", "0", "-1999.00", 12);
    }

    void account(const char* number, const char* description, const char* type, std::uint8_t active,
                 const char* limit = "0", const char* warning = "0")
    {
        data::GLMASTER::Record row{};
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

    void call(const char* name) { ASSERT_TRUE(registry.call(name, program.session(), program.environment)); }

    testing::WindowTestProgram program{data::allTables()};
    StatementCompany rows{program.company, {}};
    OverviewModule overview;
    fw::ProcedureRegistry registry;
    std::int32_t accountId_ = 0;
};

TEST_F(CashAccountWindowsTest, TheCardListShowsOwedAndRemainingAndRedPastTheWarning)
{
    program.script.on(OVBrowseCreditName, [&](fw::WindowBase& window) {
        ASSERT_EQ(window.control<QTableWidget>("?LIST")->rowCount(), 2);
        EXPECT_EQ(cell(window, "?LIST", 0, 2), "1,250.00");
        EXPECT_EQ(cell(window, "?LIST", 0, 3), "5,000.00");
        EXPECT_EQ(cell(window, "?LIST", 0, 4), "3,750.00");
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->item(0, 0)->foreground().color(), QColor(255, 0, 0))
            << "1,250.00 is past the warning of 1,000.00";
        EXPECT_EQ(cell(window, "?LIST", 1, 5), "") << "a warning of 0 shows blank";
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
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->rowCount(), 1);
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "1 Record");
        EXPECT_EQ(label(window, "?LOC:TOTALAMOUNT"), "1,500.00");
        window.control<QCheckBox>("?SHOWINACTIVE")->click();
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->rowCount(), 2);
        EXPECT_EQ(label(window, "?LOC:TOTALAMOUNT"), "1,575.00");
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
    line(1, "1000", 5, "CR", "D", "500.00");
    line(2, "1000", 6, "CD", "C", "200.00");
    line(3, "1000", 6, "CD", "C", "50.00", 1);
    program.script.on(OVBrowseCashName, [&](fw::WindowBase& window) {
        window.press("?VIEW");
        window.press("?CLOSE");
    });
    program.script.on(OVViewCashName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Cash Account Overview  (1000 - Operating Cash)");
        EXPECT_TRUE(window.control("?VIEWCHECK")->isVisibleTo(&window.window()));
        auto* periods = window.control<QComboBox>("?FPQDESCRIPTION");
        EXPECT_EQ(periods->itemText(0).toStdString(), "All Fiscal Periods");
        EXPECT_EQ(periods->itemText(1).toStdString(), "(37) JAN24");
        EXPECT_EQ(periods->currentText().toStdString(), "(6) P6");
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->rowCount(), 2);
        EXPECT_EQ(label(window, "?TOTALCREDITS"), "250.00") << "the voided line counts";
        EXPECT_EQ(label(window, "?TOTALDEBITS"), "");
        EXPECT_EQ(cell(window, "?LIST", 0, 0), "void");
        testing::keepScreenshot(window.window(), "OVViewCash");
        periods->setCurrentIndex(0);
        emit periods->activated(0);
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->rowCount(), 3);
        EXPECT_EQ(label(window, "?TOTALDEBITS"), "500.00");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");
        window.press("?CLOSE");
    });
    call(OVBrowseCashName);
}

TEST_F(CashAccountWindowsTest, ACardsViewerHasItsOwnTitleAndNoCheckButton)
{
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
    line(2, "5000", 12, "G/J", "D", "10.00");
    overview.OverviewGroup = "Cash";
    program.script.on(OVViewRecentCashName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Recent Cash Transactions");
        ASSERT_EQ(window.control<QTableWidget>("?ACCOUNTLIST")->rowCount(), 3);
        EXPECT_EQ(cell(window, "?ACCOUNTLIST", 0, 2), "1,500.00");
        EXPECT_EQ(cell(window, "?ACCOUNTLIST", 1, 2), "0.00") << "no balance row for the period";
        EXPECT_EQ(window.control<QTableWidget>("?TRANSACTIONLIST")->rowCount(), 1);
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY2"), "1 Record");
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
        overview.OverviewGroup = "Cash"; // read once, when the window opened
        EXPECT_EQ(window.control<QTableWidget>("?TRANSACTIONLIST")->rowCount(), 1);
        testing::keepScreenshot(window.window(), "OVViewRecentCash-Adj");
        window.press("?CLOSE");
    });
    call(OVViewRecentCashName);

    overview.OverviewGroup = "AR";
    program.script.on(OVViewRecentCashName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Recent");
        EXPECT_FALSE(window.control("?ACCOUNTLIST")->isVisibleTo(&window.window()));
        EXPECT_FALSE(window.control("?TRANSACTIONLIST")->isVisibleTo(&window.window()));
        window.press("?CLOSE");
    });
    call(OVViewRecentCashName);
}

} // namespace
} // namespace corlane::cormisc
