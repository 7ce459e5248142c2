// The general ledger's fiscal period picker, which the posting windows call with GLOBALREQUEST 4:
// a completed selection leaves the chosen row in the session's GLFISCAL buffer.

#include "areas/corgl/CorglProcedures.h"

#include "AreaTestProgram.h"
#include "cordata/tables/GLFISCAL.h"
#include "framework/BrowseWindow.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"
#include "runtime/Dates.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace corlane::areas {
namespace {

// One fiscal period to store. Naming the fields in a struct keeps the two dates and the three
// texts from being mixed up in the loop below.
struct PickerPeriodRow {
    std::uint16_t period;
    const char* description;
    Date start;
    Date end;
    const char* status;
    const char* label;
};

// Each test starts with three stored periods and an empty period buffer, and ends with a check
// that the script was used up.
class FiscalPeriodPickerTest : public ::testing::Test {
protected:
    FiscalPeriodPickerTest()
    {
        auto& fiscal = test.session->access<data::GLFISCAL>();
        // Thrown and not asserted, since a constructor cannot use GoogleTest's fatal assertions; a
        // test without its periods would fail later with a less telling message.
        if (fiscal.tryOpen() != 0)
            throw std::runtime_error("the test fiscal periods cannot be opened");
        // Added out of order: the list shows them by period.
        for (const PickerPeriodRow& row :
             {PickerPeriodRow{3, "February 2027", makeDate(2, 1, 2027), makeDate(2, 28, 2027), "O", "FEB27"},
              PickerPeriodRow{1, "Startup", makeDate(12, 31, 2026), makeDate(12, 31, 2026), "C", "START"},
              PickerPeriodRow{2, "January 2027", makeDate(1, 1, 2027), makeDate(1, 31, 2027), "O", "JAN27"}}) {
            // Each row is built from a cleared buffer, so that a field left unset could not carry
            // over from the period before.
            fiscal.clear();
            fiscal.rec().FiscalPeriod = row.period;
            fiscal.rec().Description = row.description;
            fiscal.rec().StartDate = row.start;
            fiscal.rec().EndDate = row.end;
            fiscal.rec().Status = row.status;
            fiscal.rec().Label = row.label;
            if (fiscal.insert() != 0)
                throw std::runtime_error("the test fiscal period " + std::to_string(row.period) + " was not added");
        }
        // The buffer holds something else when the picker is called.
        fiscal.clear();
    }

    // Catches a picker that returned without opening its window, in which case the handler's own
    // checks would never have run.
    void TearDown() override { EXPECT_EQ(test.script.remaining(), 0U) << "scripted window actions left over"; }

    // Built before the constructor's body, which needs the session; a table has to be named here
    // to be part of the test company.
    testing::AreaTestProgram test{{&data::GLFISCAL::def()}};
};

TEST_F(FiscalPeriodPickerTest, ASelectedPeriodStandsInTheBufferAndAnswersCompleted)
{
    std::string title;
    std::string firstRow;
    // The handler acts as the user during the call and copies what it sees into the two strings,
    // which are compared once the call is over.
    test.script.on("BROWSEGLFISCAL", [&](fw::WindowBase& window) {
        // Throws if the window is not a browse, as the list is reached through that type.
        auto& picker = dynamic_cast<fw::BrowseWindow&>(window);
        title = window.window().windowTitle().toStdString();
        firstRow = picker.browse().model().cellText(0, 0) + "|" + picker.browse().model().cellText(0, 1);
        std::string errorText;
        EXPECT_TRUE(fw::saveScreenshot(window.window(), std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots",
                                       "corgl-browseglfiscal", errorText))
            << errorText;
        // Counted from 0, row 2 is the last of periods 1, 2 and 3. Period 3 was added first, so
        // taking rows in the order added would give period 2 instead.
        picker.browse().selectRow(2);
        EXPECT_TRUE(window.press("?Select"));
    });
    test.session->thread().GLOBALREQUEST = data::SelectRecord;

    ASSERT_TRUE(test.registry.call("BROWSEGLFISCAL", *test.session, test.environment));

    EXPECT_EQ(title, "Select a Fiscal Period");
    EXPECT_EQ(firstRow, "1|Startup"); // in period order
    EXPECT_EQ(test.session->thread().GLOBALRESPONSE, data::RequestCompleted);
    // Refers to the session's own buffer, where callers of the picker look. The fields beside the
    // period number are compared too, to show that the whole row was loaded and not just its key.
    const data::GLFISCAL::Record& chosen = test.session->rec<data::GLFISCAL>();
    EXPECT_EQ(chosen.FiscalPeriod, 3);
    EXPECT_EQ(chosen.Description, "February 2027");
    EXPECT_EQ(chosen.StartDate, makeDate(2, 1, 2027));
    EXPECT_EQ(chosen.EndDate, makeDate(2, 28, 2027));
    EXPECT_EQ(chosen.Status, "O");
    EXPECT_EQ(chosen.Label, "FEB27");
}

TEST_F(FiscalPeriodPickerTest, ClosedWithoutAChoiceItAnswersCancelled)
{
    // Closes at once without touching the list, although the list has rows that could have been
    // taken.
    test.script.on("BROWSEGLFISCAL", [](fw::WindowBase& window) { EXPECT_TRUE(window.press("?Close")); });
    test.session->thread().GLOBALREQUEST = data::SelectRecord;

    ASSERT_TRUE(test.registry.call("BROWSEGLFISCAL", *test.session, test.environment));

    // Distinguishes closing from choosing for the same request, so a caller can tell that it
    // should not use the buffer.
    EXPECT_EQ(test.session->thread().GLOBALRESPONSE, data::RequestCancelled);
}

} // namespace
} // namespace corlane::areas
