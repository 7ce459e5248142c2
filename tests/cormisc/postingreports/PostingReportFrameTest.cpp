// The posting report frame with a sample report on it: the title block and footer it fills, its
// page numbers, the PDF named by the confirmation number and the report's digit, preview or
// print, the empty report, what each way of stopping the rows leaves, the e-mail button, the
// zoom setting, the user's report font and the report colours.

#include "RecordingReportOutput.h"
#include "cormisc/posting/engine/RunEndCompany.h"

#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/USERFILE.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/IniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// A report that prints its lines and a total on the first driver row, as a journal report does.
class SampleReport : public PostingReport {
public:
    // The frame hands this name to the output as the job name of the delivery, so a test that
    // checks the job name depends on this text.
    std::string procedureName() const override { return "PrintSamplePosting"; }

    // The rows of this table drive the run but are not printed: their number sets the progress
    // steps, and a table with no rows makes the report empty.
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::CONVERTLOG>().manager();
    }

    // The body is 8700 high and a DETAIL line takes 170, so a page holds 51 lines (51 x 170 =
    // 8670). The page counts in the tests rest on these figures: a change to the body height or
    // the line height moves them.
    report::Report layout() override
    {
        report::ReportBuilder builder;
        builder.font({"Arial Narrow", 8}).body({500, 1500, 7500, 8700});
        builder.pageHeader({500, 500, 7500, 1000});
        // The title block goes into the page header opened just before it, and the Account caption
        // follows it, which is why that caption comes last among the header texts a test reads
        // back.
        addTitleBlock(builder, {"Sample Posting Journal"});
        builder.caption("Account", {0, 800, 1000, 170});
        builder.detail("DETAIL", 170).string("LINE", {0, 0, 7500, 170});
        builder.detail("TOTALS", 200).string("TOTAL", {0, 0, 2000, 200}).fontSize(10);
        addPageFooter(builder, {500, 10250, 7500, 400});
        return builder.build();
    }

    // The digit is read at each run, so a test can change the field between two runs and get a
    // second file beside the first.
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return digit;
    }

    // Prints the whole content in one call, however many driver rows there are. The line count
    // therefore comes from the lines field and not from the table.
    void produceContent(PostingReportFrame& frame) override
    {
        ++contentRuns;
        report::Report& page = frame.page();
        for (int line = 1; line <= lines; ++line) {
            page.control("LINE").setText("Line " + std::to_string(line));
            page.print("DETAIL");
            // Sampled after each line because the number of pages held can stay low while the
            // report grows: it remains 1 when finished pages go straight into the PDF, and reaches
            // the full count when they are kept for the output.
            mostPagesHeld = std::max(mostPagesHeld, page.pages().pageCount());
        }
        page.control("TOTAL").setText("Total");
        page.print("TOTALS");
    }

    int digit = 1;
    int lines = 3;
    // Adds up over all runs of the same report object; nothing sets it back to 0.
    int contentRuns = 0;
    int mostPagesHeld = 0; // by the report while it printed its lines
};

// Runs the sample report through a real frame over a company of its own for each test. The usual
// order is to set the globals, the report's fields and the expected messages, then call
// runReport(), then read the output, the PDF or the globals.
class PostingReportFrameTest : public ::testing::Test {
protected:
    PostingReportFrameTest()
    {
        posting.globals().REPORTFOOTERMESSAGE = "Printed by Corlane";
        // Four rows give four progress steps, and leave rows still to come when a test stops the
        // run after the second.
        addDriverRows(4);
    }

    // A separate void method because the ASSERT macros return from the function they stand in,
    // which a constructor does not allow. A failure here ends this method but not the constructor
    // that called it.
    void addDriverRows(int rows)
    {
        data::Table<data::CONVERTLOG>& log = posting.session().access<data::CONVERTLOG>();
        ASSERT_EQ(log.tryOpen(), 0);
        for (int row = 0; row < rows; ++row) {
            log.clear();
            log.rec().Error = "row " + std::to_string(row);
            ASSERT_EQ(log.tryPrimeAutoInc(), 0);
            ASSERT_EQ(log.tryInsert(), 0);
        }
    }

    // Walks the table in stored order and removes each row as it is reached, until tryNext()
    // reports something other than 0.
    void emptyDriver()
    {
        data::Table<data::CONVERTLOG>& log = posting.session().access<data::CONVERTLOG>();
        ASSERT_EQ(log.tryOpen(), 0);
        ASSERT_EQ(log.setStored(), 0);
        while (log.tryNext() == 0)
            ASSERT_EQ(log.tryRemove(), 0);
    }

