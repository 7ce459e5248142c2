// The stored posting report of a journal: the merged PDF of the posting log's row is copied out
// of its archive into the user's folder; a journal the log does not name gives nothing.

#include "cordata/tables/POSTLOG.h"
#include "cormisc/overview/accounting/GLJournalPostingReports.h"
#include "framework/kits/ZipArchive.h"
#include "tests/cormisc/overview/accounting/DrillDownCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corlane::cormisc::drilldowntest {

TEST(GLJournalPostingReportsTest, CopiesTheMergedReportOfTheJournalsPostingOutOfItsArchive)
{
    data::testing::TestCompany company;
    DrillDownCompany rows{company};
    company.globals.DATAPATH = company.folders().data.string();
    company.globals.APPDATAFOLDER = (company.folders().furniture / "appdata").string();
    data::POSTLOG::Record logged{};
    logged.RecordID = 1234;
    logged.JournalID = 77;
    logged.ConfirmationNo = "826CGA129";
    insertRow<data::POSTLOG>(company.session(), logged);
    kits::ZipArchive archive;
    ASSERT_EQ(archive.open(company.folders().data / "PLG000012.tps", kits::ZipOpenMode::Update), 0);
    ASSERT_EQ(archive.addBytes("826CGA129.pdf", "%PDF-1.4 report"), 0);
    ASSERT_EQ(archive.close(), 0);

    std::filesystem::path pdf;
    ASSERT_TRUE(extractJournalPostingReport(company.session(), 77, pdf));
    EXPECT_EQ(pdf.filename(), "826CGA129.pdf");
    std::ifstream file(pdf, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), "%PDF-1.4 report");
    EXPECT_FALSE(extractJournalPostingReport(company.session(), 78, pdf));
}

} // namespace corlane::cormisc::drilldowntest
