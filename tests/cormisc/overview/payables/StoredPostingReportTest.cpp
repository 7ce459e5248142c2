/*
 * Follows a posting report from the log row of its journal to a PDF on disk. A log row's id names
 * the archive and its confirmation number names the PDF inside. Tests write log rows and archives
 * into the test company, ask for the report folder, then extract into it and compare the bytes.
 * The extraction also sets a global file name, which has to stay untouched when the journal is
 * unknown.
 */
#include "cormisc/overview/payables/StoredPostingReport.h"

#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "framework/kits/ZipArchive.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corlane::cormisc::payablestest {
namespace {

// Binary mode keeps line ends as they are, so the comparison is byte for byte.
std::string storedPostingReportBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class StoredPostingReport : public ::testing::Test {
protected:
    StoredPostingReport()
    {
        // Archives are looked up under the data folder, while reports are extracted beneath the
        // separate appdata folder.
        c.company.globals.DATAPATH = c.company.folders().data.string();
        c.company.globals.APPDATAFOLDER = (c.company.folders().furniture / "appdata").string();
    }

    void logRow(std::int32_t id, std::int32_t journal, const char* confirmation)
    {
        c.add<data::POSTLOG>([&](data::POSTLOG::Record& r) {
            r.RecordID = id;
            r.JournalID = journal;
            r.ConfirmationNo = confirmation;
        });
    }
    // The archive is a zip file despite its .tps name. The helper returns void because ASSERT_EQ
    // can be used only in such functions.
    void archive(const char* name, const char* member, const char* bytes)
    {
        kits::ZipArchive zip;
        ASSERT_EQ(zip.open(c.company.folders().data / name, kits::ZipOpenMode::Update), 0);
        ASSERT_EQ(zip.addBytes(member, bytes), 0);
        ASSERT_EQ(zip.close(), 0);
    }

    PayablesCompany c;
};

TEST(StoredPostingReportNames, ArchivesHoldAHundredRowIds)
{
    // The id is divided by 100 and padded to six digits: 1234 gives 12 and so PLG000012, while 99
    // gives 0.
    EXPECT_EQ(plgArchiveName(1234), "PLG000012.tps");
    EXPECT_EQ(plgArchiveName(99), "PLG000000.tps");
    EXPECT_EQ(plgArchiveName(12345678), "PLG123456.tps");
}

TEST_F(StoredPostingReport, TheClosingRowsArchiveIsOpenedIntoTheUsersOwnFolder)
{
    // The opening row's archive lies in another hundred and holds no report; the closing row's does.
    logRow(1199, 77, "826CGA129");
    // Row 1199 points to PLG000011 and row 1234 to PLG000012, so taking the journal's first row
    // would miss the report. Row 1240 is later still but belongs to journal 78 and must not be
    // taken.
    logRow(1234, 77, "826CGA129");
    logRow(1240, 78, "926CGA130");
    archive("PLG000012.tps", "826CGA129.pdf", "%PDF-1.4 journal 77");
    c.company.globals.GLO_TEMPPATH = "/tmp";

    const std::filesystem::path folder = postingReportFolder(c.session());
    // The permissions must match exactly: the owner has full access, and group and others have
    // none.
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    // GLO_TEMPPATH was set to a shared folder just before; the report folder must lie under
    // appdata all the same.
    EXPECT_NE(folder.string().find("appdata"), std::string::npos);
    std::filesystem::path pdf;
    ASSERT_TRUE(extractStoredPostingReport(c.session(), 77, folder, pdf));
    EXPECT_EQ(pdf, folder / "826CGA129.pdf");
    EXPECT_EQ(storedPostingReportBytes(pdf), "%PDF-1.4 journal 77");
    // The global gets the bare file name, without its folder.
    EXPECT_EQ(c.company.globals.PDFFILENAME.str(), "826CGA129.pdf");
}

TEST_F(StoredPostingReport, AnUnknownJournalLeavesEverythingAsItWas)
{
    logRow(1234, 77, "826CGA129");
    c.company.globals.PDFFILENAME = "earlier.pdf";
    const std::filesystem::path folder = postingReportFolder(c.session());
    std::filesystem::path pdf;
    EXPECT_FALSE(extractStoredPostingReport(c.session(), 55, folder, pdf));
    EXPECT_EQ(c.company.globals.PDFFILENAME.str(), "earlier.pdf");
    EXPECT_TRUE(pdf.empty());
}

TEST_F(StoredPostingReport, AnEarlierCopyIsRemovedWhenTheArchiveIsGone)
{
    logRow(1234, 77, "826CGA129");
    const std::filesystem::path folder = postingReportFolder(c.session());
    // The temporary stream closes at the end of the statement, so the old copy is complete on disk
    // before the extraction starts.
    std::ofstream(folder / "826CGA129.pdf") << "stale copy";
    std::filesystem::path pdf;
    EXPECT_FALSE(extractStoredPostingReport(c.session(), 77, folder, pdf));
    // The log row exists but its archive does not. Were the old copy left, it could be taken for
    // the stored report.
    EXPECT_FALSE(std::filesystem::exists(folder / "826CGA129.pdf"));
}

TEST_F(StoredPostingReport, OpeningTwiceExtractsAFreshCopy)
{
    logRow(1234, 77, "826CGA129");
    archive("PLG000012.tps", "826CGA129.pdf", "%PDF-1.4 stored");
    const std::filesystem::path folder = postingReportFolder(c.session());
    std::filesystem::path pdf;
    ASSERT_TRUE(extractStoredPostingReport(c.session(), 77, folder, pdf));
    // Opening the stream truncates the extracted file, so the second extraction has to replace its
    // whole content.
    std::ofstream(pdf) << "changed by the user";
    ASSERT_TRUE(extractStoredPostingReport(c.session(), 77, folder, pdf));
    EXPECT_EQ(storedPostingReportBytes(pdf), "%PDF-1.4 stored");
}

} // namespace
} // namespace corlane::cormisc::payablestest