    // The row is for user ABC, the user the footer prints, so the frame finds its font and e-mail
    // text here. An empty font name or a size of 0 stands for no choice.
    void addUser(const char* fontName, int fontSize, const char* emailText = "")
    {
        data::Table<data::USERFILE>& users = posting.session().access<data::USERFILE>();
        ASSERT_EQ(users.tryOpen(), 0);
        users.clear();
        users.rec().UserID = "ABC";
        users.rec().ReportFontName = fontName;
        users.rec().ReportFontSize = fontSize;
        users.rec().EmailText = emailText;
        ASSERT_EQ(users.tryInsert(), 0);
    }

    // True when the report did its work (its PDF, if any, written).
    bool runReport(PostingReportOutput* out)
    {
        // Each run gets a new frame over the same session and report, so globals and report fields
        // carry over from run to run. With a null output the report is written to its PDF and
        // delivered nowhere.
        PostingReportFrame frame(posting.session(), report, out);
        const PostingStepResult result = frame.run();
        // Copied now because the frame ends with this method.
        percent = frame.percentProgress();
        EXPECT_EQ(result.text, "");
        return static_cast<bool>(result);
    }
    // Most tests want the recording output; those that look at the PDF alone pass nullptr to the
    // other overload.
    bool runReport() { return runReport(&output); }

    // The pages of the one delivery.
    const report::PageModel& deliveredPages()
    {
        // An EXPECT, since a function that returns a reference cannot use ASSERT; the static empty
        // model gives it something to return when nothing was delivered. The reference otherwise
        // points into output, so it must not be used after output is replaced.
        EXPECT_EQ(output.delivered.size(), 1u);
        static const report::PageModel none;
        return output.delivered.empty() ? none : output.delivered.front().pages;
    }

    fs::path pdf(int digit = 1) const { return posting.reportPdf(RunFiles, digit); }

    // Fails a test that expected a message box which was never shown.
    void TearDown() override { EXPECT_EQ(posting.company.port.remaining(), 0u); }

    RunEndCompany posting;
    SampleReport report;
    RecordingReportOutput output;
    int percent = -1;
};

// Joins the texts of every placement of the band on the page, captions included, in the order they
// were placed.
std::vector<std::string> frameTextsOf(const report::Page& page, const char* band)
{
    std::vector<std::string> texts;
    for (const report::PlacedBand* placed : page.bandsNamed(band))
        for (const std::string& text : placed->texts())
            texts.push_back(text);
    return texts;
}

// Looks at the first placement of the band, so DETAIL gives the first line of the page. Returns
// null when the band is not on the page, the control was not placed, or its content is not text.
// The result belongs to the page and lasts no longer than it.
const report::TextRun* frameRunOf(const report::Page& page, const char* band, const char* control)
{
    const std::vector<const report::PlacedBand*> placed = page.bandsNamed(band);
    if (placed.empty())
        return nullptr;
    const report::PlacedItem* item = placed.front()->item(control);
    return item == nullptr ? nullptr : std::get_if<report::TextRun>(&item->content);
}

