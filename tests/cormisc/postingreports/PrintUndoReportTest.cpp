// The final page of the posting reports: its status block for each way a run ends, the run log
// with the step tags' explanations, the blocks on every page of a long log, the digit-9 PDF that
// is written whether or not the page is printed, and when it goes to the previewer.

#include "RecordingReportOutput.h"
#include "cormisc/posting/engine/RunEndCompany.h"

#include "cormisc/postingreports/PrintUndoReport.h"

#include "cordata/tables/POSTERR.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// The closing line, as RollbackCommit appends it: counted as an error line.
void appendClosingLine(RunEndCompany& company, const char* closingText)
{
    // ASSERT_TRUE returns from this helper alone, so a failure is recorded but the calling test
    // runs on.
    ASSERT_TRUE(AppendClosingLine(*company.run, closingText));
}

// Each test gets a fresh company with an open run log and a recorder in place of the printer. A
// test logs its lines, appends the closing line, sets the end state and only then prints, because
// the status block is drawn from both the log and the end state.
class PrintUndoReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This puts the first line into the log, so a test's own lines start at index 1.
        posting.startRunLog();
        // With 0 here nothing is handed to the output, as the digit-9 test shows, and
        // printedPages() would have no pages to return.
        posting.globals().PREVIEWCONFIRMATION = 1;
        posting.globals().REPORTFOOTERMESSAGE = "Thank you for posting";
    }

    void closeRunLog(const char* closingText) { appendClosingLine(posting, closingText); }

    // Gives a step tag its explanation. The tag's row must already be on file, since the fetch has
    // to return 0; both callers log an error with that tag first.
    void explain(const char* tag, const char* description)
    {
        data::Table<data::POSTERR>& tags = posting.session().access<data::POSTERR>();
        ASSERT_EQ(tags.tryOpen(), 0);
        tags.rec().ErrorCode = tag;
        ASSERT_EQ(tags.tryFetch(data::POSTERR::KeyErrorCode), 0) << tag;
        // Set after the fetch, which fills the record from the file and would overwrite a
        // description set earlier.
        tags.rec().Description = description;
        ASSERT_EQ(tags.tryUpdate(), 0);
    }

    // The pages handed to the printer by one PrintUndoReport.
    const report::PageModel& printedPages()
    {
        // These are EXPECT and not ASSERT because a fatal assertion can only stand in a function
        // that returns void. The reference returned points into output.delivered, so it holds only
        // until that list changes.
        EXPECT_TRUE(PrintUndoReport(*posting.run, &output));
        EXPECT_EQ(output.delivered.size(), 1u);
        // Static, so that the reference returned for a failed delivery outlives the call.
        static const report::PageModel none;
        return output.delivered.empty() ? none : output.delivered.back().pages;
    }

    // Flattens all bands of one name on a page into one list, in band order and then in text
    // order, so that a test can compare a whole header at once.
    static std::vector<std::string> textsOf(const report::Page& page, std::string_view band)
    {
        std::vector<std::string> texts;
        for (const report::PlacedBand* placed : page.bandsNamed(band))
            for (const std::string& text : placed->texts())
                texts.push_back(text);
        return texts;
    }

    // Matches a whole text, not a part of one. "Posting Process was Completed" is therefore not
    // found in a footer that only says "Posting Process was Completed with WARNINGS".
    static bool holds(const std::vector<std::string>& texts, std::string_view text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    RunEndCompany posting;
    RecordingReportOutput output;
};

