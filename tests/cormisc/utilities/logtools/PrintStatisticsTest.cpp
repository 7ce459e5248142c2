// The program information report: the page it is handed, not one it gathers; the program files
// beside the data files, one pair per line (a shorter side blank), names in lower case cut to
// their widths; the backups heading only over backups; a PDF only when asked, proposed as
// "Statistics.pdf" in the PDF folder; nothing without a company record.

#include "cormisc/utilities/logtools/PrintStatistics.h"

#include "cordata/tables/SYSTEMS.h"
#include "support/CommandOutput.h"
#include "support/TempFolder.h"
#include "tests/cormisc/postingreports/RecordingReportOutput.h"
#include "tests/cormisc/utilities/logtools/LogToolsCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

namespace fs = std::filesystem;

// Hands the report a page of fixed figures, so the expected texts do not depend on the machine
// running the test. The constructor fills the general part, fillFiles the file lists, and bands
// and text read the cells back from the recorded delivery.
class PrintStatisticsTest : public ::testing::Test {
protected:
    PrintStatisticsTest()
    {
        data::Globals& globals = company.session().globals();
        globals.PDFPATH = pdfFolder.path().string();
        globals.COMPANYNAME = "Hale Construction";
        globals.GLO_PRINTPREVIEW = 1;
        // The report needs this company record; the last test removes it again to see the report
        // refuse.
        company.add<data::SYSTEMS>([](data::SYSTEMS::Record& row) { row.CompanyName = "Hale Construction"; });
        info.version = Decimal(7);
        info.dataPath = "/srv/corlane/hale";
        info.systemVersion = "Debian GNU/Linux 12 (bookworm)";
        // Memory is given in bytes and printed in units of 1,000,000, so this figure reads "16,000
        // MB". The drive figures below are already gigabytes and are printed as they are, as
        // "1,000 GB" and "400 GB".
        info.ramTotalBytes = 16'000'000'000ULL;
        info.ramPercentUsed = 25;
        info.dataDriveSize = 1'000;
        info.dataDriveFree = 400;
    }

    // Rows are numbered from 0 and each gets its own size or row count: program file 0 has 1000
    // bytes, data file 0 has 1 record. The capitals in the data file names are there to be turned
    // into lower case by the report.
    void fillFiles(std::size_t programFiles, std::size_t dataFiles)
    {
        for (std::size_t i = 0; i < programFiles; ++i)
            info.programFiles.push_back({"libcorlane_file" + std::to_string(i) + ".so", makeDate(5, 1, 2027),
                                         makeTime(9, 30, 0), 1000 + static_cast<std::int64_t>(i)});
        for (std::size_t i = 0; i < dataFiles; ++i)
            info.dataFiles.push_back({"DataFile" + std::to_string(i) + ".tps", 4096, static_cast<std::int64_t>(i + 1)});
    }

    const report::Page& firstPage() const { return output.delivered.front().pages.pages.front(); }

    // Collects the bands across all pages in page order, so a list that runs over to a second page
    // is still counted whole. It needs a delivered report, as front() of an empty list is
    // undefined, and the pointers are good only while that report stands.
    std::vector<const report::PlacedBand*> bands(const char* name) const
    {
        std::vector<const report::PlacedBand*> all;
        for (const report::Page& page : output.delivered.front().pages.pages)
            for (const report::PlacedBand* band : page.bandsNamed(name))
                all.push_back(band);
        return all;
    }

    // A control missing from the band and one holding something other than text both give an empty
    // string, so a blank cell reads the same whichever way the report leaves it out.
    static std::string text(const report::PlacedBand& band, const char* control)
    {
        const report::PlacedItem* item = band.item(control);
        if (item == nullptr)
            return {};
        const auto* run = std::get_if<report::TextRun>(&item->content);
        return run == nullptr ? std::string() : run->text;
    }

    testsupport::TempFolder pdfFolder;
    testing::LogToolsCompany company;
    testing::RecordingReportOutput output;
    ProgramInformation info;
};

