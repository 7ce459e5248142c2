// The general ledger detail window: the three balances and the totals of the listed lines for
// the account the chart-of-accounts form hands over, the header order its send-to keeps, and
// its picture.

#include "cordata/tables/GLBAL.h"
#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc::drilldowntest {

// Opens the detail window either from the globals a calling form sets or from the account and
// period already in the module, and compares what it shows with rows inserted beforehand.
class GLDetailWindowTest : public DrillDownWindowTest {};

TEST_F(GLDetailWindowTest, ShowsTheStoredBalancesBesideTheListedLines)
{
    data::GLBAL::Record balance{};
    balance.AccountNumber = "6100";
    balance.FiscalPeriod = 3;
    // The figures agree with each other: the lines below net to 100.00 - 30.00 = 70.00, and
    // 1,070.00 - 70.00 leaves the beginning balance of 1,000.00.
    balance.Balance = money("70.00");
    balance.RunningBalance = money("1070.00");
    insertRow<data::GLBAL>(program.session(), balance);
    rows.addLine({.id = 1, .account = "6100", .side = "D", .amount = "100.00"});
    rows.addLine({.id = 2, .account = "6100", .side = "C", .amount = "30.00"});
    // The module is left unset here, so the account and the period can reach the window only
    // through these globals.
    program.globals().REPORTFILTER = "From UpdateGLMaster";
    program.globals().ACCOUNTFIELD = "6100";
    program.globals().DECIMALVARIABLE = Decimal(3);
    program.script.on(OVGLDetailName, [&](fw::WindowBase& window) {
        EXPECT_EQ(label(window, "?GLM:DESCRIPTION"), "Office Supplies");
        EXPECT_EQ(label(window, "?TBFISCALDESC"), "Period 3 2027");
        EXPECT_EQ(label(window, "?BEGINNINGBALANCE"), "1,000.00");
        EXPECT_EQ(label(window, "?LISTEDTRANSACTIONS"), "70.00");
        EXPECT_EQ(label(window, "?ENDINGBALANCE"), "1,070.00");
        EXPECT_EQ(rowCount(window, "?BROWSE:1"), 2);
        testing::keepScreenshot(window.window(), "OVGLDetail");
        window.press("?CLOSE");
    });
    OVGLDetail(program.session(), program.environment, module, registry);
    EXPECT_EQ(module.DetailAccount, "6100");
    // The hand-over is used up by the window; its account lives on in module.DetailAccount.
    EXPECT_EQ(program.globals().REPORTFILTER.str(), "");
}

// A header press orders the lines; the list's pop-up menu sends them in that order.
TEST_F(GLDetailWindowTest, SendsTheLinesInTheOrderAHeaderPressGaveThem)
{
    rows.addLine({.id = 1, .account = "6100", .side = "D", .amount = "100.00"});
    rows.addLine({.id = 2, .account = "6100", .side = "C", .amount = "30.00"});
    module.DetailAccount = "6100";
    module.FPTo = 3;
    program.globals().APPDATAFOLDER = program.company.folders().furniture.string();
    program.script.on(OVGLDetailName, [&](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?BROWSE:1");
        Q_EMIT list->horizontalHeader()->sectionClicked(7);
        Q_EMIT list->horizontalHeader()->sectionClicked(7); // the second press reverses the order
        EXPECT_EQ(cell(window, "?BROWSE:1", 0, 7), "2");
        // The pop-up menu's entries are actions of the list, so triggering one does what choosing
        // it from the menu would.
        for (QAction* item : list->actions())
            if (item->text() == "SendTo")
                item->trigger();
        window.press("?CLOSE");
    });
    // This window opens while the handler above is still running, so its own handler must be
    // registered before OVGLDetail is called.
    program.script.on("SendTo_Window", [](fw::WindowBase& window) { window.press("?OK"); });
    OVGLDetail(program.session(), program.environment, module, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    ASSERT_EQ(program.desktop.opened.size(), 1u);
    std::ifstream sent(program.desktop.opened[0]);
    std::vector<std::string> lines;
    for (std::string line; std::getline(sent, line);)
        lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    ASSERT_EQ(lines.size(), 3u);
    // The first line is not one of the rows, so the rows start at index 1. The text from the last
    // comma on is the final column, which must read 2 and then 1 as in the window.
    EXPECT_EQ(lines[1].substr(lines[1].rfind(',')), ",2");
    EXPECT_EQ(lines[2].substr(lines[2].rfind(',')), ",1");
}

TEST_F(GLDetailWindowTest, ATypedAccountThatDoesNotExistOpensThePickerAndShowsThePickedAccount)
{
    int picks = 0;
    registry.add("BROWSEGLMASTER", "Chart of Accounts", [&](data::Session& session, fw::WindowEnvironment&) {
        ++picks;
        // The window has to ask for a selection, not for plain browsing, or the picker would have
        // nothing to answer.
        EXPECT_EQ(session.thread().GLOBALREQUEST, data::SelectRecord);
        session.rec<data::GLMASTER>().AccountNumber = "1000";
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    // The only line belongs to the account that will be picked. Total debits of 12.00 therefore
    // show that the list moved from 6100 to 1000, not just the account field.
    rows.addLine({.id = 1, .account = "1000", .side = "D", .amount = "12.00"});
    module.DetailAccount = "6100";
    module.FPTo = 3;
    program.script.on(OVGLDetailName, [&](fw::WindowBase& window) {
        window.control<QLineEdit>("?DETAILACCOUNT")->setText("9999");
        window.press("?DETAILACCOUNT");
        EXPECT_EQ(window.control<QLineEdit>("?DETAILACCOUNT")->text().toStdString(), "1000");
        EXPECT_EQ(label(window, "?GLM:DESCRIPTION"), "Checking");
        EXPECT_EQ(label(window, "?TOTALDEBITS"), "12.00");
        window.press("?CLOSE");
    });
    OVGLDetail(program.session(), program.environment, module, registry);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(module.DetailAccount, "1000");
}

} // namespace corlane::cormisc::drilldowntest
