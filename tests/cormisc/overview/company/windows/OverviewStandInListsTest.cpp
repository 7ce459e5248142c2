// The drill-down lists the dashboard opens show the rows their figure counts: the customers of
// the clicked aging period after the dashboard set their flags, and the ledger lines of the cash
// accounts in the recent cash list; a picture of each.

#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/OverviewSaved.h"
#include "cormisc/overview/company/windows/OverviewStandIns.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/BrowseWindow.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

std::vector<std::string> firstColumn(fw::WindowBase& window)
{
    auto* list = window.control<QTableView>("?Browse:1");
    std::vector<std::string> shown;
    if (list == nullptr)
        return shown;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        shown.push_back(list->model()->data(list->model()->index(row, 0)).toString().trimmed().toStdString());
    return shown;
}

TEST(OverviewStandInListsTest, AnAgingRegionListsTheCustomersOfItsPeriod)
{
    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    for (std::uint32_t customer = 1; customer <= 3; ++customer)
        rows.addCustomer(customer);
    // Offsets of -10 and -12 days fall in the first aging period and -40 in the second, so the
    // first region must list customers 1 and 3 and the second customer 2.
    rows.addARInvoice({.id = 1, .customer = 1, .amount = "100.00", .dueOffset = -10});
    rows.addARInvoice({.id = 2, .customer = 2, .amount = "200.00", .dueOffset = -40});
    rows.addARInvoice({.id = 3, .customer = 3, .amount = "300.00", .dueOffset = -12});
    OverviewModule module;
    fw::ProcedureRegistry registry;
    registerOverviewStandIns(registry, module);
    std::vector<std::vector<std::string>> listed;
    program.script.on(OverviewSavedName, [](fw::WindowBase& window) {
        window.press("?ARAGING1REGION");
        window.press("?ARAGING2REGION");
        window.press("?CLOSE");
    });
    for (const char* picture : {"OVBrowseARCustByPeriod-1", "OVBrowseARCustByPeriod-2"}) {
        // The handler runs after this loop has ended, so it holds its own copy of the name. Both
        // handlers wait under the same procedure name and are taken in the order queued, which
        // pairs the first picture with the first region.
        const std::string name = picture;
        program.script.on("OVBrowseARCustByPeriod", [&listed, name](fw::WindowBase& window) {
            listed.push_back(firstColumn(window));
            testing::keepScreenshot(window.window(), name);
            window.press("?Close");
        });
    }
    OverviewSaved(program.session(), program.environment, module, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(listed, (std::vector<std::vector<std::string>>{{"1", "3"}, {"2"}}));
}

TEST(OverviewStandInListsTest, TheRecentCashListShowsTheLinesOfTheCashAccounts)
{
    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    rows.addAccount("1000", "C", "500.00");
    rows.addAccount("2330", "V", "-80.00");
    for (const auto& [id, account] : std::vector<std::pair<std::int32_t, const char*>>{{1, "1000"}, {2, "2330"}, {3, "1000"}}) {
        data::GLTRANS::Record line{};
        line.RecordID = id;
        line.AccountNumber = account;
        line.Description = "Line " + std::to_string(id);
        line.Amount = money("10.00");
        insertRow<data::GLTRANS>(program.session(), line);
    }
    OverviewModule module;
    fw::ProcedureRegistry registry;
    registerOverviewStandIns(registry, module);
    std::vector<std::vector<std::string>> listed;
    program.script.on("OVViewRecentCash", [&listed](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Recent Cash Transactions");
        listed.push_back(firstColumn(window));
        testing::keepScreenshot(window.window(), "OVViewRecentCash-StandIn");
        window.press("?Close");
    });
    module.OverviewGroup = "Cash";
    ASSERT_TRUE(registry.call("OVViewRecentCash", program.session(), program.environment));
    // A handler serves one opening, so the second call needs its own.
    program.script.on("OVViewRecentCash", [&listed](fw::WindowBase& window) {
        listed.push_back(firstColumn(window));
        window.press("?Close");
    });
    module.OverviewGroup = "Adj";
    ASSERT_TRUE(registry.call("OVViewRecentCash", program.session(), program.environment));
    EXPECT_EQ(listed, (std::vector<std::vector<std::string>>{{"1000", "1000"}, {"1000", "2330", "1000"}}));
}

} // namespace corlane::cormisc::overviewtest
