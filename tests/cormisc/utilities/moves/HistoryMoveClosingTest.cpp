// A history move's report: printed with the move under its confirmation number, merged after
// the commit into the archive of the move's posting-log row (or, when the move stopped after its
// commit, on the next open of the company), and "Process Complete"; the report's lines as the
// PDF shows them.

#include "cormisc/utilities/moves/MoveCompany.h"

#include "cordata/Company.h"
#include "cordata/FaultInjector.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/runfiles/FinishPendingPostingFiles.h"
#include "cormisc/utilities/moves/AccountMove.h"
#include "cormisc/utilities/moves/HistoryMoveClosing.h"
#include "cormisc/utilities/moves/JobCostMove.h"
#include "cormisc/utilities/moves/PrintMovedTransactions.h"
#include "framework/kits/ZipArchive.h"
#include "support/CommandOutput.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace history_move_closing_test {

namespace fs = std::filesystem;

// Each test gets a fresh company and a temporary folder, which is why tests may judge by an empty
// PDF folder or a missing archive. The constructor's body runs after the members are built, so it
// can already use the session and the folder.
class HistoryMoveClosingTest : public ::testing::Test {
protected:
    HistoryMoveClosingTest()
    {
        // Created up front because fs::is_empty throws on a folder that does not exist, and two
        // tests end by asking whether this one is empty.
        fs::create_directories(pdfFolder());
        data::Globals& globals = company.session().globals();
        globals.DATAPATH = dataFolder().string();
        globals.PDFPATH = pdfFolder().string();
        globals.INIPATH = dataFolder().string();
        globals.COMPANYNAME = "Lakeside Builders";
    }

    fs::path dataFolder() { return company.session().company().folders().data; }
    fs::path pdfFolder() { return files.path() / "pdf"; }

    // The -layout option keeps an amount and its subtotal on one line of text, which the line
    // checks depend on. Standard error is folded into the result so that a failed conversion
    // explains itself. EXPECT is used since ASSERT cannot return from a function that yields a
    // value.
    static std::string pdfText(const fs::path& file)
    {
        int status = 0;
        const std::string text = testsupport::commandOutput("pdftotext -layout '" + file.string() + "' - 2>&1", status);
        EXPECT_EQ(status, 0) << text;
        return text;
    }

    // The archived PDF of the row, copied out.
    fs::path archivedPdf(std::int32_t row, const std::string& nine)
    {
        kits::ZipArchive archive;
        std::string bytes;
        EXPECT_EQ(archive.open(dataFolder() / plgArchiveName(row), kits::ZipOpenMode::Read), 0);
        // Inside the archive the report is named by the nine characters alone, while in the PDF
        // folder a "1" follows them: nine + ".pdf" here, nine + "1.pdf" there.
        EXPECT_EQ(archive.extractToBytes(nine + ".pdf", bytes), 0) << archive.lastError();
        const fs::path copy = files.path() / "archived.pdf";
        // The unnamed stream is closed at the end of this statement, so the bytes are on disk
        // before the path is handed to pdftotext or qpdf. The name is fixed: a second call in one
        // test overwrites the first copy.
        std::ofstream(copy, std::ios::binary) << bytes;
        return copy;
    }

    testsupport::TempFolder files;
    MoveCompany company;
    PostingModule module;
};

TEST_F(HistoryMoveClosingTest, TheAccountMovesReportIsArchivedWithItsRowAndShowsTheSubtotals)
{
    company.moves.AccountFrom = "6120";
    company.moves.AccountTo = "6100";
    AccountMove move(company.session(), company.moves);
    // The report is handed to run() and belongs to the move itself; finishHistoryMove later only
    // has to put the printed file away.
    ASSERT_EQ(move.run(movedTransactionsReport(company.session(), company.moves, nullptr)), HistoryMove::Outcome::Moved);
    // Set after the move and before the closing, so that the check below shows whether the closing
    // leaves a number that is not its own in place.
    company.session().globals().CONFIRMATIONNO = "EBEFORE123";
    company.messages().expect("Process Complete", 1);
    finishHistoryMove(company.session(), module, move);
    EXPECT_EQ(company.messages().remaining(), 0u);
    EXPECT_EQ(company.session().globals().CONFIRMATIONNO.clip(), "EBEFORE123") << "the caller's number stands";
    EXPECT_TRUE(company.session().globals().REPORTFILTER.empty());
    const std::string nine = confirmationFileText(move.confirmationNo());
    EXPECT_FALSE(fs::exists(pdfFolder() / (nine + "1.pdf"))) << "the report went into the archive";
    // The row number names the archive, so the test ends here if the move logged no row.
    ASSERT_NE(move.lastLogRow(), 0);
    const fs::path pdf = archivedPdf(move.lastLogRow(), nine);
    int status = 0;
    const std::string check = testsupport::commandOutput("qpdf --check '" + pdf.string() + "' 2>&1", status);
    EXPECT_EQ(status, 0) << check;
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Transactions Moved From Account 6120 To Account 6100"), std::string::npos) << text;
    // Each line's amount, then the subtotal so far.
    for (const auto& [line, figures] : std::vector<std::pair<const char*, std::vector<const char*>>>{
             {"Line 1", {"100.00", "100.00"}}, {"Line 2", {"100.00", "200.00"}}, {"Line 3", {"-40.00", "160.00"}}}) {
        // The running subtotal is traced line by line: 100.00, then 100.00 + 100.00 = 200.00, then
        // 200.00 - 40.00 = 160.00.
        const std::size_t start = text.find(line);
        ASSERT_NE(start, std::string::npos) << line << "\n" << text;
        const std::string printed = text.substr(start, text.find('\n', start) - start);
        const std::size_t amount = printed.find(figures[0]);
        ASSERT_NE(amount, std::string::npos) << printed;
        EXPECT_NE(printed.find(figures[1], amount + 1), std::string::npos) << printed;
    }
    EXPECT_NE(text.find("None"), std::string::npos) << text;
    EXPECT_NE(text.find(nine), std::string::npos) << "the control number in the footer\n" << text;
    // The search minds capitals: the report's heading has "Moved From", the sub-heading of a job
    // move "moved from", so the heading found above does not trip this check.
    EXPECT_EQ(text.find("Transactions moved from"), std::string::npos) << "no sub-heading after an account move";
}

