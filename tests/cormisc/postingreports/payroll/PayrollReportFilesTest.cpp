// The report files of a payroll posting: the job cost summary and the equipment ledger summary
// share digit 8, and the later of the two writes a file of its own beside the earlier one, so
// that both reach the merged PDF; outside a payroll posting a digit keeps its one file. The job
// cost summary of a payroll posting describes the posting's own journal, whatever journal the
// last ledger line belongs to, under the pay period of the payroll reports.

#include "PayrollReportCompany.h"

#include "cormisc/postingreports/PostingReportModule.h"

#include "cordata/tables/EQLIMITS.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/MergePostingPdfs.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/postingreports/PrintEQGLPosting.h"
#include "cormisc/postingreports/PrintJCSummaryGLPost.h"
#include "cormisc/postingreports/PrintPayrollSummary.h"
#include "framework/kits/ZipArchive.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Only the last path part is kept and the order of the input stays, so a test can compare both the
// names and their sequence.
std::vector<std::string> fileNames(const std::vector<fs::path>& files)
{
    std::vector<std::string> names;
    for (const fs::path& file : files)
        names.push_back(file.filename().string());
    return names;
}

// Googletest builds a fresh fixture, and so a fresh company, for each test; no ledger line or
// setting carries over.
class PayrollReportFilesTest : public ::testing::Test {
protected:
    // Checks after each test that no scripted message is left over, so a message that was expected
    // but not shown fails the test.
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // A job line of the payroll journal 40 and, after it, a line of the equipment journal 41.
    void addJobAndEquipmentJournals()
    {
        // The cost line has the same job, cost code and cost type as the payroll ledger line
        // below, whose SubsidiaryCode is built from those values by jobCostRecordId.
        company.addCostLine("J100", "01-100", "L", "");
        data::Table<data::GLTRANS>& journal = company.session().access<data::GLTRANS>();
        ASSERT_EQ(journal.tryOpen(), 0);
        int record = 0;
        // The payroll line becomes record 1 and the equipment line record 2. The order matters:
        // the last ledger line must belong to journal 41 for the third test to prove that the
        // report does not follow it.
        for (const auto& [journalNo, job, amount] :
             std::vector<std::tuple<int, const char*, const char*>>{{40, "J100", "1000.00"}, {41, "", "75.00"}}) {
            journal.clear();
            data::GLTRANS::Record& line = journal.rec();
            line.RecordID = ++record;
            line.JournalNo = Decimal(journalNo);
            line.LineNo = Decimal(record);
            line.AccountNumber = "7000";
            // An empty job marks the equipment line: it gets subsidiary "E" and blank job cost
            // fields, while the payroll line gets "J" and the full cost key.
            line.SubsidiaryID = *job != '\0' ? "J" : "E";
            line.JobID = job;
            line.CostCode = *job != '\0' ? "01-100" : "";
            line.CostType = *job != '\0' ? "L" : "";
            line.CodeTypeGroup = *job != '\0' ? "01-100L" : "";
            if (*job != '\0')
                line.SubsidiaryCode = jobCostRecordId(job, "01-100", "L", "");
            line.CreditDebit = "D";
            line.Amount = dec(amount);
            ASSERT_EQ(journal.tryInsert(), 0);
        }
    }

    void addEquipmentLimitsRow()
    {
        data::Table<data::EQLIMITS>& limits = company.session().access<data::EQLIMITS>();
        ASSERT_EQ(limits.tryOpen(), 0);
        limits.clear();
        limits.rec().REPORT = "EQ Posting";
        // The automatic number is drawn after the row is cleared and filled, and before the insert
        // that stores it.
        ASSERT_EQ(limits.tryPrimeAutoInc(), 0);
        ASSERT_EQ(limits.tryInsert(), 0);
    }

    PayrollReportCompany company;
};

