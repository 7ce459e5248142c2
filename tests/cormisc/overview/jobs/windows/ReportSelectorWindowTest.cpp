// The analysis report's format selector: each button answers its own letter (case-sensitive),
// the saved-limits button shows only when asked for and answers "X", and a cancel answers blank
// even when an earlier call left a letter behind.

#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

struct SelectorCase {
    const char* name;
    const char* request; // SelectorChoice before the call
    const char* press;
    bool limitsShown;
    const char* answer;
};

class ReportSelectorAnswers : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(ReportSelectorAnswers, LeaveTheLetterOfThePressedButton)
{
    const SelectorCase& c = GetParam();
    testing::WindowTestProgram program{data::allTables()};
    program.globals().SelectorChoice = c.request;
    program.script.on(OVReportSelectorName, [&](fw::WindowBase& window) {
        EXPECT_EQ(!window.control("?LIMITBUTTON")->isHidden(), c.limitsShown);
        if (std::string(c.name) == "PurchaseOrderReview")
            testing::keepScreenshot(window.window(), "OVReportSelector");
        window.press(c.press);
    });
    OVReportSelector(program.session(), program.environment);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.globals().SelectorChoice.str(), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ReportSelectorAnswers,
    ::testing::Values(SelectorCase{"PurchaseOrderReview", "C", "?BUTTON6", true, "D"},
                      SelectorCase{"ReviewWithQuantities", "M", "?BUTTON7", false, "d"},
                      SelectorCase{"Complete", "M", "?BUTTON1", false, "A"},
                      SelectorCase{"TradeAnalysis", "M", "?BUTTON15", false, "M"},
                      SelectorCase{"SavedLimits", "C", "?LIMITBUTTON", true, "X"},
                      SelectorCase{"CancelAfterAStaleLetter", "C", "?CANCEL", true, ""}),
    [](const ::testing::TestParamInfo<SelectorCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace corlane::cormisc
