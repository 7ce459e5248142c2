// The graph window: each group's graph drawn in its region under its caption, and a picture of
// each.

#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/overview/company/OverviewComputation.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/DrawGraphs.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::overviewtest {

// One run of the test. The group chooses the graph and also names the picture and the test case,
// so it must be unique among the cases and made of characters GoogleTest accepts in a test name.
struct GraphCase {
    const char* group;
    const char* caption;
    const char* region;
};

class DrawGraphsTest : public ::testing::TestWithParam<GraphCase> {};

// Each case fills a new program with rows for all the groups, computes the figures from them and
// then opens the graph window for its own group. The rows are the same in every case, so a row
// changed for one graph can alter the picture of another.
TEST_P(DrawGraphsTest, DrawsTheGroupsGraphInItsRegion)
{
    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    rows.addCustomer(1);
    rows.addARInvoice({.id = 1, .amount = "600.00", .dueOffset = 3});
    rows.addARInvoice({.id = 2, .amount = "250.00", .dueOffset = -40});
    rows.addVendor(1);
    rows.addAPInvoice({.approved = "300.00", .dueOffset = 9});
    rows.addAPInvoice({.id = 2, .approved = "120.00", .dueOffset = -10});
    rows.addAccount("1000", "C", "1500.00", 12, "Operating cash");
    rows.addAccount("1010", "C", "700.00", 12, "Payroll cash");
    rows.addAccount("2330", "V", "-400.00", 12, "Fleet card");
    // The account, its balance and the statement line below are tied together by the code "4000";
    // change it in all three places.
    rows.addAccount("4000", "S", "-900.00", 2, "Sales");
    rows.addBalance("4000", 3, "-1200.00");
    rows.addStatementLine(1, 1, 10, "S", true, "4000");
    rows.addJob(1, "10000.00", "4000.00", "3000.00", "400.00", "3500.00");
    rows.addOrder(1, "800.00", 0, makeDate(2, 10, 2027));
    rows.addOrder(2, "300.00", 0, makeDate(3, 1, 2027));
    // A unit with the year's income and costs, and an employee's pay, burden and fringes.
    data::EQHEADER::Record unit{};
    unit.EQUIPMENTID = "EQ1";
    unit.InternalIncomeTotal2 = money("2400.00");
    unit.RentalIncomeTotal2 = money("900.00");
    insertRow<data::EQHEADER>(program.session(), unit);
    data::EQCOST::Record cost{};
    // The key begins with the unit's id filled up with blanks to ten characters, followed by the
    // cost type. The blanks are part of the key, so a longer id needs fewer of them.
    cost.RecordID = "EQ1       FUEL";
    cost.CostTotal2 = money("1750.00");
    insertRow<data::EQCOST>(program.session(), cost);
    data::PREMP::Record employee{};
    employee.EmployeeID = 1;
    insertRow<data::PREMP>(program.session(), employee);
    rows.addPayroll(1, 2027, "5000.00", "250.00");
    data::PRTRANS::Record check{};
    check.TransID = 1;
    // The check belongs to the employee added above through EmployeeID 1, and the fringe below
    // belongs to this check through TransID 1.
    check.EmployeeID = 1;
    check.FPPaid = 2;
    check.SSEmployer = money("1240.00");
    check.MCEmployer = money("290.00");
    check.SUTAEmployer = money("420.00");
    insertRow<data::PRTRANS>(program.session(), check);
    data::PRUNTRAN::Record fringe{};
    fringe.RecordID = 1;
    fringe.TransID = 1;
    fringe.PaidBy = "Employer";
    fringe.Amount = money("1600.00");
    insertRow<data::PRUNTRAN>(program.session(), fringe);
    OverviewModule module;
    OverviewComputation computation(program.session(), module.figures, OverviewScope::Everything);
    // The computation works in steps and has to be finished before the window opens, as the graphs
    // are drawn from module.figures. A step that returns anything but 0 ends the test at once
    // instead of being repeated.
    while (!computation.finished())
        ASSERT_EQ(computation.step(), 0);
    // Set after the last step, so the computation can no longer overwrite it.
    module.figures.OverviewStatement = 1;
    module.GraphGroup = GetParam().group;
    module.GraphAnchorX = 100;
    module.GraphAnchorY = 80;
    program.script.on(DrawGraphsName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), GetParam().caption);
        // Has to come before the next check, which dereferences the control.
        ASSERT_NE(window.control(GetParam().region), nullptr);
        // isVisibleTo asks whether the region would show once its window does, so the answer
        // doesn't depend on the window itself being on screen.
        EXPECT_TRUE(window.control(GetParam().region)->isVisibleTo(&window.window()));
        testing::keepScreenshot(window.window(), std::string("DrawGraphs-") + GetParam().group);
        window.press("?CLOSE");
    });
    DrawGraphs(program.session(), program.environment, module);
    // Would be 1 if the graph window had never opened, in which case none of the checks in the
    // handler would have run.
    EXPECT_EQ(program.script.remaining(), 0u);
}

// Cash and Credit share the region ?CASHGRAPH, so for these two it is the caption that tells one
// graph from the other.
INSTANTIATE_TEST_SUITE_P(Groups, DrawGraphsTest,
                         ::testing::Values(GraphCase{"AR", "Accounts Receivable", "?ARGRAPH"},
                                           GraphCase{"AP", "Accounts Payable", "?APGRAPH"},
                                           GraphCase{"JC", "Job Costing", "?JOBGRAPH"},
                                           GraphCase{"Cash", "Cash", "?CASHGRAPH"},
                                           GraphCase{"Credit", "Credit Cards", "?CASHGRAPH"},
                                           GraphCase{"Profit", "Profit", "?PROFITGRAPH"},
                                           GraphCase{"PO", "Purchase Orders", "?POGRAPH"},
                                           GraphCase{"PR", "Payroll Distribution", "?PRGRAPH"},
                                           GraphCase{"EQ", "Equipment Costing", "?EQUIPMENTGRAPH"}),
                         [](const ::testing::TestParamInfo<GraphCase>& caseInfo) { return std::string(caseInfo.param.group); });

} // namespace corlane::cormisc::overviewtest
