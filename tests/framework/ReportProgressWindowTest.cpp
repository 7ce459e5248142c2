// The report progress window driving a report's rows: the cancel questions asked between rows
// and what each answer does, Escape, the close button, the program's quit, and its texts.
#include "TestProgram.h"

#include "framework/ReportProgressWindow.h"
#include "framework/core/RunRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace corlane;
using namespace corlane::fw;
using corlane::fw::testing::TestProgram;

// Both questions must match the window's wording exactly, because the scripted port looks for
// them. They stand at namespace scope so that lambdas without captures can use them.
const std::string sure = "Are you sure you want to CANCEL this Report?";
const std::string partial = "Preview Report generated so far?";

// A report of `rows` driver rows; its first row makes a page. `atRow` is what the user does
// while a row is read.
class SampleReportProcess : public ReportProcess {
public:
    explicit SampleReportProcess(int rows) : rows_(rows) {}

    std::int64_t total() const override { return rows_; }
    std::int64_t done() const override { return done_; }
    StepResult step() override {
        // Counted before the callback, so an action at row 5 sees done() at 5, and a run stopped
        // by it ends with 5 rows.
        ++done_;
        if (atRow) {
            atRow(static_cast<int>(done_));
        }
        return done_ >= rows_ ? StepResult::Done : StepResult::More;
    }
    // False until the first row has been read. Clearing pagesMade plays a report that has read
    // rows but not yet made a page.
    bool hasPages() const override { return done_ > 0 && pagesMade; }

    std::function<void(int)> atRow;
    bool pagesMade = true;

private:
    std::int64_t rows_;
    std::int64_t done_ = 0;
};

class ReportProgressWindowTest : public ::testing::Test {
protected:
    // Runs the report's progress window; `atRow(window, row)` is what the user does.
    int runReport(bool previewing, std::function<void(ReportProgressWindow&, int)> atRow = {}) {
        ReportProgressWindow window(*program.session, program.environment, "PrintGLPosting", process, texts, previewing);
        if (atRow) {
            // The callback holds a reference to the local window, so the process must not be
            // stepped again with it once this function has returned.
            process.atRow = [&window, atRow](int row) { atRow(window, row); };
        }
        // The script only reads the title as the window opens; the rows then run without a user,
        // and any action comes through atRow.
        program.script.on("PrintGLPosting", [this](WindowBase& opened) {
            title = opened.window().windowTitle().toStdString();
        });
        const int answer = window.run();
        // Everything the tests check is copied out here, while the window and its controls still
        // exist.
        outcome = window.outcome();
        byEscape = window.stoppedByEscape();
        ignored = window.ignoredCancel();
        percentText = window.control<QLabel>("?Progress:PctText")->text().toStdString();
        thermometer = window.control<QProgressBar>("?Progress:Thermometer")->value();
        return answer;
    }

    void TearDown() override {
        EXPECT_EQ(program.script.remaining(), 0u);
        EXPECT_EQ(program.messages.remaining(), 0u);
    }

    TestProgram program;
    report::ReportDisplayTexts texts;
    SampleReportProcess process{60};
    // Starts at a value that no test expects, as does thermometer with -1, so a result that was
    // never copied cannot pass.
    ReportProgressOutcome outcome = ReportProgressOutcome::Stopped;
    std::string title;
    std::string percentText;
    int thermometer = -1;
    bool byEscape = false;
    bool ignored = false;
};

void pressCancelAt(ReportProgressWindow& window, int row, int atRow) {
    if (row == atRow) {
        window.press("?Progress:Cancel");
    }
}

TEST_F(ReportProgressWindowTest, RunsEveryRowAndEndsAtOneHundredPercent) {
    const int answer = runReport(true);

    EXPECT_EQ(answer, data::RequestCompleted);
    EXPECT_EQ(outcome, ReportProgressOutcome::Completed);
    EXPECT_EQ(process.done(), 60);
    EXPECT_EQ(thermometer, 100);
    EXPECT_EQ(percentText, "100% Completed");
}

TEST_F(ReportProgressWindowTest, TitleAndTextsComeFromTheDisplayTexts) {
    // Changed before runReport() builds the window. The run is not a preview, so it takes the
    // print title, and the percent text is a suffix put after the number: 100 and "% fait" give
    // "100% fait".
    texts.progressTitlePrint = "Impression du rapport";
    texts.progressPercentText = "% fait";
    runReport(false);

    EXPECT_EQ(title, "Impression du rapport");
    EXPECT_EQ(percentText, "100% fait");
}

TEST_F(ReportProgressWindowTest, PreviewingRunIsTitledGeneratingReport) {
    runReport(true);
    EXPECT_EQ(title, "Generating Report");
}