TEST_F(PrintStatisticsTest, SixteenProgramFilesBesideNineteenDataFilesGiveNineteenLinesTheLastThreeBlankOnTheLeft)
{
    fillFiles(16, 19);

    ASSERT_FALSE(PrintStatistics(company.session(), &output, info).failed());

    ASSERT_EQ(output.delivered.size(), 1u);
    EXPECT_TRUE(output.delivered.front().delivery.preview);
    const std::vector<const report::PlacedBand*> lines = bands("FILELINE");
    ASSERT_EQ(lines.size(), 19u);
    // "libcorlane_file0.so" is cut after 12 characters, while "datafile0.tps" with its 13 fits
    // whole. Every program name made here looks the same once cut, so the rows are told apart by
    // their data file names.
    EXPECT_EQ(text(*lines[0], "PROGRAMFILENAME"), "libcorlane_f");
    EXPECT_EQ(text(*lines[0], "DATAFILENAME"), "datafile0.tps");
    // Indexes 16 to 18 are the three lines past the last program file; their left side must be
    // blank while the right side goes on.
    for (std::size_t i = 16; i < 19; ++i) {
        EXPECT_EQ(text(*lines[i], "PROGRAMFILENAME"), "") << i;
        EXPECT_EQ(text(*lines[i], "PROGRAMFILESIZE"), "") << i;
        EXPECT_EQ(text(*lines[i], "PROGRAMFILEDATE"), "") << i;
        EXPECT_EQ(text(*lines[i], "DATAFILENAME"), "datafile" + std::to_string(i) + ".tps");
    }
    // No backups were handed over, so even their heading has to be absent.
    EXPECT_TRUE(bands("BACKUPHEADING").empty());
    EXPECT_TRUE(bands("BACKUPLINE").empty());
    EXPECT_TRUE(fs::is_empty(pdfFolder.path()));
}

TEST_F(PrintStatisticsTest, TheBackupsFollowUnderTheirHeadingNewestFirstAsHanded)
{
    fillFiles(1, 1);
    // The rows are handed over newest first already, and the report is expected to keep that
    // order. The second user is a bare id, which is printed unchanged.
    info.backups.push_back({"(DEM) Dana Emery", makeDate(6, 3, 2027), makeTime(17, 30, 0), "/backups/monday"});
    info.backups.push_back({"OLD", makeDate(5, 4, 2027), makeTime(8, 5, 0), "/backups/may"});

    ASSERT_FALSE(PrintStatistics(company.session(), &output, info).failed());

    ASSERT_EQ(bands("BACKUPHEADING").size(), 1u);
    const std::vector<const report::PlacedBand*> backups = bands("BACKUPLINE");
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(text(*backups[0], "BACKUPUSER"), "(DEM) Dana Emery");
    EXPECT_EQ(text(*backups[0], "BACKUPDATE"), "06/03/2027");
    EXPECT_EQ(text(*backups[0], "BACKUPFOLDER"), "/backups/monday");
    EXPECT_EQ(text(*backups[1], "BACKUPUSER"), "OLD");
}

TEST_F(PrintStatisticsTest, GeneratePdfFileProposesStatisticsPdfAndTheFileHoldsThePage)
{
    fillFiles(2, 2);
    // The first button asks for the PDF, and the queued answer accepts the proposed name. Both
    // must be in place before the report runs.
    output.pressButton(1);
    const fs::path pdf = pdfFolder.path() / "Statistics.pdf";
    output.fileAnswers.push_back(pdf.string());
    company.messages().expect("view the PDF", "&No");

    ASSERT_FALSE(PrintStatistics(company.session(), &output, info).failed());

    ASSERT_EQ(output.fileRequests.size(), 1u);
    EXPECT_EQ(output.fileRequests.front().start, pdf.string());
    int status = 0;
    const std::string shown = testsupport::commandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null", status);
    EXPECT_EQ(status, 0);
    // These texts cover the headings, the figures with their units and separators, the data path
    // and a name from the second file row. On a miss the whole extracted text is shown, so the
    // difference can be seen at once.
    for (const char* expected : {"Statistics", "Corlane Program Information", "Computer Information",
                                 "Debian GNU/Linux 12 (bookworm)", "16,000 MB", "25 %", "1,000 GB", "400 GB",
                                 "/srv/corlane/hale", "datafile1.tps", "Hale Construction"})
        EXPECT_NE(shown.find(expected), std::string::npos) << expected << "\n" << shown;
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST_F(PrintStatisticsTest, WithoutACompanyRecordNothingIsPrinted)
{
    data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
    // The record has to be read before it can be removed: the first call starts the pass in stored
    // order, the second loads the row, the third deletes it. Each returns 0 on success.
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    ASSERT_EQ(systems.remove(), 0);
    fillFiles(1, 1);
    // A missing company record is told to the user but is no error, so the call below still has to
    // return without failure.
    company.messages().expect("Nothing to", 1);

    ASSERT_FALSE(PrintStatistics(company.session(), &output, info).failed());

    EXPECT_TRUE(output.delivered.empty());
    EXPECT_TRUE(fs::is_empty(pdfFolder.path()));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc
