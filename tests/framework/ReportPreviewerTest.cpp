// The report previewer on the three-page sample ledger: page navigation, zoom, the print dialog
// through its port, the extra buttons, closing; and a picture of it for a reviewer.
#include "TestProgram.h"
#include "report/SampleReport.h"

#include "framework/ReportPreviewer.h"
#include "framework/core/RunRegistry.h"
#include "framework/ScriptedReportPrintPort.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace corlane;
using namespace corlane::fw;
using corlane::fw::testing::TestProgram;

class ReportPreviewerTest : public ::testing::Test {
protected:
    // Opens the previewer on the pages; `action` is what the user does in it.
    int preview(const PreviewOptions& options, std::function<void(ReportPreviewer&)> action) {
        // The previewer lives only for this call, so its outcome is copied into the fixture before
        // it is destroyed.
        ReportPreviewer previewer(*program.session, program.environment, printer, pages, options);
        // The cast holds because the action is registered under the previewer's own procedure
        // name. run() blocks until the action has closed the window, so each action must end with
        // something that closes it.
        program.script.on(ReportPreviewer::ProcedureName,
                          [&action](WindowBase& window) { action(static_cast<ReportPreviewer&>(window)); });
        const int answer = previewer.run();
        outcome = previewer.outcome();
        return answer;
    }

    static std::string labelText(ReportPreviewer& previewer, const char* equate) {
        return previewer.control<QLabel>(equate)->text().toStdString();
    }

    static bool enabled(ReportPreviewer& previewer, const char* equate) { return previewer.control(equate)->isEnabled(); }

    // The printer is scripted like the messages, so a print dialog that was expected but never
    // opened fails the test here.
    void TearDown() override {
        EXPECT_EQ(program.script.remaining(), 0u);
        EXPECT_EQ(program.messages.remaining(), 0u);
        EXPECT_EQ(printer.remaining(), 0u);
    }

    TestProgram program;
    ScriptedReportPrintPort printer;
    // The page labels and the ?Last checks rely on this ledger filling exactly three pages. A test
    // that needs other pages replaces the member before it calls preview().
    report::PageModel pages = sample::printLedger(80);
    PreviewOutcome outcome;
};