TEST_F(ReportProgressWindowTest, CancelAnsweredNoGoesOnToTheEnd) {
    // Only one answer is scripted: after a No the question about the partial preview must not
    // follow.
    program.messages.expect(sure, "No");
    const int answer = runReport(true, [](ReportProgressWindow& window, int row) { pressCancelAt(window, row, 5); });

    EXPECT_EQ(answer, data::RequestCompleted);
    EXPECT_EQ(outcome, ReportProgressOutcome::Completed);
    EXPECT_EQ(process.done(), 60);
}

TEST_F(ReportProgressWindowTest, CancelConfirmedWithPartialPreviewStopsAfterTheCurrentRow) {
    // The second Yes keeps the pages made so far. The caller then gets RequestCompleted although
    // only 5 of 60 rows were read, and only the PartialPreview outcome tells this from a full run.
    program.messages.expect(sure, "Yes").expect(partial, "Yes");
    const int answer = runReport(true, [](ReportProgressWindow& window, int row) { pressCancelAt(window, row, 5); });

    EXPECT_EQ(answer, data::RequestCompleted);
    EXPECT_EQ(outcome, ReportProgressOutcome::PartialPreview);
    EXPECT_EQ(process.done(), 5);
}

TEST_F(ReportProgressWindowTest, CancelConfirmedWithoutPreviewStops) {
    struct Case {
        const char* story;
        bool previewing;
        bool pagesMade;
        std::function<void(ScriptedMessagePort&)> script;
    };
    // The second question needs both a preview and at least one page. The last two cases each lack
    // one of these, so they script a single answer.
    const std::vector<Case> cases = {
        {"previewing, no to the pages so far", true, true,
         [](ScriptedMessagePort& port) { port.expect(sure, "Yes").expect(partial, "No"); }},
        {"printing", false, true, [](ScriptedMessagePort& port) { port.expect(sure, "Yes"); }},
        {"previewing before any page", true, false, [](ScriptedMessagePort& port) { port.expect(sure, "Yes"); }},
    };
    for (const auto& [story, previewing, pagesMade, script] : cases) {
        // A new process for each case: the old one would go on counting from 5 and would still
        // hold the callback to the previous window. pagesMade is set afterwards, since the
        // assignment resets it.
        process = SampleReportProcess(60);
        process.pagesMade = pagesMade;
        script(program.messages);
        const int answer = runReport(previewing, [](ReportProgressWindow& window, int row) { pressCancelAt(window, row, 5); });

        EXPECT_EQ(answer, data::RequestCancelled) << story;
        EXPECT_EQ(outcome, ReportProgressOutcome::Cancelled) << story;
        EXPECT_EQ(process.done(), 5) << story;
    }
}

TEST_F(ReportProgressWindowTest, IgnoreAfterConfirmingGoesOnToTheEnd) {
    program.messages.expect(sure, "Yes").expect(partial, "Ignore");
    const int answer = runReport(true, [](ReportProgressWindow& window, int row) { pressCancelAt(window, row, 5); });

    EXPECT_EQ(answer, data::RequestCompleted);
    EXPECT_EQ(outcome, ReportProgressOutcome::Completed);
    // The run ends as completed, just as after a No, so this flag is what records that a confirmed
    // cancel was then ignored.
    EXPECT_TRUE(ignored);
    EXPECT_EQ(process.done(), 60);
}

TEST_F(ReportProgressWindowTest, EscapeAsksTheSameQuestionAndIsRemembered) {
    program.messages.expect(sure, "Yes");
    runReport(false, [](ReportProgressWindow& window, int row) {
        if (row == 7) {
            // The key is pressed during row 7 and takes the same path as the button: the row is
            // finished, then the question comes. Only stoppedByEscape() tells the two apart.
            window.pressKey(Qt::Key_Escape);
        }
    });

    EXPECT_EQ(outcome, ReportProgressOutcome::Cancelled);
    EXPECT_TRUE(byEscape);
    EXPECT_EQ(process.done(), 7);
}

TEST_F(ReportProgressWindowTest, CloseButtonStopsThisReportOnlyAndQuitReachesItAsACancel) {
    bool postingCancelled = false;
    bool postingCancelledByClose = false;
    const RunRegistry::Registration posting = program.runs.enter([&] { postingCancelled = true; });
    // The No answers the close button at row 3 and lets the report go on; the Yes answers the quit
    // at row 9.
    program.messages.expect(sure, "No").expect(sure, "Yes");
    runReport(false, [&](ReportProgressWindow& window, int row) {
        if (row == 3) {
            window.window().reject(); // the close button
        }
        if (row == 9) {
            // Read before the quit request, which cancels the posting too. Read later, it could
            // not show that the close button had left the posting alone.
            postingCancelledByClose = postingCancelled;
            program.runs.requestCancel(); // the program quits: every run is asked to stop
        }
    });

    EXPECT_EQ(outcome, ReportProgressOutcome::Cancelled);
    EXPECT_EQ(process.done(), 9);
    EXPECT_FALSE(byEscape);
    EXPECT_FALSE(postingCancelledByClose);
    EXPECT_TRUE(postingCancelled);
}

} // namespace
