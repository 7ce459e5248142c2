/*
 * Hands a finished two-page report over for printing and checks when it reaches the scripted print
 * port: at once without preview, and with preview only after the scripted user presses the print
 * button. Each delivery builds its own report object over the same session and port, so jobs
 * printed by earlier deliveries stay in the port.
 */
#include "cormisc/windows/WindowTestProgram.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "framework/ReportPreviewer.h"
#include "framework/ScriptedReportPrintPort.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

class PreviewedPostingReportsTest : public ::testing::Test {
protected:
    PreviewedPostingReportsTest()
    {
        pages.pages.resize(2);
        pages.pages[0].number = 1;
        pages.pages[1].number = 2;
    }

    void deliver(bool preview)
    {
        PreviewedPostingReports reports(program.session(), program.environment, printer);
        reports.deliver(pages, PostingReportDelivery{"PrintUndoReport", preview});
    }

    WindowTestProgram program{{&data::SYSTEMS::def()}};
    fw::ScriptedReportPrintPort printer;
    report::PageModel pages;
};

TEST_F(PreviewedPostingReportsTest, WithoutPreviewThePagesGoStraightToThePrinter)
{
    deliver(false);

    ASSERT_EQ(printer.printed().size(), 1u);
    EXPECT_EQ(printer.printed().front().jobName, "PrintUndoReport");
    EXPECT_EQ(printer.printed().front().pageCount, 2);
}

TEST_F(PreviewedPostingReportsTest, ThePreviewerPrintsOnlyWhenTheUserChoosesToPrint)
{
    program.script.on(fw::ReportPreviewer::ProcedureName, [](fw::WindowBase& previewer) { previewer.press("?Close"); });
    deliver(true);
    EXPECT_TRUE(printer.printed().empty());

    // The choice and the window script are both set beforehand, because the delivery runs the
    // previewer to its end before returning. The closed preview added no job, so the count here is
    // one, not two.
    printer.choose({2, true});
    program.script.on(fw::ReportPreviewer::ProcedureName, [](fw::WindowBase& previewer) { previewer.press("?Print"); });
    deliver(true);
    ASSERT_EQ(printer.printed().size(), 1u);
    EXPECT_EQ(printer.printed().front().settings, (fw::ReportPrintSettings{2, true}));
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