TEST_F(ReportPreviewerTest, ShowsTheFirstPageAndPagesThroughTheReport) {
    std::vector<std::string> seen;
    // The walk goes 1, 2, 3, 2, 1. Buttons are checked at both ends, where there is no page to go
    // to: ?Previous on page 1, ?Next and ?Last on page 3.
    const int answer = preview({}, [&](ReportPreviewer& previewer) {
        seen.push_back(labelText(previewer, "?PageNumber"));
        EXPECT_FALSE(enabled(previewer, "?Previous"));
        previewer.press("?Next");
        seen.push_back(labelText(previewer, "?PageNumber"));
        previewer.press("?Last");
        seen.push_back(labelText(previewer, "?PageNumber"));
        EXPECT_FALSE(enabled(previewer, "?Next"));
        EXPECT_FALSE(enabled(previewer, "?Last"));
        previewer.press("?Previous");
        seen.push_back(labelText(previewer, "?PageNumber"));
        previewer.press("?First");
        EXPECT_EQ(previewer.pageShown(), 1);
        previewer.press("?Close");
    });

    EXPECT_EQ(seen, (std::vector<std::string>{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Page 2 of 3"}));
    // Closing without printing counts as cancelled, both as the return value and in
    // GLOBALRESPONSE. Button 0 means that no extra button was pressed.
    EXPECT_EQ(answer, data::RequestCancelled);
    EXPECT_EQ(program.thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_FALSE(outcome.print);
    EXPECT_EQ(outcome.button, 0);
}

TEST_F(ReportPreviewerTest, PrintAsksThePrintDialogAndAnswersOneWithTheCopiesChosen) {
    PreviewOptions options;
    options.jobName = "PrintGLPosting";
    options.print = {2, false};
    // Answers are used in order: the first dialog is cancelled, the second chooses 3 copies.
    printer.cancel().choose({3, true});
    const int answer = preview(options, [](ReportPreviewer& previewer) {
        previewer.press("?Print"); // cancelled: the previewer stays
        EXPECT_TRUE(previewer.window().isVisible());
        previewer.press("?Print");
    });

    EXPECT_EQ(answer, data::RequestCompleted);
    EXPECT_TRUE(outcome.print);
    EXPECT_EQ(outcome.printSettings, (ReportPrintSettings{3, true}));
    // Both dialogs start from the caller's settings of 2 copies; the choice made in the second
    // appears only in the outcome.
    EXPECT_EQ(printer.dialogsOpened(), (std::vector<ReportPrintSettings>{{2, false}, {2, false}}));
    EXPECT_TRUE(printer.printed().empty()); // the caller prints, once the previewer has closed
}

TEST_F(ReportPreviewerTest, ExtraButtonClosesThePreviewerAndTellsWhichItWas) {
    PreviewOptions options;
    options.buttons = {{"?GeneratePDF", "Generate PDF File", "pdf.ico"}, {"?EmailReport", "Email Report (pdf)", "eml.ico"}};
    const int answer = preview(options, [](ReportPreviewer& previewer) {
        EXPECT_EQ(previewer.control<QPushButton>("?EmailReport")->text().toStdString(), "Email Report (pdf)");
        previewer.press("?EmailReport");
    });

    EXPECT_EQ(answer, data::RequestCancelled);
    // Extra buttons are numbered from 1 in the order given, so ?EmailReport is 2. The return value
    // is the same as for a plain close, so a caller has to look at the outcome to tell them apart.
    EXPECT_EQ(outcome.button, 2);
    EXPECT_FALSE(outcome.print);
}

TEST_F(ReportPreviewerTest, ZoomFollowsTheUsersSetting) {
    struct Case {
        std::uint8_t setting;
        std::string choice;
        std::function<void(ReportPreviewer&)> check;
    };
    // The maximum viewport size is the room there would be with the scroll bars hidden, so the
    // comparison does not depend on whether they show.
    const auto viewport = [](ReportPreviewer& previewer) {
        return previewer.control<QScrollArea>("?Pages")->maximumViewportSize();
    };
    // Turns inches of paper into screen pixels at the current zoom. The checks use a page 8.5 by
    // 11 inches.
    const auto paper = [](ReportPreviewer& previewer, double inches) { return inches * previewer.pixelsPerInch(); };
    // Settings 0, 1 and 2 select named choices, while 120 is itself a percentage. At 96 dots per
    // inch, 100% gives 96 pixels per inch and 120% gives 115.2.
    const std::vector<Case> cases = {
        {0, "Whole Page",
         [&](ReportPreviewer& previewer) {
             EXPECT_LE(paper(previewer, 11.0), viewport(previewer).height());
             EXPECT_LE(paper(previewer, 8.5), viewport(previewer).width());
         }},
        {1, "Page Width",
         [&](ReportPreviewer& previewer) {
             EXPECT_LE(paper(previewer, 8.5), viewport(previewer).width());
             // The upper bound alone would also pass for a tiny page; this lower one makes the
             // page take more than 80% of the width.
             EXPECT_GT(paper(previewer, 8.5), viewport(previewer).width() * 0.8);
         }},
        {2, "100%",
         [](ReportPreviewer& previewer) {
             EXPECT_DOUBLE_EQ(previewer.pixelsPerInch(), previewer.window().logicalDpiX());
         }},
        {120, "120%",
         [](ReportPreviewer& previewer) {
             EXPECT_DOUBLE_EQ(previewer.pixelsPerInch(), previewer.window().logicalDpiX() * 1.2);
         }},
    };
    for (const auto& [setting, choice, check] : cases) {
        // A fresh copy for each case, so nothing done to it can carry over to the next one.
        std::uint8_t global = setting;
        PreviewOptions options;
        options.zoom = report::takePreviewZoom(global);
        preview(options, [&](ReportPreviewer& previewer) {
            EXPECT_EQ(previewer.control<QComboBox>("?Zoom")->currentText().toStdString(), choice);
            check(previewer);
            previewer.press("?Close");
        });
    }
}

TEST_F(ReportPreviewerTest, ChoosingAZoomRescalesThePage) {
    double before = 0;
    double after = 0;
    double screen = 0;
    preview({}, [&](ReportPreviewer& previewer) {
        screen = previewer.window().logicalDpiX();
        before = previewer.pixelsPerInch();
        auto* zoom = previewer.control<QComboBox>("?Zoom");
        // Selecting the entry in code only changes the combo box; the press on ?Zoom then stands
        // for the user accepting it. The scale is read after both.
        zoom->setCurrentIndex(zoom->findText("200%"));
        previewer.press("?Zoom");
        after = previewer.pixelsPerInch();
        previewer.press("?Close");
    });
    // Guards against a start that is already at 200%, where the last check would pass without any
    // rescaling.
    EXPECT_NE(before, after);
    EXPECT_DOUBLE_EQ(after, 2.0 * screen);
}

TEST_F(ReportPreviewerTest, CloseRequestClosesThePreviewerWithoutCancellingTheRunThatPrintsIt) {
    bool postingCancelled = false;
    // Stands for an outer run that is still at work while its report is previewed. Its callback
    // would set the flag if the close request were passed on to the registered runs.
    const RunRegistry::Registration posting = program.runs.enter([&] { postingCancelled = true; });
    const int answer = preview({}, [](ReportPreviewer& previewer) { previewer.window().reject(); });

    EXPECT_EQ(answer, data::RequestCancelled);
    EXPECT_FALSE(postingCancelled);
}

TEST_F(ReportPreviewerTest, WithoutPagesThereIsNothingToPrint) {
    // Replaces the sample ledger with an empty model before the previewer is built. The window
    // must still open and close normally, with a label in place of a page number.
    pages = report::PageModel{};
    preview({}, [](ReportPreviewer& previewer) {
        EXPECT_EQ(labelText(previewer, "?PageNumber"), "No pages");
        EXPECT_FALSE(enabled(previewer, "?Print"));
        previewer.press("?Close");
    });
}

TEST_F(ReportPreviewerTest, ScreenshotOfTheThreePageReport) {
    PreviewOptions options;
    options.jobName = "SampleLedger";
    options.buttons = {{"?GeneratePDF", "Generate PDF File", "pdf.ico"}, {"?EmailReport", "Email Report (pdf)", "eml.ico"}};
    // 1 is the Page Width setting, as in the zoom cases above.
    std::uint8_t zoom = 1;
    options.zoom = report::takePreviewZoom(zoom);
    preview(options, [](ReportPreviewer& previewer) {
        // Taken while the previewer is still open, so it has to come before ?Close.
        corlane::fw::testing::keepScreenshot(previewer.window(), "ReportPreviewer");
        previewer.press("?Close");
    });
}

} // namespace
