// The compression of posting reports kept bare in POSTLOG rows: each becomes a zip archive of
// its PDF (member "<confirmation>.pdf", comment "Posting Report"), a second run changes nothing,
// and a table held elsewhere stops the run with nothing changed.

#include "cormisc/utilities/logtools/LogToolsCompany.h"
#include "cormisc/utilities/logtools/LogToolsFiles.h"

#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/logtools/CompressPostings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace compress_postings_test {

// Reads the reports in stored order, which here is the order in which SetUp adds the rows. The
// tests rely on this: positions 0 and 1 are the two "P" postings and position 2 is the "B" row.
std::vector<std::string> storedReports(LogToolsCompany& company)
{
    std::vector<std::string> reports;
    data::Table<data::POSTLOG>& log = company.session().access<data::POSTLOG>();
    log.setStored();
    while (log.next() == 0)
        reports.push_back(log.rec().Report);
    return reports;
}

class CompressPostingsTest : public ::testing::Test {
protected:
    // The rows get the ids 1, 2 and 3 from the auto-increment key, and later tests fetch them by
    // these numbers. Both "P" rows hold the same PDF, so one copy of its bytes serves to check
    // either.
    void SetUp() override
    {
        const std::filesystem::path pdf = company.workFolder() / "report.pdf";
        LogToolsCompany::writePdf(pdf, {"Posting report page"});
        pdfBytes = bytesOf(pdf);
        for (const char* confirmation : {"111AAA111", "222BBB222"})
            company.add<data::POSTLOG>([&](data::POSTLOG::Record& row) {
                row.Type = "P";
                row.ConfirmationNo = confirmation;
                row.Report = pdfBytes;
            });
        // This row has no report. It must be passed over, not turned into an archive of nothing.
        company.add<data::POSTLOG>([](data::POSTLOG::Record& row) { row.Type = "B"; });
    }

    LogToolsCompany company;
    std::string pdfBytes;
};

TEST_F(CompressPostingsTest, BarePdfsBecomeArchivesThatUnzipFindsSoundAndASecondRunChangesNothing)
{
    company.messages().expect("All Posting PDFs have been compressed.", "OK");
    CompressPostingsRun run(company.session());
    ASSERT_TRUE(run.run());
    // The third row is empty and is not counted.
    EXPECT_EQ(run.compressed(), 2);
    EXPECT_EQ(run.progress().percent(), 100.0);
    const std::vector<std::string> first = storedReports(company);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_TRUE(first[2].empty());
    const std::vector<std::string> members{"111AAA111.pdf", "222BBB222.pdf"};
    for (std::size_t i = 0; i < 2; ++i) {
        // Both passes use the same two file names. That works because writeFile truncates the
        // archive and the shell's redirection truncates the extracted PDF.
        const std::filesystem::path zip = company.workFolder() / "check.zip";
        writeFile(zip, first[i]);
        // "unzip -t" unpacks each member and tests its checksum; exit status 0 means that no error
        // was found.
        EXPECT_EQ(exitStatusOf("unzip -t '" + zip.string() + "'"), 0);
        // "unzip -z" prints the archive's comment.
        EXPECT_NE(commandOutput("unzip -z '" + zip.string() + "'").find("Posting Report"), std::string::npos);
        const std::filesystem::path out = company.workFolder() / "out.pdf";
        // The member goes to a file instead of through commandOutput, which appends each buffer as
        // a C string and would lose data after a zero byte. A PDF may contain such bytes.
        const std::string extract = "unzip -p '" + zip.string() + "' " + members[i] + " > '" + out.string() + "'";
        ASSERT_EQ(std::system(extract.c_str()), 0);
        // Compared inside EXPECT_TRUE so that a failure does not print two whole PDFs.
        EXPECT_TRUE(bytesOf(out) == pdfBytes) << "the archived report is the stored PDF, byte for byte";
    }
    company.messages().expect("All Posting PDFs have been compressed.", "OK");
    CompressPostingsRun again(company.session());
    ASSERT_TRUE(again.run());
    // The closing message is the same as after the first run, so the count and the unchanged bytes
    // are what show that no archive was wrapped again.
    EXPECT_EQ(again.compressed(), 0);
    EXPECT_EQ(storedReports(company), first);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST_F(CompressPostingsTest, AnArchiveThatCannotBeReadIsWrappedOnceMore)
{
    data::Table<data::POSTLOG>& log = company.session().access<data::POSTLOG>();
    log.clear();
    log.rec().RecordID = 1;
    ASSERT_EQ(log.fetch(data::POSTLOG::KeyRecordID), 0);
    // Starts with the signature of a zip entry, but no archive follows. The space after \x04 is
    // needed: a hex escape takes in all hex digits that follow, so the "d" of "damaged" would
    // become part of it.
    const std::string damaged = "PK\x03\x04 damaged";
    log.rec().Report = damaged;
    ASSERT_EQ(log.update(), 0);
    company.messages().expect("All Posting PDFs have been compressed.", "OK");
    CompressPostingsRun run(company.session());
    ASSERT_TRUE(run.run());
    // The damaged report and the bare PDF of the second row.
    EXPECT_EQ(run.compressed(), 2);
    const std::filesystem::path zip = company.workFolder() / "check.zip";
    writeFile(zip, storedReports(company).at(0));
    // The damaged text contains no zero byte, so commandOutput can return it whole. Getting it
    // back unchanged shows that unreadable content is kept, not dropped.
    EXPECT_EQ(commandOutput("unzip -p '" + zip.string() + "' 111AAA111.pdf"), damaged);
}

TEST_F(CompressPostingsTest, NoStoredReportGivesTheEndAtOnce)
{
    data::Table<data::POSTLOG>& log = company.session().access<data::POSTLOG>();
    // Empties the two rows that have reports; the third never had one.
    for (int id : {1, 2}) {
        log.clear();
        log.rec().RecordID = id;
        ASSERT_EQ(log.fetch(data::POSTLOG::KeyRecordID), 0);
        log.rec().Report.clear();
        ASSERT_EQ(log.update(), 0);
    }
    company.messages().expect("All Posting PDFs have been compressed.", "OK");
    CompressPostingsRun run(company.session());
    ASSERT_TRUE(run.run());
    // The total counts reports to compress, not rows: three rows exist, yet it is 0. The run still
    // succeeds and shows its closing message.
    EXPECT_EQ(run.progress().total(), 0);
    EXPECT_EQ(run.progress().percent(), 0.0);
}

TEST_F(CompressPostingsTest, APostLogHeldByAnotherStationStopsTheRunWithNothingChanged)
{
    std::unique_ptr<data::Session> other = company.company.newSession();
    // The second session holds POSTLOG from here until its rollback, so the run has to start and
    // end between the two.
    ASSERT_EQ(other->logout(0, {&data::POSTLOG::def()}), 0);
    company.messages().expect("Another station is using the PostLog tables.", "OK");
    CompressPostingsRun run(company.session());
    EXPECT_FALSE(run.run());
    // Releases the table before the rows are read back.
    other->rollback();
    for (const std::string& report : storedReports(company))
        EXPECT_TRUE(report.empty() || report == pdfBytes);
}

} // namespace compress_postings_test
} // namespace corlane::cormisc::testing