TEST_F(PayrollReportFilesTest, TwoReportsOfOneDigitKeepApartInAPayrollPosting)
{
    addJobAndEquipmentJournals();
    addEquipmentLimitsRow();
    company.globals().DECIMALVARIABLE = Decimal(99);
    RunJournals equipment;
    // Names journal 41 as an equipment journal of this run; the equipment report is handed this
    // list below.
    equipment.note(41);

    // The order of the two calls decides the names: the first report takes the plain digit 8, the
    // second finds that file and takes the "-2" name.
    ASSERT_FALSE(PrintJCSummaryGLPost(company.session(), nullptr).failed());
    ASSERT_FALSE(PrintEQGLPosting(company.session(), nullptr, equipment).failed());

    // In plain byte order "-2.pdf" would sort before ".pdf", since '-' is below '.'. The list must
    // follow the order of printing instead, and the merge is checked for the same order further
    // down.
    EXPECT_EQ(fileNames(existingPostingReportPdfs(company.pdfFolder(), RunNumber)),
              (std::vector<std::string>{"124B5E07X8.pdf", "124B5E07X8-2.pdf"}));
    EXPECT_NE(company.reportText(8).find("Job Cost Summary of Payroll Posting"), std::string::npos);
    EXPECT_NE(RunEndCompany::pdfText(company.pdfFolder() / "124B5E07X8-2.pdf").find("Equipment"), std::string::npos);

    // Both reach the merged file, the job cost summary first.
    company.addPostLogRow(77, "P", "0001  Payroll posting Completed", RunFiles);
    company.module.EndStateByte = EndState::Finished;
    ASSERT_TRUE(MERGEPOSTINGPDFS(company.session(), company.module));
    kits::ZipArchive archive;
    std::string bytes;
    ASSERT_EQ(archive.open(company.dataFolder() / plgArchiveName(77), kits::ZipOpenMode::Read), 0);
    ASSERT_EQ(archive.extractToBytes(std::string(RunFiles) + ".pdf", bytes), 0) << archive.lastError();
    // The merged PDF is taken out of the archive as bytes, while the text reader wants a file, so
    // a copy is written for it.
    const fs::path merged = company.pdfFolder() / "merged-copy.pdf";
    testsupport::writeBytes(merged, bytes);
    const std::string text = RunEndCompany::pdfText(merged);
    const std::size_t jobCost = text.find("Job Cost Summary of Payroll Posting");
    const std::size_t ledger = text.find("General Ledger Summary of Equipment");
    ASSERT_NE(jobCost, std::string::npos) << text;
    ASSERT_NE(ledger, std::string::npos) << text;
    EXPECT_LT(jobCost, ledger);
    // The copy goes before the folder is listed, leaving only what the merge itself left there.
    fs::remove(merged);
    EXPECT_TRUE(existingPostingReportPdfs(company.pdfFolder(), RunNumber).empty()) << "the report files are removed";
}

TEST_F(PayrollReportFilesTest, OutsideAPayrollPostingADigitKeepsOneFile)
{
    addJobAndEquipmentJournals();
    company.globals().POSTTYPE = PostType::APInvoices;
    company.globals().DECIMALVARIABLE = Decimal(100);
    // The same report runs twice for digit 8; the list below must still hold one name, with no
    // "-2" beside it.
    ASSERT_FALSE(PrintJCSummaryGLPost(company.session(), nullptr).failed());
    ASSERT_FALSE(PrintJCSummaryGLPost(company.session(), nullptr).failed());

    EXPECT_EQ(fileNames(existingPostingReportPdfs(company.pdfFolder(), RunNumber)),
              (std::vector<std::string>{"124B5E07X8.pdf"}));
}

TEST_F(PayrollReportFilesTest, TheJobCostSummaryOfAPayrollPostingIsOfItsOwnJournal)
{
    addJobAndEquipmentJournals();
    company.globals().DECIMALVARIABLE = Decimal(99);
    // The payroll summary normally leaves this text in the shared module. It does not run here, so
    // the test sets it by hand.
    postingReportModule().PayPeriodString = "For Pay Period Ending: 03/05/26";
    RecordingReportOutput output;

    ASSERT_FALSE(PrintJCSummaryGLPost(company.session(), &output).failed());

    ASSERT_EQ(output.delivered.size(), 1u);
    const report::PageModel& pages = output.delivered.front().pages;
    // A report that followed the last ledger line would show 75.00 of journal 41, and one that
    // mixed both journals would show a second amount or 1,075.00.
    EXPECT_EQ(printedCells(pages, "DETAIL", "CCQ:AMOUNT"), std::vector<std::string>{"1,000.00"})
        << "the payroll journal 40, not the equipment journal 41 of the last line";
    EXPECT_EQ(printedCells(pages, "HEADER", "PAYPERIODSTRING").front(), "For Pay Period Ending: 03/05/26");
    EXPECT_EQ(postingReportModule().CurrentJournal, PayrollJournal);
}

} // namespace
} // namespace corlane::cormisc::testing
