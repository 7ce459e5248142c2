// The financial overview on the offscreen platform: the set-up first for a company with nothing
// assigned, the company's earlier assignment carried into the first statement of several, the
// cost-type names, the graphs question, the balance sheet cleared at the close, and a picture
// of every tab.

#include "cormisc/overview/statements/windows/FinancialOverviewWindows.h"

#include "cordata/tables/GLSTMT.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewReports.h"
#include "cormisc/overview/statements/PrintOverview2.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/ChartView.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"
#include "support/CommandOutput.h"
#include "support/TempFolder.h"
#include "tests/cormisc/overview/statements/FinancialOverviewCompany.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace corlane::cormisc {
namespace {

using statementtest::FinancialOverviewCompany;
using statementtest::OverviewCompanyOptions;
namespace L = statementtest::overview_lines;

std::string shownText(fw::WindowBase& window, const std::string& equate)
{
    return window.control<QLabel>(equate)->text().toStdString();
}

// The members' order matters: rows is built from program.company, so program has to come first.
class FinancialOverviewWindowTest : public ::testing::Test {
protected:
    explicit FinancialOverviewWindowTest(OverviewCompanyOptions options = {}) : rows(program.company, options)
    {
        // A new temporary folder for each test, so a PDF found there was printed by that test.
        program.globals().PDFPATH = pdfFolder.path().string();
        program.globals().GLO_PRINTPREVIEW = 0;
        registerFinancialOverviewProcedures(registry, overview, nullptr);
        // The set-up stands in for the user: it assigns the fixture's lines to the statement.
        registry.add(SetupOverviewName, "Set Up", [this](data::Session&, fw::WindowEnvironment&) {
            ++setUps;
            // Writes the same lines to statement 1 and to the company's set-up record. It runs
            // when the window calls it, so assigned may be filled after this registration.
            rows.setStatementSlots(1, assigned);
            rows.updateSetup([this](data::SYSTEMS::Record& setup) {
                for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
                    setup.OverviewCategoryLines[slot] = assigned[slot];
            });
        });
        assigned = rows.slotLines();
    }

    void run() { ASSERT_TRUE(registry.call(OVManagementName, program.session(), program.environment)); }

    // Reads the printed report as text and then deletes it, so a second call can't return the
    // first printout. pdftotext must be on the path.
    std::string printedText()
    {
        const std::filesystem::path pdf = pdfFolder.path() / OverviewReportPdf;
        int status = -1;
        // The -layout option keeps a label and its amount on one line, which the tests' patterns
        // rely on; the quotes allow for spaces in the path.
        const std::string text = testsupport::commandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null", status);
        std::filesystem::remove(pdf);
        return text;
    }

