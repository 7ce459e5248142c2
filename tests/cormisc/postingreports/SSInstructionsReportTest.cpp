// The instructions for determining Social Security variances: one page of fixed text under its
// title, previewed with no e-mail button, writing no PDF of its own; without a company row it
// shows its note instead.

#include "RecordingReportOutput.h"
#include "cormisc/posting/engine/RunEndCompany.h"

#include "cordata/tables/SYSTEMS.h"
#include "cormisc/postingreports/PrintSSInstructions.h"
#include "framework/report/ReportPdfWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Runs the instructions against a company whose message port is scripted and a recorder in place
// of the previewer.
class SSInstructionsReportTest : public ::testing::Test {
protected:
    // A message that a test expected but that was not shown stays in the port's script and fails
    // the test here.
    void TearDown() override { EXPECT_EQ(posting.company.port.remaining(), 0u); }

    RunEndCompany posting;
    RecordingReportOutput output;
};

TEST_F(SSInstructionsReportTest, PreviewsTheInstructionsOnOnePageAndWritesNoPdf)
{
    data::Globals& g = posting.globals();
    g.PREVIEWPOSTINGREPORTS = 0; // previewed all the same
    // This name and the e-mail flag below are marks: the report must leave both as they are, which
    // is checked after printing.
    g.PDFFILENAME = "kept.pdf";
    g.EMAILME = 1;
    // The user id comes back in the PDF text below as "User: DEM".
    g.USERID = "DEM";
    PrintSSInstructions(posting.session(), &output);

    ASSERT_EQ(output.delivered.size(), 1u);
    const PostingReportDelivery& delivery = output.delivered.front().delivery;
    EXPECT_TRUE(delivery.preview);
    EXPECT_EQ(delivery.jobName, "PrintSSInstructions");
    // Empty although EMAILME is 1, so the flag does not bring an e-mail button to this report.
    EXPECT_TRUE(delivery.buttons.empty());
    const report::PageModel& pages = output.delivered.front().pages;
    ASSERT_EQ(pages.pageCount(), 1);

    // The lines in order, the indented ones an eighth of an inch further right.
    std::vector<std::string> lines;
    // Both start at the same value, so if neither kind of line is printed the difference is 0 and
    // not 125.
    int plainLeft = -1;
    int indentedLeft = -1;
    for (const report::PlacedBand& band : pages.pages.front().bands) {
        // Title, header and footer bands are not instruction lines and would upset the count and
        // the indexes below.
        if (band.name != "DETAIL" && band.name != "INDENTED")
            continue;
        // The two spaces are this test's mark for an indented line, which is why the expected
        // texts below begin with them.
        lines.push_back((band.name == "INDENTED" ? "  " : "") + band.texts().front());
        (band.name == "INDENTED" ? indentedLeft : plainLeft) = std::get<report::TextRun>(band.items.front().content).rect.x;
    }
    // Checked before the fixed indexes are read, and it shows that no instruction line was dropped
    // or printed twice.
    ASSERT_EQ(lines.size(), ssInstructionLines().size());
    EXPECT_EQ(lines.front(), "Important Notice");
    EXPECT_EQ(lines[6], "  report, select the appropriate quarter, and check the box titled");
    EXPECT_EQ(lines[7], "  \"Warn of Social Security Variance.\"");
    EXPECT_EQ(lines.back(), "  any Social Security withholding discrepancies.");
    // Positions are in thousandths of an inch, so an eighth is 125. Each band overwrites the
    // position of its kind, so the last line of each kind is compared.
    EXPECT_EQ(indentedLeft - plainLeft, 125);

    // The previewer's pages as a PDF would show them.
    const std::filesystem::path file = posting.pdfFolder() / "instructions-check.pdf";
    // The test writes this file itself, from the recorded pages, to read the texts as a PDF
    // carries them.
    ASSERT_TRUE(report::writeReportPdf(pages, file));
    const std::string text = RunEndCompany::pdfText(file);
    for (const char* expected : {"Instructions for Determining Social Security Variances", "Test Contracting",
                                 "1. Select Reports>Quarter End Reports from the Payroll menu.",
                                 "End-of-Quarter Report.\" The last column on that report will show",
                                 "Control Number", "124B5E07X", "User: DEM"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Has to go before the folder is checked below, which must be empty to show that the report
    // wrote no PDF of its own.
    std::filesystem::remove(file);

    EXPECT_EQ(g.PDFFILENAME.str(), "kept.pdf");
    EXPECT_EQ(g.EMAILME, 1);
    EXPECT_TRUE(std::filesystem::is_empty(posting.pdfFolder()));
}

TEST_F(SSInstructionsReportTest, WithoutACompanyRowItTellsThereIsNothingToPrint)
{
    data::Table<data::SYSTEMS>& systems = posting.session().access<data::SYSTEMS>();
    systems.clear();
    ASSERT_EQ(systems.setStored(), 0);
    // Takes out every company row, so that the report finds none to print from.
    while (systems.tryNext() == 0)
        ASSERT_EQ(systems.tryRemove(), 0);
    // The message and its answer must be in the script before the report asks.
    posting.company.port.expect("There is nothing to print!", 1);
    PrintSSInstructions(posting.session(), &output);
    EXPECT_TRUE(output.delivered.empty());
    ASSERT_FALSE(posting.company.port.shown().empty());
    // The script names only the message text, so the caption is checked on its own.
    EXPECT_EQ(posting.company.port.shown().back().caption, "Nothing to Print...");
}

} // namespace
} // namespace corlane::cormisc::testing
