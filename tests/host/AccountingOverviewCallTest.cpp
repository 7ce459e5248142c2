// The accounting overview on the demonstration company, run by name: the window shows the
// receivables difference of the general journal line keyed to the control account, its scan
// lists that line (after the opening balance, also keyed by general journal) and the suspect
// list keeps the tag put on it, the job summaries print through rows that are gone after, and
// `call PrintBalBack` writes a whole PDF of the figures. A run killed while it stores the marks of the suspect list, or the
// accounts it gives receipts that had none, leaves the company as it was.

#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cormisc/overview/accounting/AdjustingEntry.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace corlane::host {
namespace accounting_overview_call_test {

namespace fs = std::filesystem;
using testing::HostTestProgram;

std::string accountingToolText(const std::string& command, int& status)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    status = pipe ? ::pclose(pipe.release()) : -1;
    return text;
}

const testsupport::Programs& accountingOverviewPrograms()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

class AccountingOverviewCallTest : public ::testing::Test {
protected:
    std::vector<std::string> overviewCall(const fs::path& script) const
    {
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "OVBalanceBack",
                "--answer", "2", "--window-script", script.string()};
    }

    // Kills the run at each point in turn; the company must hold what it held before.
    void expectKilledRunsLeaveTheCompany(const fs::path& script, std::initializer_list<const char*> points)
    {
        testsupport::TempFolder work;
        for (const char* point : points) {
            const testsupport::KillOutcome outcome = testsupport::killAndReopen(
                {accountingOverviewPrograms(), company.dataFolder(), work.path(), overviewCall(script), point,
                 {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
                 testsupport::killedRunLogAndStation()});
            ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
            EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << "\n" << outcome.killed.output;
            ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
            EXPECT_EQ(outcome.reopened.exitCode, 0) << outcome.reopened.output;
            EXPECT_EQ(testsupport::differencesText(outcome.changed), "") << point;
        }
    }

    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()),
                                               "--user", "DEM", "call"} +
                                   arguments);
    }

    HostTestProgram company;
};

