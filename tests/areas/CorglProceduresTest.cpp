// The general ledger library's procedures that cormisc calls.

#include "areas/corgl/CorglProcedures.h"

#include "AreaTestProgram.h"
#include "cordata/tables/GLMASTER.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace corlane::areas {
namespace {

// Each test gets its own company with two stored accounts, so a choice made in one test cannot
// reach the next.
class CorglTest : public ::testing::Test {
protected:
    CorglTest()
    {
        auto& accounts = test.session->access<data::GLMASTER>();
        // Failures here throw because GoogleTest's fatal assertions cannot be used in a
        // constructor; the exception keeps the test body from running on missing data.
        if (accounts.tryOpen() != 0)
            throw std::runtime_error("the test accounts cannot be opened");
        // 1500 goes in before 1000, so a picker listing accounts in the order added would open on
        // the wrong one.
        for (const auto& [number, description] : {std::pair{"1500", "Trucks and heavy equipment"},
                                                  std::pair{"1000", "Operating cash"}}) {
            accounts.clear();
            accounts.rec().AccountNumber = number;
            accounts.rec().Description = description;
            if (accounts.insert() != 0)
                throw std::runtime_error("the test account " + std::string(number) + " was not added");
        }
    }

    testing::AreaTestProgram test{{&data::GLMASTER::def()}};
};

TEST_F(CorglTest, TheChartOfAccountsPickerLeavesTheChosenAccountInTheBuffer)
{
    // The script must know the window before the procedure is called, as the handler does the
    // user's part while the call is running.
    test.script.on("BROWSEGLMASTER", [](fw::WindowBase& window) {
        std::string errorText;
        EXPECT_TRUE(fw::saveScreenshot(window.window(), std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots",
                                       "corgl-browseglmaster", errorText))
            << errorText;
        // No row is selected first, so the button takes the row the list opens on.
        EXPECT_TRUE(window.press("?Select"));
    });
    test.session->thread().GLOBALREQUEST = data::SelectRecord;

    // The mixed-case name here and the capitals in the next test must both find the procedure.
    ASSERT_TRUE(test.registry.call("BrowseGLMaster", *test.session, test.environment));

    EXPECT_EQ(test.session->thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(test.session->rec<data::GLMASTER>().AccountNumber, "1000"); // the first in account order
    // Nothing left over shows that the window really opened and its handler ran.
    EXPECT_EQ(test.script.remaining(), 0U);
}

TEST_F(CorglTest, TheChartOfAccountsPickerClosedWithoutAChoiceAnswersCancelled)
{
    test.script.on("BROWSEGLMASTER", [](fw::WindowBase& window) { EXPECT_TRUE(window.press("?Close")); });
    test.session->thread().GLOBALREQUEST = data::SelectRecord;

    ASSERT_TRUE(test.registry.call("BROWSEGLMASTER", *test.session, test.environment));

    EXPECT_EQ(test.session->thread().GLOBALRESPONSE, data::RequestCancelled);
}

} // namespace
} // namespace corlane::areas