TEST_F(PostingReportFrameTest, EveryPageCarriesTheTitleBlockAndTheFooterWithItsNumber)
{
    // 51 lines fill the first page; the other 29 and the total fit on the second.
    report.lines = 80;
    ASSERT_TRUE(runReport());

    const report::PageModel& pages = deliveredPages();
    ASSERT_EQ(pages.pageCount(), 2);
    for (const report::Page& page : pages.pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(frameTextsOf(page, "HEADER"), (std::vector<std::string>{"Test Contracting", "Sample Posting Journal",
                                                                    "11/05/24", "2:07PM", "Account"}));
        EXPECT_EQ(frameTextsOf(page, "FOOTER"),
                  (std::vector<std::string>{"User:", "ABC", "Control Number:", "124B5E07X",
                                            "Page:", std::to_string(page.number), "Printed by Corlane"}));
    }
    EXPECT_EQ(frameTextsOf(pages.pages[1], "TOTALS"), std::vector<std::string>{"Total"});
    EXPECT_EQ(report.contentRuns, 1) << "the content comes out once, on the first driver row";
    EXPECT_EQ(output.delivered.front().delivery.jobName, "PrintSamplePosting");
    EXPECT_EQ(posting.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

TEST_F(PostingReportFrameTest, AReportWrittenOnlyToItsPdfHoldsOnePageAndWritesWhatAPrintedReportWrites)
{
    // The lines fall 51, 51, 51 and 47 to a page, and the last page has room for the total: 47 x
    // 170 + 200 = 8190 of 8700.
    report.lines = 200; // four pages and the totals
    ASSERT_TRUE(runReport()); // printed: the pages are kept for the printer, then written
    const std::string printed = RunEndCompany::pdfText(pdf());
    EXPECT_EQ(report.mostPagesHeld, 4);
    // The second run must write the file anew, or the comparison below would read the first run's
    // PDF again.
    ASSERT_TRUE(fs::remove(pdf()));

    // The field keeps a maximum, so without this reset it would still show the 4 of the printed
    // run.
    report.mostPagesHeld = 0;
    ASSERT_TRUE(runReport(nullptr));

    EXPECT_EQ(report.mostPagesHeld, 1) << "each page went into the PDF as it ended";
    const std::string written = RunEndCompany::pdfText(pdf());
    EXPECT_EQ(written, printed);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\f'), 4) << "pages";
    // The numbering goes on to 4 although the earlier pages are no longer held.
    EXPECT_NE(written.find("Page: 4"), std::string::npos) << written;
}

TEST_F(PostingReportFrameTest, TheProgressClimbsToOneHundredAndNoFurther)
{
    runReport();

    // The content is finished on the first row, yet the progress still counts rows: it follows the
    // driver and not the printed lines.
    ASSERT_EQ(output.percents.size(), 4u) << "one step per driver row";
    EXPECT_TRUE(std::is_sorted(output.percents.begin(), output.percents.end()));
    EXPECT_EQ(output.percents.back(), 100);
    EXPECT_EQ(percent, 100);
}

TEST_F(PostingReportFrameTest, ThePdfIsNamedByTheConfirmationNumberAndTheReportsDigit)
{
    struct Case {
        const char* confirmation;
        int digit;
        const char* file;
    };
    // The last case starts with a blank, which must not reach the file name.
    for (const Case& c : {Case{RunNumber, 1, "124B5E07X1.pdf"}, Case{RunNumber, 8, "124B5E07X8.pdf"},
                          Case{" PRE-AB1CD", 2, "PRE-AB1CD2.pdf"}}) {
        SCOPED_TRACE(c.file);
        posting.globals().CONFIRMATIONNO = c.confirmation;
        report.digit = c.digit;
        ASSERT_TRUE(runReport(nullptr));

        const fs::path file = posting.pdfFolder() / c.file;
        EXPECT_EQ(posting.globals().PDFFILENAME.str(), file.string());
        ASSERT_TRUE(fs::exists(file));
        const std::string text = RunEndCompany::pdfText(file);
        EXPECT_NE(text.find("Sample Posting Journal"), std::string::npos) << text;
        EXPECT_NE(text.find(confirmationFileText(c.confirmation)), std::string::npos) << text;
        EXPECT_NE(text.find("Line 3"), std::string::npos) << text;
    }
}

TEST_F(PostingReportFrameTest, PreviewsWhenThePostingReportsArePreviewedAndWritesThePdfEitherWay)
{
    for (const std::uint8_t preview : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(preview));
        // A fresh recorder and a removed PDF make each round prove its own delivery and its own
        // file.
        output = RecordingReportOutput{};
        fs::remove(pdf());
        posting.globals().PREVIEWPOSTINGREPORTS = preview;
        ASSERT_TRUE(runReport()); // the previewer closes without printing

        ASSERT_EQ(output.delivered.size(), 1u);
        const PostingReportDelivery& delivery = output.delivered.front().delivery;
        EXPECT_EQ(delivery.preview, preview == 1);
        ASSERT_EQ(delivery.buttons.size(), 1u);
        EXPECT_EQ(delivery.buttons.front().text, "Email Report (pdf)");
        EXPECT_EQ(delivery.buttons.front().icon, "eml.ico");
        EXPECT_EQ(output.progressTitles, std::vector<std::string>{preview ? "Generating Report" : "Printing Report"});
        EXPECT_TRUE(fs::exists(pdf()));
        EXPECT_TRUE(output.emailed.empty());
    }
}

TEST_F(PostingReportFrameTest, AnEmptyDriverPrintsNothingAndSaysSo)
{
    // Emptied once for both rounds, since an empty run adds no driver rows.
    emptyDriver();
    for (const std::uint8_t preview : {1, 0}) {
        SCOPED_TRACE(static_cast<int>(preview));
        posting.globals().PREVIEWPOSTINGREPORTS = preview;
        // A marker value: it must survive, as a run with nothing to print names no PDF.
        posting.globals().PDFFILENAME = "unchanged";
        posting.company.port.expect(preview ? "Nothing to Preview." : "Nothing to Print.", "Ok");

        // An empty report counts as done, so the run succeeds once the message is answered.
        ASSERT_TRUE(runReport());

        EXPECT_EQ(posting.company.port.shown().back().caption, "NOTE...");
        EXPECT_EQ(posting.company.port.shown().back().icon, MessageIcon::Information);
        EXPECT_TRUE(output.delivered.empty());
        EXPECT_TRUE(output.producedBy.empty()) << "no progress window runs";
        EXPECT_EQ(report.contentRuns, 0);
        EXPECT_EQ(posting.globals().PDFFILENAME.str(), "unchanged");
        EXPECT_TRUE(testsupport::entriesOf(posting.pdfFolder()).empty());
        EXPECT_EQ(posting.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    }
}

TEST_F(PostingReportFrameTest, TheTextsOfTheSettingsFileReplaceTheDefaults)
{
    emptyDriver();
    IniFile settings(posting.dataFolder() / "CPCSRPTS.INI");
    ASSERT_TRUE(settings.set("DISPLAY STRINGS 2.0", "NothingToPrntText", "Rien a imprimer."));
    ASSERT_TRUE(settings.set("DISPLAY STRINGS 2.0", "NothingToPrntTitle", "Note"));
    // The keys set above are those of the print message, so this test relies on the run printing
    // and not previewing.
    posting.company.port.expect("Rien a imprimer.", 1);

    ASSERT_TRUE(runReport());
    EXPECT_EQ(posting.company.port.shown().back().caption, "Note");
}

// The same Cancelled end has two outcomes when printing: with the button the pages so far go out,
// by Escape they are dropped. When previewing, a cancel drops them either way and PartialPreview
// keeps them.
TEST_F(PostingReportFrameTest, WhatEachWayOfStoppingTheRowsLeaves)
{
    struct Case {
        const char* story;
        std::uint8_t preview;
        PostingReportRowsEnd end;
        bool byEscape;
        bool pagesGoOut;
    };
    const Case cases[] = {
        {"previewing, cancelled", 1, PostingReportRowsEnd::Cancelled, false, false},
        {"previewing, cancelled by Escape", 1, PostingReportRowsEnd::Cancelled, true, false},
        {"previewing, the pages so far previewed", 1, PostingReportRowsEnd::PartialPreview, true, true},
        {"printing, cancelled with the button", 0, PostingReportRowsEnd::Cancelled, false, true},
        {"printing, cancelled by Escape", 0, PostingReportRowsEnd::Cancelled, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        output = RecordingReportOutput{};
        // The content comes out on the first row, so there are already pages to keep or drop when
        // the run stops after the second.
        output.stopAfterRow = 2;
        output.stopAs = {c.end, c.byEscape};
        fs::remove(pdf());
        posting.globals().PREVIEWPOSTINGREPORTS = c.preview;

        // A stopped run still reports success and leaves the request completed.
        ASSERT_TRUE(runReport());

        EXPECT_EQ(output.delivered.size(), c.pagesGoOut ? 1u : 0u);
        EXPECT_EQ(fs::exists(pdf()), c.pagesGoOut);
        EXPECT_EQ(posting.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    }
}

TEST_F(PostingReportFrameTest, TheEmailButtonMailsThePdfWithTheUsersText)
{
    addUser("", 0, "Please find the posting attached.  ");
    data::Globals& g = posting.globals();
    g.PREVIEWPOSTINGREPORTS = 1;
    g.MM_TOADDRESS = "office@example.com";
    g.MM_TONAME = "Office";
    g.MM_SUBJECT = "Posting 124B5E07X";
    // Set up before the run because the preview opens and closes inside it.
    output.pressButton(1);

    ASSERT_TRUE(runReport());

    EXPECT_EQ(g.EMAILME, 1);
    ASSERT_EQ(output.emailed.size(), 1u);
    const PostingReportEmail& mail = output.emailed.front();
    EXPECT_EQ(mail.file, pdf());
    EXPECT_EQ(mail.toAddress, "office@example.com");
    EXPECT_EQ(mail.toName, "Office");
    EXPECT_EQ(mail.subject, "Posting 124B5E07X");
    // The blanks at the end of the user's text are trimmed.
    EXPECT_EQ(mail.text, "Please find the posting attached.");
    EXPECT_TRUE(fs::exists(pdf()));
}

TEST_F(PostingReportFrameTest, AnEmailRequestLeftByAnEarlierReportIsCleared)
{
    // Without the clearing, this report would be mailed although nobody pressed its button.
    posting.globals().EMAILME = 1;
    ASSERT_TRUE(runReport());
    EXPECT_EQ(posting.globals().EMAILME, 0);
    EXPECT_TRUE(output.emailed.empty());
}

TEST_F(PostingReportFrameTest, ZoomSettingTwoBecomesOneHundredAsTheReportStarts)
{
    posting.globals().PREVIEWPOSTINGREPORTS = 1;
    posting.globals().GLO_PREVIEWZOOM = 2;
    runReport();

    EXPECT_EQ(posting.globals().GLO_PREVIEWZOOM, 100);
    ASSERT_EQ(output.delivered.size(), 1u);
    ASSERT_TRUE(output.delivered.front().delivery.zoom.has_value());
    EXPECT_EQ(output.delivered.front().delivery.zoom->percent, 100);
    EXPECT_EQ(output.delivered.front().delivery.zoom->flags, report::ZoomFlagPercent);
}

TEST_F(PostingReportFrameTest, TheUsersReportFontChangesOnlyWhatItMust)
{
    struct Case {
        const char* fontName;
        int fontSize;
        const char* lineFont;
        int lineSize;
        int companySize;
    };
    // The line text follows the user's font name and size, each falling back to the layout's Arial
    // Narrow and 8 when not chosen. The company name takes the font name but stays at 14 even when
    // the user asks for 10.
    for (const Case& c : {Case{"Arial Narrow", 8, "Arial Narrow", 8, 14}, Case{"", 0, "Arial Narrow", 8, 14},
                          Case{"Arial Narrow", 10, "Arial Narrow", 10, 14}, Case{"Arial", 0, "Arial", 8, 14}}) {
        SCOPED_TRACE(std::string(c.fontName) + " " + std::to_string(c.fontSize));
        output = RecordingReportOutput{};
        data::Table<data::USERFILE>& users = posting.session().access<data::USERFILE>();
        ASSERT_EQ(users.tryOpen(), 0);
        users.clear();
        users.rec().UserID = "ABC";
        // Removes the row the previous round left, so that the user has just the font of this
        // case; in the first round there is none to find.
        if (users.tryFetch(data::USERFILE::KeyUserID) == 0) {
            ASSERT_EQ(users.tryRemove(), 0);
        }
        addUser(c.fontName, c.fontSize);

        runReport();

        const report::Page& page = deliveredPages().pages.front();
        const report::TextRun* line = frameRunOf(page, "DETAIL", "LINE");
        const report::TextRun* company = frameRunOf(page, "HEADER", ReportCompanyNameControl);
        ASSERT_NE(line, nullptr);
        ASSERT_NE(company, nullptr);
        EXPECT_EQ(line->font.name, c.lineFont);
        EXPECT_EQ(line->font.size, c.lineSize);
        EXPECT_EQ(company->font.name, c.lineFont);
        EXPECT_EQ(company->font.size, c.companySize);
    }
}

TEST_F(PostingReportFrameTest, TheReportColoursGoOnTheTitleTheShadingBoxAndTheFooter)
{
    data::Globals& g = posting.globals();
    g.REPORTTITLECOLOR = report::rgb(0, 0, 128);
    g.REPORTSHADINGCOLOR = report::rgb(200, 220, 240);
    g.REPORTFOOTERCOLOR = report::rgb(128, 0, 0);
    runReport();

    const report::Page& page = deliveredPages().pages.front();
    EXPECT_EQ(frameRunOf(page, "HEADER", ReportCompanyNameControl)->color, g.REPORTTITLECOLOR);
    EXPECT_EQ(frameRunOf(page, "HEADER", ReportTitleControl)->color, g.REPORTTITLECOLOR);
    // The run date stands in the header but takes the footer's colour.
    EXPECT_EQ(frameRunOf(page, "HEADER", ReportRunDateControl)->color, g.REPORTFOOTERCOLOR);
    EXPECT_EQ(frameRunOf(page, "FOOTER", ReportFooterMessageControl)->color, g.REPORTFOOTERCOLOR);
    EXPECT_EQ(frameRunOf(page, "FOOTER", ReportConfirmationControl)->color, g.REPORTFOOTERCOLOR);
    const report::PlacedItem* box = page.bandsNamed("HEADER").front()->item(ReportShadingBoxControl);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::get<report::BoxShape>(box->content).fillColor, g.REPORTSHADINGCOLOR);

    // Clears the first delivery, as deliveredPages() expects exactly one.
    output = RecordingReportOutput{};
    g.REPORTSHADINGCOLOR = -1;
    runReport();
    EXPECT_EQ(deliveredPages().pages.front().bandsNamed("HEADER").front()->item(ReportShadingBoxControl), nullptr)
        << "-1 hides the box";
}

} // namespace
} // namespace corlane::cormisc::testing