TEST_F(PrintUndoReportTest, StatesHowTheRunEndedInTheHeaderAndTheFooter)
{
    // One way for a run to end: the lines logged before the close, the end state, and the status
    // expected in both blocks.
    struct Case {
        const char* name;
        const char* endState;
        int errors;
        int warnings;
        const char* status; // nullptr: no block
    };
    // The cases fix the precedence: undo outranks errors and warnings, and an error outranks a
    // warning, so 1 and 1 gives ERRORS when finished but the undo text when undone. An empty end
    // state gives no status at all.
    const std::vector<Case> cases{
        {"clean finish", "F", 0, 0, "Posting Process was Completed"},
        {"finish with two warnings", "F", 0, 2, "Posting Process was Completed with WARNINGS"},
        {"finish with one error", "F", 1, 0, "Posting Process was Completed with ERRORS"},
        {"finish with an error and a warning", "F", 1, 1, "Posting Process was Completed with ERRORS"},
        {"undo", "U", 1, 1, "THE 'UNDO' BUTTON WAS PRESSED ON THE PRECEDING POSTING!"},
        {"clean undo", "U", 0, 0, "THE 'UNDO' BUTTON WAS PRESSED ON THE PRECEDING POSTING!"},
        {"no end state", "", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A company and a recorder for each case, in place of the fixture's, so that errors logged
        // for one case cannot change the status of the next.
        RunEndCompany company;
        company.startRunLog();
        company.globals().PREVIEWCONFIRMATION = 1;
        for (int i = 0; i < c.errors; ++i)
            logError(*company.run, "Error! Account missing");
        for (int i = 0; i < c.warnings; ++i)
            logWarning(*company.run, "Period closed");
        // The clean finish has no error of its own, so a status "with ERRORS" in that case would
        // come from this closing line.
        appendClosingLine(company, "General Ledger posting Completed");
        company.module.EndStateByte = c.endState;
        RecordingReportOutput printed;

        ASSERT_TRUE(PrintUndoReport(*company.run, &printed));

        ASSERT_EQ(printed.delivered.size(), 1u);
        const report::Page& page = printed.delivered.front().pages.pages.front();
        const std::vector<std::string> header = textsOf(page, "HEADER");
        const std::vector<std::string> footer = textsOf(page, "FOOTER");
        // The case ends here because the checks below build a std::string from the status, which
        // must not be done from a null pointer. The header then holds the company name alone.
        if (c.status == nullptr) {
            EXPECT_EQ(header, (std::vector<std::string>{"Test Contracting"}));
            EXPECT_FALSE(holds(footer, FinalPageSentence));
            continue;
        }
        // Compares the complete header, so a missing, additional or reordered text fails as well
        // as a wrong status.
        EXPECT_EQ(header, (std::vector<std::string>{"Test Contracting", c.status, RunFiles, "User:", "ABC"}));
        EXPECT_TRUE(holds(footer, FinalPageSentence));
        EXPECT_TRUE(holds(footer, c.status));
        // Counts by the opening words, since the three completed texts share them. A footer with
        // both the plain status and the one with ERRORS would pass the check above but count 2
        // here.
        EXPECT_EQ(std::count_if(footer.begin(), footer.end(),
                                [](const std::string& text) { return text.starts_with("Posting Process") ||
                                                                     text.starts_with("THE 'UNDO'"); }),
                  1);
    }
}

TEST_F(PrintUndoReportTest, ListsTheRunLogWithTheExplanationsOfItsStepTags)
{
    logError(*posting.run, "Error Inserting GLTrans record, GLposting07", "GLposting07");
    // This second tag gets no explanation, so its line must print without an EXPANDEDDETAIL band
    // even though explanations are switched on.
    logError(*posting.run, "Error Inserting GLBal record, FillGLBal02", "FillGLBal02");
    explain("GLposting07", "The journal line could not be written.");
    closeRunLog("General Ledger posting Completed");
    posting.module.EndStateByte = EndState::Finished;
    posting.globals().POSTINGREPORTERRORDETAIL = 1;

    const report::PageModel& pages = printedPages();

    // Only the front page is read below, so the log has to fit on one page.
    ASSERT_EQ(pages.pageCount(), 1);
    std::vector<std::string> body;
    // Keeps the bands in print order and puts the band name before the text, so the comparison
    // also proves that an explanation follows directly after its own log line.
    for (const report::PlacedBand& band : pages.pages.front().bands)
        if (band.name == "DETAILBAND" || band.name == "EXPANDEDDETAIL")
            body.push_back(band.name + ": " + band.texts().front());
    const std::vector<std::string> log = posting.runLog();
    // The four lines are the opening line, the two errors and the closing line; this has to hold
    // before log[3] is read.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(body, (std::vector<std::string>{"DETAILBAND: " + log[0], "DETAILBAND: " + log[1],
                                              "EXPANDEDDETAIL: The journal line could not be written.",
                                              "DETAILBAND: " + log[2], "DETAILBAND: " + log[3]}));
}

