// The set-up of the financial overview's categories and the check register stand-ins: the set-up
// offers the statement's lines and saves the choice in the statement and in the company's copy of
// a company with one statement; the register lists the account named in REPORTFILTER.

#include "areas/corgl/windows/CheckRegisterStandIns.h"
#include "areas/corm2/windows/SetupOverview.h"

#include "AreaTestProgram.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "framework/BrowseWindow.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"

#include <QComboBox>
#include <QDialog>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace corlane::areas {
namespace {

// Uses a non-fatal check, so that a picture that cannot be saved fails the test but still lets the
// handler go on to close its window.
void keepStandInScreenshot(fw::WindowBase& window, const std::string& name)
{
    std::string errorText;
    EXPECT_TRUE(fw::saveScreenshot(window.window(), std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots", name,
                                   errorText))
        << errorText;
}

// The company starts with one setup row, one statement and three statement lines. The transactions
// table is part of the company too, but the register test opens and fills it itself.
class FinancialOverviewStandInsTest : public ::testing::Test {
protected:
    FinancialOverviewStandInsTest()
    {
        data::Session& session = *test.session;
        auto& setup = session.access<data::SYSTEMS>();
        auto& statements = session.access<data::GLSTMT>();
        auto& lines = session.access<data::GLGROUP>();
        if (setup.tryOpen() != 0 || statements.tryOpen() != 0 || lines.tryOpen() != 0)
            throw std::runtime_error("the test tables cannot be opened");
        setup.clear();
        setup.rec().CompanyName = "Stand-in Builders";
        // A recognisable value that the set-up window has no reason to touch; the test reads it
        // back to see that saving left the rest of the row alone.
        setup.rec().LastJournalNo = 77;
        statements.clear();
        // This must stay the sole statement: the company's copy is expected to change because
        // there is no other.
        statements.rec().StatementID = 1;
        statements.rec().Description = "Standard Financial Statement";
        if (setup.insert() != 0 || statements.insert() != 0)
            throw std::runtime_error("the setup rows were not added");
        // The H row is the heading that the choices must leave out; the two T rows are the lines
        // that can be chosen.
        const std::tuple<std::uint16_t, const char*, const char*> rows[] = {
            {1, "H", "Balance Sheet"}, {2, "T", "Current assets"}, {3, "T", "Total assets"}};
        for (const auto& [id, type, description] : rows) {
            lines.clear();
            lines.rec().GroupID = id;
            lines.rec().StatementID = 1;
            // The sort number equals the line's id, so the choices come in the order 2, 3 and
            // their positions can be worked out in the test.
            lines.rec().SortID = id;
            lines.rec().Type = type;
            lines.rec().Description = description;
            if (lines.insert() != 0)
                throw std::runtime_error("a statement line was not added");
        }
    }

    testing::AreaTestProgram test{
        {&data::SYSTEMS::def(), &data::GLSTMT::def(), &data::GLGROUP::def(), &data::GLTRANS::def()}};
};

TEST_F(FinancialOverviewStandInsTest, TheSetUpSavesTheChoiceInTheStatementAndTheCompanysCopy)
{
    test.script.on(SetupOverviewProcedure, [](fw::WindowBase& window) {
        auto* currentAssets = window.control<QComboBox>("?SLOT1");
        ASSERT_EQ(currentAssets->count(), 3) << "none, and the two lines that are no heading";
        currentAssets->setCurrentIndex(1);
        window.control<QComboBox>("?SLOT4")->setCurrentIndex(2);
        keepStandInScreenshot(window, "SETUPOVERVIEW");
        window.press("?OK");
    });
    ASSERT_TRUE(test.registry.call(SetupOverviewProcedure, *test.session, test.environment));
    auto& statements = test.session->access<data::GLSTMT>();
    // The buffer is cleared and the row fetched by its key, so the checks see what was stored and
    // not what the window left in memory.
    statements.clear();
    statements.rec().StatementID = 1;
    ASSERT_EQ(statements.tryFetch(data::GLSTMT::KeyStatementID), 0);
    EXPECT_EQ(statements.rec().OverviewCategoryLines[0], 2);
    EXPECT_EQ(statements.rec().OverviewCategoryLines[3], 3);
    auto& setup = test.session->access<data::SYSTEMS>();
    // Starts from the beginning in stored order; the table has a single row, so the first one read
    // is the company's.
    ASSERT_EQ(setup.setStored(), 0);
    ASSERT_EQ(setup.tryNext(), 0);
    EXPECT_EQ(setup.rec().OverviewCategoryLines[0], 2) << "one statement: the company's copy too";
    EXPECT_EQ(setup.rec().LastJournalNo, 77u) << "nothing else of the company's row changes";
}

TEST_F(FinancialOverviewStandInsTest, TheRegisterListsTheAccountNamedInItsFirstTwelveCharacters)
{
    auto& lines = test.session->access<data::GLTRANS>();
    ASSERT_EQ(lines.tryOpen(), 0);
    // Two lines belong to 2330 and one to 1000, so a count of two proves the filter: an unfiltered
    // list would show three.
    for (const auto& [id, account] : {std::pair{1, "2330"}, std::pair{2, "2330"}, std::pair{3, "1000"}}) {
        lines.clear();
        lines.rec().RecordID = id;
        lines.rec().AccountNumber = account;
        lines.rec().CheckNo = "1001";
        ASSERT_EQ(lines.insert(), 0);
    }
    // The account is padded with eight blanks to twelve characters; the text from the thirteenth
    // on is expected as the window's title. It must be set before the call, which takes no filter
    // argument.
    test.globals.REPORTFILTER = "2330        Credit Card Register";
    test.script.on(BrowseCheckRegisterProcedure, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Credit Card Register");
        auto* list = window.window().findChild<QTableView*>();
        // Fatal, because the next line dereferences the list.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->model()->rowCount(), 2);
        keepStandInScreenshot(window, "BROWSECHECKREGISTER");
        window.requestClose();
    });
    ASSERT_TRUE(test.registry.call(BrowseCheckRegisterProcedure, *test.session, test.environment));
}

} // namespace
} // namespace corlane::areas
