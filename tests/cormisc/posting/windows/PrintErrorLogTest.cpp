// The posting error report: the run log line by line under its title, always previewed, its
// PDF only on request (the e-mail button, or "Generate PDF" with the save dialog and the view
// question), the note for an empty log, and the report in the real windows: the progress
// window, the previewer with its two buttons, the save dialog and the desktop.

#include "cormisc/postingreports/RecordingReportOutput.h"
#include "cormisc/posting/engine/RunEndCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "cormisc/postingreports/PrintErrorLog.h"

#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "framework/ReportPreviewer.h"
#include "framework/ScriptedReportPrintPort.h"
#include "support/TempFolder.h"

#include <QDialog>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Buttons are numbered from one in the order the delivery lists them, so button 1 is
// delivery.buttons[0] and button 2 is delivery.buttons[1].
constexpr int ErrorLogGenerateButton = 1;
constexpr int ErrorLogEmailButton = 2;

// Collects the first text of each DETAIL band, page after page, so the result can be compared
// directly with the stored run log. A detail band without any text would break this, since front()
// needs at least one.
std::vector<std::string> errorLogDetailLines(const report::PageModel& pages)
{
    std::vector<std::string> lines;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand* detail : page.bandsNamed("DETAIL"))
            lines.push_back(detail->texts().front());
    return lines;
}

// Runs the report against a recording output instead of real windows: button presses and file
// dialog answers are queued there before the call, and what the report delivered, asked for,
// mailed or opened is read back afterwards.
class PrintErrorLogTest : public ::testing::Test {
protected:
    // Starting the run log writes a line of its own, so with the error and the warning each test
    // begins with three lines, the error at index 1.
    PrintErrorLogTest()
    {
        posting.globals().REPORTFOOTERMESSAGE = "Printed by Corlane";
        posting.startRunLog();
        logError(*posting.run, "Error Inserting GLTrans record, GLposting07", "GLposting07");
        logWarning(*posting.run, "Period 3 is closed");
    }

    // Messages a test expects are queued on the company's port. One still queued at the end means
    // the report never asked it, which fails the test even when its own checks passed.
    void TearDown() override { EXPECT_EQ(posting.company.port.remaining(), 0u); }

    // The file name the report proposes by itself. It is the start value of the save dialog and
    // the file the e-mail button writes.
    fs::path defaultPdf() const { return posting.pdfFolder() / "Posting Error Log.pdf"; }

    RunEndCompany posting;
    RecordingReportOutput output;
};

