// The posting reports of tagged postings: taken out of their archives, merged in record id order,
// the selected row standing in for tags, and messages when nothing is tagged or archived.

#include "cormisc/utilities/logtools/LogToolsCompany.h"
#include "cormisc/utilities/logtools/LogToolsFiles.h"

#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/logtools/PostingReportRetrieval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace posting_report_retrieval_test {

// Retrieves the saved reports of tagged postings and checks the PDF that comes out. The fixture
// stores three postings and archives a report for the first and the third, each under its
// confirmation number. The tests then call retrieveTaggedPostingReports with tags, with a selected
// row, or with neither, and look at the returned file, the work folder and the messages shown.
// Expected messages are scripted before the call that shows them.
class PostingReportRetrievalTest : public ::testing::Test {
protected:
    // Rows 1 to 3; rows 1 and 3 have their report in PLG000000.tps.
    void SetUp() override
    {
        // Stored in this order, the postings get record ids 1, 2 and 3, which the tests use as
        // tags and as the selected row.
        for (const char* confirmation : {"111AAA111", "222BBB222", "333CCC333"})
            company.add<data::POSTLOG>([&](data::POSTLOG::Record& row) {
                row.Type = "P";
                row.Error = "0002  General Ledger posting Completed";
                row.ConfirmationNo = confirmation;
            });
        for (const auto& [confirmation, label] :
             std::vector<std::pair<std::string, std::string>>{{"111AAA111", "Report of row one"},
                                                              {"333CCC333", "Report of row three"}}) {
            const std::filesystem::path pdf = company.workFolder() / "source.pdf";
            LogToolsCompany::writePdf(pdf, {label});
            company.addToArchive("PLG000000.tps", confirmation + ".pdf", bytesOf(pdf));
            // The report must now exist only in the archive, so that a PDF found in the work
            // folder later was put there by the retrieval.
            std::filesystem::remove(pdf);
        }
    }

    LogToolsCompany company;
};

TEST_F(PostingReportRetrievalTest, NoTagAndNoSelectionAsksForTags)
{
    company.messages().expect("Please tag one or more postings for PDF retrieval.", "OK");
    const PostingReportRetrieval result = retrieveTaggedPostingReports(company.session(), {}, std::nullopt);
    EXPECT_TRUE(result.file.empty());
    EXPECT_EQ(company.messages().shown().at(0).caption, "No Postings Tagged");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST_F(PostingReportRetrievalTest, ThreeTagsOneWithoutReportGiveOnePdfOfTwoInRecordIdOrder)
{
    // Tagged in reverse on purpose: the pages still come out by record id. Row 2 has no report and
    // is passed over without a message, as two others were found.
    const PostingReportRetrieval result = retrieveTaggedPostingReports(company.session(), {3, 2, 1}, std::nullopt);
    EXPECT_EQ(result.found, 2);
    EXPECT_TRUE(result.merged);
    // The merged file takes the name of the first report in id order.
    ASSERT_EQ(result.file, company.workFolder() / "111AAA111.pdf");
    EXPECT_EQ(LogToolsCompany::pageCount(result.file), 2);
    EXPECT_EQ(exitStatusOf("qpdf --check '" + result.file.string() + "'"), 0);
    const std::string text = pdfTextOf(result.file);
    // Has to hold before the comparison below, since a text that is not found would give the
    // largest position.
    ASSERT_NE(text.find("Report of row one"), std::string::npos) << text;
    EXPECT_LT(text.find("Report of row one"), text.find("Report of row three")) << text;
    // The path is also left in the session's globals, in step with the returned file.
    EXPECT_EQ(company.session().globals().PDFFILENAME.str(), result.file.string());
    EXPECT_TRUE(company.messages().shown().empty());
}

TEST_F(PostingReportRetrievalTest, TheSelectedRowStandsInForTagsAndAnOldCopyIsNeverShown)
{
    // Row 2 has nothing in the archive. Were this copy left in place, it could be taken for the
    // posting's report, so the retrieval has to delete it even though it finds no report.
    writeFile(company.workFolder() / "222BBB222.pdf", "an older copy");
    company.messages().expect("No posting report information was saved for the tagged posting(s).", "OK");
    const PostingReportRetrieval missing = retrieveTaggedPostingReports(company.session(), {}, 2);
    EXPECT_TRUE(missing.file.empty());
    EXPECT_FALSE(std::filesystem::exists(company.workFolder() / "222BBB222.pdf"));
    // A single report is handed over under its own name with its one page.
    const PostingReportRetrieval one = retrieveTaggedPostingReports(company.session(), {}, 3);
    EXPECT_EQ(one.file, company.workFolder() / "333CCC333.pdf");
    EXPECT_EQ(LogToolsCompany::pageCount(one.file), 1);
}

TEST_F(PostingReportRetrievalTest, AMergeFailureStillLeavesTheFirstReportWhole)
{
    // Row 2 now has an archived report that can be taken out but not read as a PDF, so the failure
    // comes only at the merge.
    company.addToArchive("PLG000000.tps", "222BBB222.pdf", "not a PDF at all");
    company.messages().expect("PDF2.ReadDocument(", "OK");
    const PostingReportRetrieval result = retrieveTaggedPostingReports(company.session(), {1, 2}, std::nullopt);
    EXPECT_FALSE(result.merged);
    EXPECT_EQ(company.messages().shown().at(0).caption, "Combine Files Error");
    // The one page is the first posting's report, still readable after the failed merge.
    EXPECT_EQ(LogToolsCompany::pageCount(result.file), 1);
}

} // namespace posting_report_retrieval_test
} // namespace corlane::cormisc::testing