    testing::WindowTestProgram program{data::allTables()};
    FinancialOverviewCompany rows;
    testsupport::TempFolder pdfFolder;
    OverviewModule overview;
    fw::ProcedureRegistry registry;
    OverviewSlots assigned{};
    int setUps = 0;
};

TEST_F(FinancialOverviewWindowTest, ASingleStatementWithNothingAssignedOpensTheSetUpFirst)
{
    // Empties the slots of statement 1 so that the window finds nothing assigned.
    rows.setStatementSlots(1, {});
    program.script.on(OVManagementName, [&](fw::WindowBase& window) {
        // Already 1 inside the handler: the set-up ran before the window was handed over, which is
        // why the amounts below are filled.
        EXPECT_EQ(setUps, 1);
        EXPECT_EQ(shownText(window, "?MOD:CURRENTASSETS"), "1,200.00") << "computed on the set-up's assignment";
        EXPECT_FALSE(window.control("?GLS:DESCRIPTION")->isVisibleTo(&window.window())) << "one statement";
        window.press("?CLOSE");
    });
    run();
}

TEST_F(FinancialOverviewWindowTest, AnAssignedCompanyOpensWithoutTheSetUpAndShowsEveryTab)
{
    // Copies the fixture's lines into the company's set-up record, slot by slot, so that the
    // window need not ask for them.
    rows.updateSetup([this](data::SYSTEMS::Record& setup) {
        for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
            setup.OverviewCategoryLines[slot] = assigned[slot];
    });
    program.script.on(OVManagementName, [&](fw::WindowBase& window) {
        EXPECT_EQ(setUps, 0);
        EXPECT_EQ(shownText(window, "?MOD:LIABILITIESANDEQUITY"), "2,000.00");
        EXPECT_EQ(shownText(window, "?MOD:LIQUID2"), "2.25");
        EXPECT_EQ(shownText(window, "?MOD:NETPROFIT"), "470.00");
        // Net profit 470.00 on revenue of 2,000.00 is 23.50 percent.
        EXPECT_EQ(shownText(window, "?MOD:NETPROFITPERCENT"), "23.50%");
        EXPECT_EQ(shownText(window, "?MOD:GALABOR"), "30.00%");
        for (const char* graph : {"?INSIGHT", "?INSIGHT:2", "?INSIGHT:3", "?INSIGHT:4", "?INSIGHT:5", "?INSIGHT:6"})
            EXPECT_FALSE(window.control<fw::ChartView>(graph)->chart().series.empty()) << graph;
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        // Stops before the loop if the number of tabs differs, because names has six entries and
        // is indexed by the tab.
        ASSERT_EQ(sheet->count(), 6);
        const char* names[] = {"BalanceSheet", "Ratios", "IncomeStatement", "Burden", "JobProfit", "JobCost"};
        for (int tab = 0; tab < sheet->count(); ++tab) {
            // The tab is brought to the front before its picture is taken; names must follow the
            // tab order.
            sheet->setCurrentIndex(tab);
            testing::keepScreenshot(window.window(), std::string("OVManagement-") + names[tab]);
        }
        window.press("?CLOSE");
    });
    run();
}

TEST_F(FinancialOverviewWindowTest, TheCostTypeRowsTakeTheCompanysNames)
{
    // UDCOSTTYPEL names the first row and UDCOSTTYPE the sixth. Each name is used twice: as it is
    // in one place, and with " Costs" added on the job cost rows.
    program.globals().UDCOSTTYPEL = "Wages";
    program.globals().UDCOSTTYPE = "Overhead";
    program.script.on(OVManagementName, [&](fw::WindowBase& window) {
        EXPECT_EQ(shownText(window, "?COSTTYPE1"), "Wages");
        EXPECT_EQ(shownText(window, "?COSTTYPE6"), "Overhead");
        EXPECT_EQ(shownText(window, "?COSTTYPE2"), "Material") << "an unnamed cost type keeps its design name";
        EXPECT_EQ(shownText(window, "?JOBCOSTTYPE1"), "Wages Costs");
        EXPECT_EQ(shownText(window, "?JOBCOSTTYPE6"), "Overhead Costs");
        window.press("?CLOSE");
    });
    run();
}

TEST_F(FinancialOverviewWindowTest, CancelInTheGraphsQuestionPrintsNothing)
{
    // The number is the button the test answers with; 3 is Cancel here.
    program.messages().expect("Do you wish to include graphs in your printout?", 3);
    program.script.on(OVManagementName, [&](fw::WindowBase& window) {
        window.press("?PRINT");
        window.press("?CLOSE");
    });
    run();
    EXPECT_FALSE(std::filesystem::exists(pdfFolder.path() / OverviewReportPdf));
    // The layout name was put in REPORTFILTER although nothing was printed.
    EXPECT_EQ(corlane::clip(program.globals().REPORTFILTER.str()), FinancialOverviewLayout);
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1) << "the preview setting is back";
}