TEST_F(PrintErrorLogTest, PreviewsTheRunLogLineByLineUnderTheReportsTitle)
{
    posting.globals().PREVIEWPOSTINGREPORTS = 0; // the error report previews all the same
    PrintErrorLog(posting.session(), &output);

    ASSERT_EQ(output.delivered.size(), 1u);
    const PostingReportDelivery& delivery = output.delivered.front().delivery;
    EXPECT_TRUE(delivery.preview);
    EXPECT_EQ(delivery.jobName, "PrintErrorLog");
    ASSERT_EQ(delivery.buttons.size(), 2u);
    EXPECT_EQ(delivery.buttons[0].text, "Generate PDF");
    EXPECT_EQ(delivery.buttons[0].icon, "pdf.ico");
    EXPECT_EQ(delivery.buttons[1].text, "Email Report (pdf)");
    EXPECT_EQ(delivery.buttons[1].icon, "eml.ico");

    const report::PageModel& pages = output.delivered.front().pages;
    ASSERT_EQ(pages.pageCount(), 1);
    const report::Page& page = pages.pages.front();
    EXPECT_EQ(page.bandsNamed("HEADER").front()->texts(),
              (std::vector<std::string>{"Test Contracting", "Posting Error Report", "11/05/24", "2:07PM"}));
    EXPECT_EQ(page.bandsNamed("HEADER").front()->item("SHADINGBOX"), nullptr) << "no shading box";
    EXPECT_EQ(page.bandsNamed("FOOTER").front()->texts(), (std::vector<std::string>{"Page:", "1", "Printed by Corlane"}))
        << "no user and no confirmation number";
    const std::vector<std::string> lines = errorLogDetailLines(pages);
    // Comparing with the whole stored log shows that no line is dropped, added or reordered on its
    // way to the page.
    EXPECT_EQ(lines, posting.runLog());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("Error Inserting GLTrans record, GLposting07"), std::string::npos);

    EXPECT_EQ(output.progressTitles, std::vector<std::string>{"Generating Report"});
    // The proposed name is put into the globals even when no PDF is written, as the empty folder
    // checked next shows.
    EXPECT_EQ(posting.globals().PDFFILENAME.str(), defaultPdf().string());
    EXPECT_TRUE(testsupport::entriesOf(posting.pdfFolder()).empty()) << "a PDF only when the user asks";
    EXPECT_TRUE(output.emailed.empty());
    EXPECT_EQ(posting.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

TEST_F(PrintErrorLogTest, ALongLogRunsOnOverItsPagesEachLineOnce)
{
    // The fixture already wrote three lines, so numbers 4 to 100 add 97 and bring the log to 100
    // lines, enough to need a second page.
    for (int line = 4; line <= 100; ++line)
        logWarning(*posting.run, "Warning number " + std::to_string(line));

    PrintErrorLog(posting.session(), &output);

    ASSERT_EQ(output.delivered.size(), 1u);
    const report::PageModel& pages = output.delivered.front().pages;
    ASSERT_EQ(pages.pageCount(), 2);
    // The lines of both pages are joined before comparing, so a line lost or repeated at the page
    // break shows up as a difference.
    EXPECT_EQ(errorLogDetailLines(pages), posting.runLog());
    for (const report::Page& page : pages.pages) {
        // Index 1 is the title in the header, after the company name, and the page number in the
        // footer, after "Page:".
        EXPECT_EQ(page.bandsNamed("HEADER").front()->texts().at(1), "Posting Error Report");
        EXPECT_EQ(page.bandsNamed("FOOTER").front()->texts().at(1), std::to_string(page.number));
    }
}

TEST_F(PrintErrorLogTest, TheEmailButtonWritesTheNamedPdfWithoutADialogAndMailsIt)
{
    posting.globals().MM_TOADDRESS = "office@example.com";
    // The press is queued before the call, because PrintErrorLog goes through the whole delivery
    // before it returns.
    output.pressButton(ErrorLogEmailButton);

    PrintErrorLog(posting.session(), &output);

    EXPECT_TRUE(output.fileRequests.empty());
    ASSERT_TRUE(fs::exists(defaultPdf()));
    // The text is read back from the written file, so the PDF must hold the title and log lines
    // and not merely exist.
    const std::string text = RunEndCompany::pdfText(defaultPdf());
    EXPECT_NE(text.find("Posting Error Report"), std::string::npos) << text;
    EXPECT_NE(text.find("Period 3 is closed"), std::string::npos) << text;
    ASSERT_EQ(output.emailed.size(), 1u);
    EXPECT_EQ(output.emailed.front().file, defaultPdf());
    EXPECT_EQ(output.emailed.front().toAddress, "office@example.com");
    EXPECT_TRUE(output.opened.empty());
}

TEST_F(PrintErrorLogTest, GeneratePdfAsksWhereAndWhetherToViewIt)
{
    // One way through the save dialog: whether a file is picked, and the answer to the view
    // question. Only a picked file leads to the question.
    struct Case {
        const char* story;
        bool picked;
        const char* viewAnswer; // nullptr: the question is not asked
    };
    for (const Case& c : {Case{"picked, viewed", true, "Yes"}, Case{"picked, not viewed", true, "No"},
                          Case{"dialog cancelled", false, nullptr}}) {
        SCOPED_TRACE(c.story);
        // A fresh recorder for each case keeps the counts at one. The posting company is shared by
        // the three cases, so its folder and its shown messages carry over.
        output = RecordingReportOutput{};
        const fs::path chosen = posting.pdfFolder() / "mine" / "Errors of today.pdf";
        fs::create_directories(chosen.parent_path());
        // The file written by the case before must go, or the cancelled case would find it and
        // fail. Removing a file that is not there, as in the first case, is no error.
        fs::remove(chosen);
        output.pressButton(ErrorLogGenerateButton);
        // An empty optional plays the user cancelling the dialog; a path plays the file picked.
        output.fileAnswers.push_back(c.picked ? std::optional<std::string>(chosen.string()) : std::nullopt);
        // Queued only when the question is due: in the cancelled case a queued answer would stay
        // unused and fail the check in TearDown.
        if (c.viewAnswer != nullptr)
            posting.company.port.expect("Do you wish to view the PDF file when it is created?", c.viewAnswer);

        PrintErrorLog(posting.session(), &output);

        ASSERT_EQ(output.fileRequests.size(), 1u);
        const fw::FileDialogRequest& request = output.fileRequests.front();
        EXPECT_EQ(request.title, "PDF File Name and Location");
        EXPECT_EQ(request.masks, "PDF Files|*.pdf|All Files|*.*");
        EXPECT_EQ(request.start, defaultPdf().string());
        EXPECT_TRUE(request.save);
        if (c.viewAnswer != nullptr) {
            EXPECT_EQ(posting.company.port.shown().back().caption, "View PDF?");
        }
        EXPECT_EQ(fs::exists(chosen), c.picked);
        // Only "Yes" opens the file: the first case expects the chosen path in the opened list,
        // while "No" and the cancelled dialog expect an empty list.
        const bool viewed = c.viewAnswer != nullptr && std::string_view(c.viewAnswer) == "Yes";
        EXPECT_EQ(output.opened, viewed ? std::vector<fs::path>{chosen} : std::vector<fs::path>{});
        // The default name is only a proposal, so nothing may be written under it, whether another
        // name was picked or the dialog was cancelled.
        EXPECT_FALSE(fs::exists(defaultPdf()));
        EXPECT_TRUE(output.emailed.empty());
    }
}

TEST_F(PrintErrorLogTest, ThePreviewerClosedWithoutAButtonLeavesNoFile)
{
    PrintErrorLog(posting.session(), &output);
    EXPECT_EQ(output.delivered.size(), 1u);
    EXPECT_TRUE(output.fileRequests.empty());
    EXPECT_TRUE(testsupport::entriesOf(posting.pdfFolder()).empty());
}

TEST_F(PrintErrorLogTest, AnEmptyRunLogSaysThePrimaryFileHasNoRecords)
{
    data::Table<data::CONVERTLOG>& log = posting.session().access<data::CONVERTLOG>();
    ASSERT_EQ(log.setStored(), 0);
    // Removes the fixture's three lines one at a time, stepping on after each removal until no
    // further row is read, so the report finds the table empty.
    while (log.tryNext() == 0)
        ASSERT_EQ(log.tryRemove(), 0);
    posting.company.port.expect("The primary file has no records!", "Ok");

    PrintErrorLog(posting.session(), &output);

    EXPECT_TRUE(output.delivered.empty());
    EXPECT_EQ(posting.company.port.shown().back().caption, "Nothing to Print...");
    EXPECT_EQ(posting.company.port.shown().back().icon, MessageIcon::Information);
    EXPECT_TRUE(testsupport::entriesOf(posting.pdfFolder()).empty());
    // An empty log still counts as a completed request, the same response as after a delivered
    // report.
    EXPECT_EQ(posting.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

TEST(PostingReportMailto, CarriesTheSubjectTheTextAndTheFileWhole)
{
    // The values hold characters that mean something in an address: an unescaped "&" would end the
    // subject early, "#" would start a fragment, and spaces and the line break are not allowed at
    // all.
    const std::string address = postingReportMailto(
        {"/data/pdf/Posting Error Log.pdf", "office@example.com", "Office", "Errors & warnings #3", "Line one\nA+B=C"});

    // Strict parsing refuses characters that tolerant parsing would repair, so a valid result
    // shows that the address was escaped properly.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << address;
    EXPECT_EQ(url.scheme().toStdString(), "mailto");
    EXPECT_EQ(url.path().toStdString(), "office@example.com");
    const QUrlQuery fields(url);
    EXPECT_EQ(fields.queryItemValue("subject", QUrl::FullyDecoded).toStdString(), "Errors & warnings #3");
    // The plus sign must come back as a plus, since QUrlQuery does not read it as a space.
    EXPECT_EQ(fields.queryItemValue("body", QUrl::FullyDecoded).toStdString(), "Line one\nA+B=C");
    EXPECT_EQ(fields.queryItemValue("attach", QUrl::FullyDecoded).toStdString(), "/data/pdf/Posting Error Log.pdf");
}

// The report in the program's windows: the progress window works by itself, the previewer
// shows the log (kept as a picture), "Generate PDF" opens the save dialog, and the PDF opens on
// the desktop.
TEST(PrintErrorLogWindows, GeneratePdfFromThePreviewerWritesAndOpensTheChosenFile)
{
    WindowTestProgram program({&data::CONVERTLOG::def(), &data::USERFILE::def(), &data::SYSTEMS::def()});
    testsupport::TempFolder pdfs;
    data::Globals& globals = program.globals();
    // The PDF folder is a temporary one, so the test writes its report there.
    globals.PDFPATH = pdfs.path().string();
    globals.INIPATH = program.company.folders().data.string();
    globals.COMPANYNAME = "Test Contracting";
    globals.USERID = "ABC";
    program.company.context.setToday(makeDate(11, 5, 2024));
    program.company.context.setClock(makeTime(14, 7, 33));
    data::Table<data::CONVERTLOG>& log = program.session().access<data::CONVERTLOG>();
    ASSERT_EQ(log.tryOpen(), 0);
    for (const char* line : {"0001  Start General Ledger Posting 2:07PM 11/05/24",
                             "0002 14:07:33  Error Inserting GLTrans record, GLposting07",
                             "0003 14:07:33  Period 3 is closed"}) {
        // Clearing comes first so that nothing of the previous row is carried over, and the
        // automatic number is drawn before the insert that stores it.
        log.clear();
        log.rec().Error = line;
        ASSERT_EQ(log.tryPrimeAutoInc(), 0);
        ASSERT_EQ(log.tryInsert(), 0);
    }
    const fs::path chosen = pdfs.path() / "Errors.pdf";
    // The script, the dialog answer and the message answer are all queued before the report
    // starts, because its windows open and close within the one call below.
    program.script.on(fw::ReportPreviewer::ProcedureName, [](fw::WindowBase& previewer) {
        keepScreenshot(previewer.window(), "PrintErrorLog");
        previewer.press("?GeneratePDF");
    });
    program.dialogs.file(chosen.string());
    program.messages().expect("Do you wish to view the PDF file when it is created?", "Yes");
    fw::ScriptedReportPrintPort printer;
    PreviewedPostingReports windows(program.session(), program.environment, printer);

    PrintErrorLog(program.session(), &windows);

    ASSERT_TRUE(fs::exists(chosen));
    const std::string text = RunEndCompany::pdfText(chosen);
    EXPECT_NE(text.find("Error Inserting GLTrans record, GLposting07"), std::string::npos) << text;
    EXPECT_EQ(program.desktop.opened, std::vector<std::string>{chosen.string()});
    // Generating the PDF from the previewer must not also send the pages to the printer.
    EXPECT_TRUE(printer.printed().empty());
    // Nothing left over in the three queues proves that the previewer, the save dialog and the
    // view question each really came up.
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.dialogs.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