// Leaving the block without calling finishHistoryMove stands for the stop. The row number and the
// file name are copied out first, because the move object is gone when the company is opened
// again.
TEST_F(HistoryMoveClosingTest, AMoveStoppedAfterItsCommitHasItsReportArchivedWhenTheCompanyNextOpens)
{
    company.moves.AccountFrom = "6120";
    company.moves.AccountTo = "6100";
    std::int32_t row = 0;
    std::string nine;
    {
        AccountMove move(company.session(), company.moves);
        ASSERT_EQ(move.run(movedTransactionsReport(company.session(), company.moves, nullptr)),
                  HistoryMove::Outcome::Moved);
        row = move.lastLogRow();
        nine = confirmationFileText(move.confirmationNo());
        EXPECT_TRUE(fs::exists(pdfFolder() / (nine + "1.pdf"))) << "printed with the move";
    } // stopped here: no merge
    ASSERT_NE(row, 0);
    // Only the session is passed, so the merge must find the waiting report from what the move
    // left behind, with no help from the move object.
    FinishPendingPostingFiles(company.session());
    EXPECT_FALSE(fs::exists(pdfFolder() / (nine + "1.pdf"))) << "the report went into the archive";
    EXPECT_NE(pdfText(archivedPdf(row, nine)).find("Transactions Moved From Account 6120 To Account 6100"),
              std::string::npos);
}

TEST_F(HistoryMoveClosingTest, AMoveThatIsNotCommittedLeavesNoReport)
{
    company.moves.AccountFrom = "6120";
    company.moves.AccountTo = "6100";
    AccountMove move(company.session(), company.moves);
    company.messages().expect("disk I/O error", 1);
    // The fault strikes the first commit in the company's store, after the move has made its
    // writes.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Commit, "", data::Store::Company, 1});
    const HistoryMove::Outcome outcome =
        move.run(movedTransactionsReport(company.session(), company.moves, nullptr));
    // Disarmed before the first expectation, so that neither a failing check nor the later call
    // for pending files runs with the fault armed.
    data::disarmFault();
    EXPECT_EQ(outcome, HistoryMove::Outcome::Stopped);
    EXPECT_TRUE(fs::is_empty(pdfFolder()));
    // The pending-files step runs as well, to show that it makes no archive for a move whose
    // commit failed.
    FinishPendingPostingFiles(company.session());
    EXPECT_FALSE(fs::exists(dataFolder() / plgArchiveName(move.lastLogRow())));
}

TEST_F(HistoryMoveClosingTest, AnEntireJobMovesReportHeadsEachPairAndNamesTheNewCodes)
{
    company.moves.MultipleCodes = MoveScope::Whole;
    company.moves.JobFrom = "100";
    company.moves.JobTo = "200";
    JobCostMove move(company.session(), company.moves);
    ASSERT_EQ(move.run(), HistoryMove::Outcome::Moved);
    // The move ran without a report, so it is printed here by hand. The printing reads the queues
    // that run() left in company.moves and must therefore come after it.
    ASSERT_TRUE(PrintMovedTransactions(company.session(), company.moves, move.confirmationNo(), nullptr));
    const std::string text = pdfText(movedTransactionsPdf(pdfFolder(), move.confirmationNo()));
    EXPECT_NE(text.find("Transactions Moved to a new Job and Cost Code"), std::string::npos) << text;
    // Moving an entire job keeps each code, so both sides of a pair's heading name the same code
    // and only the job changes.
    EXPECT_NE(text.find("Transactions moved from Job 100, Code CONCL2 to Job 200, Code CONCL2"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Transactions moved from Job 100, Code 0000000000 to Job 200, Code 0000000000"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("J 200 FORMM1"), std::string::npos) << text;
}

TEST_F(HistoryMoveClosingTest, AMoveThatMovedNothingPrintsNothingAndMergesNoOtherRow)
{
    // A posting's row stands in the buffer; the move wrote none and must not take it.
    company.add<data::POSTLOG>([](data::POSTLOG::Record& row) {
        row.Type = "P";
        row.Error = "0003  General Ledger posting Completed";
        row.ConfirmationNo = "OTHERRUN1";
    });
    // The derived class adds nothing but the inherited constructors, and run() is never called on
    // it, so it reaches the closing without a log row of its own.
    class NothingMoved : public AccountMove {
    public:
        using AccountMove::AccountMove;
    };
    NothingMoved move(company.session(), company.moves);
    company.messages().expect("Process Complete", 1);
    // The closing must ask the move for its row. Taking the one in the POSTLOG buffer would merge
    // files into another posting's archive.
    finishHistoryMove(company.session(), module, move);
    EXPECT_FALSE(fs::exists(dataFolder() / plgArchiveName(1)));
    EXPECT_TRUE(fs::is_empty(pdfFolder()));
}

} // namespace history_move_closing_test
} // namespace corlane::cormisc::testing
