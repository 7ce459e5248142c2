// The accounting overview on the demonstration company, run by name: the window shows the
// receivables difference of the general journal line keyed to the control account, its scan
// lists that line (after the opening balance, also keyed by general journal) and the suspect
// list keeps the tag put on it, and `call PrintBalBack` writes a
// whole PDF of the figures.

#include "cordata/tables/GLTRANS.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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

class AccountingOverviewCallTest : public ::testing::Test {
protected:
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

TEST_F(AccountingOverviewCallTest, ThePrintWritesAWholePdfOfTheFigures)
{
    const auto [status, output] = call({"PrintBalBack", "--print", "REPORTFILTER", "--print", "PDFFILENAME"});
    ASSERT_EQ(status, 0) << output;
    const fs::path pdf = company.dataFolder() / "PDF" / "Balance Back Overview.pdf";
    EXPECT_NE(output.find("REPORTFILTER = \"Balance Back Overview\""), std::string::npos) << output;
    int check = -1;
    accountingToolText("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1", check);
    EXPECT_EQ(check, 0);
    int read = -1;
    const std::string text = accountingToolText("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null", read);
    for (const char* line : {"Balance Back Overview", "Accounts Receivable", "Retention Receivable",
                             "Total Payables in GL", "Job Income and Job Costs", "Total Job Costs"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

} // namespace accounting_overview_call_test
} // namespace corlane::host