TEST_F(AccountingOverviewCallTest, TheScanFindsTheJournalLineOnTheReceivablesAccount)
{
    const fs::path script = company.dataFolder() / "balanceback.txt";
    const fs::path shot = company.dataFolder() / "balanceback.png";
    const fs::path listShot = company.dataFolder() / "suspects.png";
    std::ofstream(script) << "expect ARTRADEDIFF 350.00\n"
                             "shot " + shot.string() + "\n"
                             "press ARTROUBLEBUTTON\n"
                             "press Close\n"
                             "window BrowseTroubleQueue\n"
                             "select LIST1 3\n"
                             "press TAG\n"
                             "shot " + listShot.string() + "\n"
                             "press CANCEL\n"
                             "window OVGetFiscalPeriod\n"
                             "press OK\n";
    const auto [status, output] =
        call({"OVBalanceBack", "--answer", "2", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVBalanceBack \"Accounting Overview (Balance Back)\""), std::string::npos) << output;
    EXPECT_NE(output.find("Window: BrowseTroubleQueue \"Suspect GL Transactions\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_TRUE(fs::exists(listShot));
    data::Table<data::GLTRANS>& lines = company.program.session().access<data::GLTRANS>();
    ASSERT_EQ(lines.tryOpen(), 0);
    // Newest first: the opening retention and receivables lines, then the deposit.
    const auto markOf = [&](std::int32_t id) {
        lines.clear();
        lines.rec().RecordID = id;
        EXPECT_EQ(lines.tryFetch(data::GLTRANS::KeyRecordID), 0);
        return static_cast<int>(lines.rec().SuspectMark);
    };
    EXPECT_EQ(markOf(5501), 1);
    EXPECT_EQ(markOf(5505), 0);
}

// The material cost of job 2590, whose job record was deleted, stays in the ledger's work in
// progress through January but is no job's: 465.00 of the ledger's material is no job's. With the
// reclass of journal 5502, which moved 220.00 of concrete onto the labor account, the ledger's
// material stands 245.00 above the jobs' and its labor 220.00 above. Its February labor is after
// the overview's period.
TEST_F(AccountingOverviewCallTest, TheDeletedJobsJanuaryCostShowsAsAMaterialDifference)
{
    const fs::path script = company.dataFolder() / "jobs.txt";
    std::ofstream(script) << "tab \"Job Income and Costs\"\n"
                             "expect GLMATERIAL 94,325.50\n"
                             "expect JCMATERIAL 94,080.50\n"
                             "expect MATERIALDIFF 245.00\n"
                             "expect GLLABOR 44,670.00\n"
                             "expect JCLABOR 44,450.00\n"
                             "press Close\n"
                             "window OVGetFiscalPeriod\n"
                             "press OK\n";
    const auto [status, output] =
        call({"OVBalanceBack", "--answer", "2", "--window-script", QString::fromStdString(script.string())});
    EXPECT_EQ(status, 0) << output;
}

// Called by name without the overview's window, the balance back has no figures calculated:
// rather than print zeros it says there is nothing to print, writes no PDF and hands back no file.
TEST_F(AccountingOverviewCallTest, CalledAloneThePrintHasNoFiguresAndSaysSo)
{
    const auto [status, output] = call({"PrintBalBack", "--answer", "1", "--print", "PDFFILENAME"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Nothing to Pr"), std::string::npos) << output;
    EXPECT_NE(output.find("PDFFILENAME = \"\""), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(company.dataFolder() / "PDF" / "Balance Back Overview.pdf"));
}

// "Print Income Summary" and "Print Cost Summary" on the demonstration's job tab, the first
// printed directly: the job library's report is handed a summary row for each, no row is left
// once they have printed, and the next print previews again.
TEST_F(AccountingOverviewCallTest, TheJobSummariesPrintThroughRowsThatAreGoneAfterwards)
{
    const fs::path script = company.dataFolder() / "summaries.txt";
    std::ofstream(script) << "tab \"Job Income and Costs\"\n"
                             "press INCOMESUMMARY\n"
                             "press COSTSUMMARY\n"
                             "press Close\n"
                             "window OVGetFiscalPeriod\n"
                             "press OK\n";
    const auto [status, output] =
        call({"OVBalanceBack", "--set", "GLO:PRINTPREVIEW=0", "--answer", "1", "--answer", "1", "--print",
              "GLO:PRINTPREVIEW", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    const std::string printed = "\"Summary Report\" (Printed from Accounting Overview)";
    std::vector<std::size_t> found;
    for (std::size_t at = output.find("PRINTJOBSUMMARYSERVER prints JCLimits row"); at != std::string::npos;
         at = output.find("PRINTJOBSUMMARYSERVER prints JCLimits row", at + 1))
        found.push_back(at);
    ASSERT_EQ(found.size(), 2u) << output;
    for (const std::size_t at : found)
        EXPECT_EQ(output.compare(output.find('"', at), printed.size(), printed), 0) << output.substr(at, 120);
    EXPECT_NE(output.find("GLO_PRINTPREVIEW = 1"), std::string::npos) << output;
    data::Table<data::JCLIMITS>& limits = company.program.session().access<data::JCLIMITS>();
    ASSERT_EQ(limits.tryOpen(), 0);
    std::int64_t left = 0;
    limits.clear();
    int code = limits.setStored();
    while (code == 0 && (code = limits.tryNext()) == 0)
        left += limits.rec().ReportTitle.str() == "Printed from Accounting Overview" ? 1 : 0;
    EXPECT_EQ(left, 0);
}

// The adjusting entry made from the overview's receivables button, once the general journal
// posting has posted it, leaves no receivables difference.
TEST_F(AccountingOverviewCallTest, ThePostedAdjustmentClearsTheReceivablesDifference)
{
    const fs::path adjust = company.dataFolder() / "adjust.txt";
    std::ofstream(adjust) << "expect ARTRADEDIFF 350.00\n"
                             "press ADJUSTARBUTTON\n"
                             "press Close\n"
                             "window OVCreateAdjustment\n"
                             "set LOC:OFFSETACCOUNT 1000\n"
                             "press Proceed\n"
                             "window OVGetFiscalPeriod\n"
                             "press OK\n";
    const auto [made, madeOutput] =
        call({"OVBalanceBack", "--answer", "1", "--window-script", QString::fromStdString(adjust.string())});
    ASSERT_EQ(made, 0) << madeOutput;
    EXPECT_NE(madeOutput.find("Transaction Group Created"), std::string::npos) << madeOutput;
    const auto [posted, postedOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag", "1", "--answer", "1"});
    ASSERT_EQ(posted, 0) << postedOutput;

    data::Table<data::GLTRANS>& lines = company.program.session().access<data::GLTRANS>();
    ASSERT_EQ(lines.tryOpen(), 0);
    lines.clear();
    std::vector<std::string> entry;
    int code = lines.setStored();
    while (code == 0 && (code = lines.tryNext()) == 0)
        if (lines.rec().Description.str() == cormisc::AdjustmentDescription)
            entry.push_back(lines.rec().AccountNumber.str() + " " + lines.rec().Amount.toString(2));
    EXPECT_EQ(entry.size(), 2u);
    for (const std::string& line : entry)
        EXPECT_NE(line.find("350.00"), std::string::npos) << line;

    const fs::path check = company.dataFolder() / "check.txt";
    std::ofstream(check) << "expect ARTRADEDIFF 0.00\n"
                            "press Close\n"
                            "window OVGetFiscalPeriod\n"
                            "press OK\n";
    const auto [shown, shownOutput] =
        call({"OVBalanceBack", "--answer", "1", "--window-script", QString::fromStdString(check.string())});
    EXPECT_EQ(shown, 0) << shownOutput;
}

// The demonstration's journal 5501 shows its deposit slip and the controller's note.
TEST_F(AccountingOverviewCallTest, TheDemonstrationJournalHasAnAttachmentAndANote)
{
    const fs::path script = company.dataFolder() / "journal.txt";
    const fs::path shot = company.dataFolder() / "journal.png";
    std::ofstream(script) << "tab Attachments\n"
                             "select AttachList 1\n"
                             "shot " + shot.string() + "\n"
                             "tab Notes\n"
                             "select NoteList 1\n"
                             "press Close\n";
    const auto [status, output] =
        call({"OVBrowseGLJournal", "5501", "5501", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("(Journal No. 5501)"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot));
}

// Two lines tagged in the suspect list are stored as the list closes, together or not at all.
TEST_F(AccountingOverviewCallTest, ARunKilledWhileItStoresTheMarksLeavesNoneOfThem)
{
    const fs::path script = company.dataFolder() / "marks.txt";
    std::ofstream(script) << "press ARTROUBLEBUTTON\n"
                             "press Close\n"
                             "window BrowseTroubleQueue\n"
                             "select LIST1 1\n"
                             "press TAG\n"
                             "select LIST1 3\n"
                             "press TAG\n"
                             "press CANCEL\n"
                             "window OVGetFiscalPeriod\n"
                             "press OK\n";
    expectKilledRunsLeaveTheCompany(script, {"update:GLTRANS:2", "commit:company"});
    // Not killed, the run stores both marks.
    const auto [status, output] = call(
        {"OVBalanceBack", "--answer", "2", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    data::Table<data::GLTRANS>& lines = company.program.session().access<data::GLTRANS>();
    ASSERT_EQ(lines.tryOpen(), 0);
    int tagged = 0;
    int code = lines.setStored();
    while (code == 0 && (code = lines.tryNext()) == 0)
        tagged += lines.rec().SuspectMark == 1 ? 1 : 0;
    EXPECT_EQ(tagged, 2);
}

// Two receipts without an account get the trade account in one transaction after the read.
TEST_F(AccountingOverviewCallTest, ARunKilledWhileItRepairsReceiptsRepairsNone)
{
    data::Table<data::ARRCPT>& receipts = company.program.session().access<data::ARRCPT>();
    ASSERT_EQ(receipts.tryOpen(), 0);
    receipts.clear();
    receipts.rec().ReceiptNumber = 1;
    ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
    receipts.rec().GLAccount = "";
    ASSERT_EQ(receipts.tryUpdate(), 0);
    // A copy of it under the next free number (the park district's receipts 2 and 3 and the
    // homeowners association's 4 keep theirs).
    receipts.rec().ReceiptNumber = 5;
    receipts.rec().CheckNumber = "88108";
    ASSERT_EQ(receipts.tryInsert(), 0);
    const fs::path script = company.dataFolder() / "figures.txt";
    std::ofstream(script) << "press Close\n"
                             "window OVGetFiscalPeriod\n"
                             "press OK\n";
    expectKilledRunsLeaveTheCompany(script, {"update:ARRCPT:2", "commit:company"});
    const auto [status, output] = call(
        {"OVBalanceBack", "--answer", "2", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    for (std::int32_t number : {1, 5}) {
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
        EXPECT_EQ(receipts.rec().GLAccount.str(), "1100") << number;
    }
}

} // namespace accounting_overview_call_test
} // namespace corlane::host
