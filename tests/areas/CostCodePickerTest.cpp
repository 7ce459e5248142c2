// The job cost library's cost-code picker, which the import's cost-code form calls with
// GLOBALREQUEST 4: a completed selection leaves the chosen code in the session's JCCODE buffer.

#include "areas/corjc/CorjcProcedures.h"

#include "AreaTestProgram.h"
#include "cordata/tables/JCCODE.h"
#include "framework/BrowseWindow.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace corlane::areas {
namespace {

// Three cost codes are stored before each test, and the script is checked for leftovers after it.
class CostCodePickerTest : public ::testing::Test {
protected:
    CostCodePickerTest()
    {
        auto& codes = test.session->access<data::JCCODE>();
        if (codes.tryOpen() != 0)
            throw std::runtime_error("the test cost codes cannot be opened");
        // Added out of order: the list shows them by code.
        for (const auto& [code, description] : {std::pair{"03-300", "Cast-in-place concrete"},
                                                std::pair{"01-100", "General conditions"},
                                                std::pair{"02-200", "Site work"}}) {
            codes.clear();
            codes.rec().CostCode = code;
            codes.rec().DESCRIPTION = description;
            if (codes.insert() != 0)
                throw std::runtime_error(std::string("the test cost code ") + code + " was not added");
        }
        // The last insert leaves 02-200 in the buffer, the very code the selection test expects.
        // Without this clear, that test would pass even if the picker never loaded the chosen row.
        codes.clear();
    }

    // Runs after each test, so a picker that never opened its window fails the test even where the
    // body does not look at the script.
    void TearDown() override { EXPECT_EQ(test.script.remaining(), 0U) << "scripted window actions left over"; }

    testing::AreaTestProgram test{{&data::JCCODE::def()}};
};

TEST_F(CostCodePickerTest, ASelectedCodeStandsInTheBufferAndAnswersCompleted)
{
    // Declared outside the handler, which fills them by reference, so that they can be compared
    // after the call has returned.
    std::string title;
    std::string firstRow;
    test.script.on(BrowseJCCodeName, [&](fw::WindowBase& window) {
        // A cast to a reference throws when the window is no browse, so the lines below can rely
        // on having a list.
        auto& picker = dynamic_cast<fw::BrowseWindow&>(window);
        title = window.window().windowTitle().toStdString();
        firstRow = picker.browse().model().cellText(0, 0) + "|" + picker.browse().model().cellText(0, 1);
        std::string errorText;
        EXPECT_TRUE(fw::saveScreenshot(window.window(), std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots",
                                       "corjc-browsejccode", errorText))
            << errorText;
        // Rows count from 0: in code order they are 01-100, 02-200 and 03-300, so row 1 is 02-200.
        // It is neither the first row nor the first code added.
        picker.browse().selectRow(1);
        EXPECT_TRUE(window.press("?Select"));
    });
    // The request has to stand in the thread's globals before the call, since it is not passed as
    // an argument.
    test.session->thread().GLOBALREQUEST = data::SelectRecord;
    ASSERT_TRUE(test.registry.call(BrowseJCCodeName, *test.session, test.environment));
    EXPECT_EQ(title, "Select a Cost Code");
    EXPECT_EQ(firstRow, "01-100|General conditions");
    EXPECT_EQ(test.session->thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(test.session->rec<data::JCCODE>().CostCode, "02-200");
}

TEST_F(CostCodePickerTest, ClosedWithoutAChoiceItAnswersCancelled)
{
    test.script.on(BrowseJCCodeName, [](fw::WindowBase& window) { EXPECT_TRUE(window.press("?Close")); });
    test.session->thread().GLOBALREQUEST = data::SelectRecord;
    ASSERT_TRUE(test.registry.call(BrowseJCCodeName, *test.session, test.environment));
    // The answer is what tells a caller that no choice was made; the buffer's content is not
    // checked here.
    EXPECT_EQ(test.session->thread().GLOBALRESPONSE, data::RequestCancelled);
}

} // namespace
} // namespace corlane::areas