TEST_F(FinancialOverviewWindowTest, ClosingClearsTheBalanceSheetAndKeepsTheRest)
{
    // Answer 2 lets the printing go ahead, unlike the 3 of the Cancel test.
    program.messages().expect("Do you wish to include graphs in your printout?", 2);
    program.script.on(OVManagementName, [&](fw::WindowBase& window) {
        window.press("?PRINT");
        window.press("?CLOSE");
    });
    run();
    // Holds the report printed before the close. Reading it here also removes the file, so the
    // text read later must come from the second printing.
    const std::string whileOpen = printedText();
    EXPECT_TRUE(std::regex_search(whileOpen, std::regex(R"(Current Liabilities\s+400\.00\s)"))) << whileOpen;
    // The print procedure prints the figures as the window left them.
    program.globals().REPORTFILTER = FinancialOverviewLayout;
    // Prints again without the window, from the figures left in the shared overview module:
    // current liabilities drop from 400.00 to 0.00 while revenue stays 2,000.00.
    ASSERT_TRUE(registry.call(PrintOverview2Name, program.session(), program.environment));
    const std::string afterClose = printedText();
    EXPECT_TRUE(std::regex_search(afterClose, std::regex(R"(Current Liabilities\s+0\.00\s)"))) << afterClose;
    EXPECT_TRUE(std::regex_search(afterClose, std::regex(R"(Revenue\s+2,000\.00\s)"))) << "the revenue is kept";
}

// The same fixture with the multiple-statements option on, which has to be passed up because the
// company is built in the base constructor.
class SeveralStatementsWindowTest : public FinancialOverviewWindowTest {
protected:
    SeveralStatementsWindowTest() : FinancialOverviewWindowTest({.multipleStatements = 1}) {}
};

TEST_F(SeveralStatementsWindowTest, AFirstStatementWithSlots3And7And18EmptyTakesTheCompanysAssignment)
{
    // The company's earlier assignment is complete, while statement 1 below gets a single slot, so
    // the source of the final values is clear.
    rows.updateSetup([this](data::SYSTEMS::Record& setup) {
        for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
            setup.OverviewCategoryLines[slot] = assigned[slot];
    });
    OverviewSlots partial{};
    partial[0] = L::Cash; // slot 0 alone: nothing counts as assigned yet
    rows.setStatementSlots(1, partial);
    // A second statement makes the choice list hold two entries.
    rows.addStatement(2, "Second Layout");
    program.script.on(OVManagementName, [&](fw::WindowBase& window) {
        EXPECT_EQ(setUps, 0);
        auto* list = window.control<QComboBox>("?GLS:DESCRIPTION");
        EXPECT_TRUE(list->isVisibleTo(&window.window()));
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(shownText(window, "?MOD:CURRENTASSETS"), "1,200.00");
        window.press("?CLOSE");
    });
    run();
    // Fetches statement 1 from the table after the window has closed, to prove that the assignment
    // was stored and not just used for the display.
    data::Table<data::GLSTMT>& statements = program.session().access<data::GLSTMT>();
    statements.clear();
    statements.rec().StatementID = 1;
    ASSERT_EQ(statements.tryFetch(data::GLSTMT::KeyStatementID), 0);
    for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
        EXPECT_EQ(statements.rec().OverviewCategoryLines[slot], assigned[slot]) << "slot " << slot;
}

TEST_F(SeveralStatementsWindowTest, WithoutAnyStatementOfItsOwnTheStandardOneIsAdded)
{
    // Takes away the fixture's one statement, so the entry in the list must have been added by the
    // opening.
    rows.removeStatement(1);
    rows.updateSetup([this](data::SYSTEMS::Record& setup) {
        for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
            setup.OverviewCategoryLines[slot] = assigned[slot];
    });
    program.script.on(OVManagementName, [&](fw::WindowBase& window) {
        auto* list = window.control<QComboBox>("?GLS:DESCRIPTION");
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->itemText(0).toStdString(), "Standard Financial Statement");
        window.press("?CLOSE");
    });
    run();
}

} // namespace
} // namespace corlane::cormisc