TEST_F(PrintUndoReportTest, LeavesTheExplanationsOutUnlessTheCompanyWantsThem)
{
    logError(*posting.run, "Error Inserting GLTrans record, GLposting07", "GLposting07");
    explain("GLposting07", "The journal line could not be written.");
    closeRunLog("General Ledger posting Completed");
    posting.module.EndStateByte = EndState::Finished;
    // The explanation is on file, so this setting alone must keep it off the page.
    posting.globals().POSTINGREPORTERRORDETAIL = 0;

    EXPECT_TRUE(printedPages().pages.front().bandsNamed("EXPANDEDDETAIL").empty());
}

TEST_F(PrintUndoReportTest, PrintsBothBlocksOnEveryPageOfALongLogAndEachLineOnce)
{
    // With the opening and closing lines the log comes to 72 lines, enough to run past one page.
    for (int i = 1; i <= 70; ++i)
        logWarning(*posting.run, "Warning number " + std::to_string(i));
    closeRunLog("General Ledger posting Completed");
    posting.module.EndStateByte = EndState::Finished;

    const report::PageModel& pages = printedPages();

    // With a single page the loop below would prove nothing about page breaks.
    ASSERT_GE(pages.pageCount(), 2);
    std::vector<std::string> printed;
    for (const report::Page& page : pages.pages) {
        EXPECT_TRUE(holds(textsOf(page, "HEADER"), "Posting Process was Completed with WARNINGS")) << page.number;
        EXPECT_TRUE(holds(textsOf(page, "FOOTER"), FinalPageSentence)) << page.number;
        for (const std::string& text : textsOf(page, "DETAILBAND"))
            printed.push_back(text);
    }
    // The lines gathered over all pages equal the log in order, so none is lost, repeated or moved
    // where a page ends.
    EXPECT_EQ(printed, posting.runLog());
}

TEST_F(PrintUndoReportTest, WritesTheDigitNinePdfEvenWhenNothingIsPrinted)
{
    closeRunLog("General Ledger posting Aborted");
    posting.module.EndStateByte = EndState::Undone;
    // Overrides the 1 from SetUp, so the file is the only result of this run.
    posting.globals().PREVIEWCONFIRMATION = 0;

    ASSERT_TRUE(PrintUndoReport(*posting.run, &output));

    EXPECT_TRUE(output.delivered.empty());
    // The file name is the run's 124B5E07X followed by the report digit 9.
    const fs::path pdf = posting.pdfFolder() / "124B5E07X9.pdf";
    EXPECT_EQ(posting.globals().PDFFILENAME.str(), pdf.string());
    const std::string text = RunEndCompany::pdfText(pdf);
    EXPECT_NE(text.find("THE 'UNDO' BUTTON WAS PRESSED ON THE PRECEDING POSTING!"), std::string::npos) << text;
    EXPECT_NE(text.find("124B5E07X"), std::string::npos);
    EXPECT_NE(text.find("General Ledger posting Aborted"), std::string::npos);
    // Printing nothing still counts as a completed request.
    EXPECT_EQ(posting.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

TEST_F(PrintUndoReportTest, GoesThroughThePreviewerWhenThePostingReportsArePreviewed)
{
    closeRunLog("General Ledger posting Completed");
    posting.module.EndStateByte = EndState::Finished;
    for (const std::uint8_t preview : {0, 1}) {
        posting.globals().PREVIEWPOSTINGREPORTS = preview;
        // Both passes share one recorder; without this the second pass would find two deliveries.
        output.delivered.clear();

        ASSERT_TRUE(PrintUndoReport(*posting.run, &output));

        ASSERT_EQ(output.delivered.size(), 1u);
        // The flag only chooses between previewer and printer: each setting gives one delivery
        // under the same job name.
        EXPECT_EQ(output.delivered.front().delivery.preview, preview == 1);
        EXPECT_EQ(output.delivered.front().delivery.jobName, "PrintUndoReport");
    }
}

} // namespace
} // namespace corlane::cormisc::testing
