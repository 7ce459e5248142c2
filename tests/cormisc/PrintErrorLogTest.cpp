// The posting error report in its least form: the run log's lines under the report's title,
// always previewed, and the note for an empty log.

#include "RecordingReportOutput.h"
#include "RunEndCompany.h"

#include "cormisc/postingreports/PrintErrorLog.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// Writes an error and a warning to a run log, prints it, and reads the pages back from the
// recording output instead of a printer or a preview window.
TEST(PrintErrorLog, PreviewsTheRunLogLineByLineUnderTheReportsTitle)
{
    RunEndCompany posting;
    posting.startRunLog();
    logError(*posting.run, "Error Inserting GLTrans record, GLposting07", "GLposting07");
    logWarning(*posting.run, "Period 3 is closed");
    RecordingReportOutput output;

    PrintErrorLog(posting.session(), &output);

    ASSERT_EQ(output.delivered.size(), 1u);
    EXPECT_TRUE(output.delivered.front().delivery.preview);
    EXPECT_EQ(output.delivered.front().delivery.jobName, "PrintErrorLog");
    const report::Page& page = output.delivered.front().pages.pages.front();
    // Header texts are read by position: the title first, the company's name second.
    const std::vector<std::string> header = page.bandsNamed("HEADER").front()->texts();
    EXPECT_EQ(header.at(0), "Posting Error Report");
    EXPECT_EQ(header.at(1), "Test Contracting");
    std::vector<std::string> lines;
    for (const report::PlacedBand* detail : page.bandsNamed("DETAIL"))
        lines.push_back(detail->texts().front());
    // The first text of each DETAIL band, in page order, must equal the run log line for line, so
    // a dropped, added or reordered line fails.
    EXPECT_EQ(lines, posting.runLog());
    // The PDF's name is set even though no file is written, as the next check shows.
    EXPECT_EQ(posting.globals().PDFFILENAME.str(), (posting.pdfFolder() / "Posting Error Log.pdf").string());
    EXPECT_TRUE(testsupport::entriesOf(posting.pdfFolder()).empty()) << "a PDF only when the user asks";
    EXPECT_EQ(posting.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

// No log is started here, so the report has nothing to read: it shows the note and delivers no
// pages at all.
TEST(PrintErrorLog, TellsTheUserWhenTheRunLogIsEmpty)
{
    RunEndCompany posting;
    posting.company.port.expect("The primary file has no records!", 1);
    RecordingReportOutput output;

    PrintErrorLog(posting.session(), &output);

    EXPECT_TRUE(output.delivered.empty());
    EXPECT_EQ(posting.company.port.shown().back().caption, "Nothing to Print...");
    EXPECT_EQ(posting.company.port.remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
