// The financial overview on the demonstration company: its figures agree with the balances of
// its statement lines' accounts summed here directly, the cash list's total with the balances of
// the cash accounts, `call OVManagement` prints a whole PDF with its graphs, and a print killed
// before its PDF is written leaves none.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/overview/statements/CashAccounts.h"
#include "cormisc/overview/statements/FinancialOverview.h"
#include "runtime/Strings.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace corlane::host {
namespace financial_overview_call_test {

namespace fs = std::filesystem;
using testing::HostTestProgram;

// Two of the tests call the overview's functions in this process and compare the figures with sums
// made from ledger rows read by the tests themselves; the other two start the program on the same
// data folder and examine the PDF it leaves or must not leave. The rows hold credit balances as
// negative amounts, so liabilities, equity and revenue are negated before they are compared. The
// printed PDF is judged by outside tools, qpdf and pdftotext, run through a shell.
std::string overviewToolText(const std::string& command, int& status)
{
    // The deleter closes the pipe if building the text throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    // Each read brings at most 4095 characters, so a long line arrives in pieces that are joined
    // again. If the pipe did not open, the loop is skipped and the text stays empty.
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    // release() comes first, or the deleter would close the pipe again. The status is the raw one
    // of pclose: 0 for a clean exit, but 256 on Linux for exit code 1.
    status = pipe ? ::pclose(pipe.release()) : -1;
    return text;
}

class FinancialOverviewCallTest : public ::testing::Test {
protected:
    // Every account's running balance of the current period, read here row by row.
    std::map<std::string, Decimal> runningBalances()
    {
        data::Session& session = company.program.session();
        std::map<std::string, Decimal> balances;
        data::View view(session, data::GLBAL::def());
        view.setOrder(data::GLBAL::KeyAccountFP);
        // The view reads into the session's record, so this one reference shows each new row after
        // next().
        const data::GLBAL::Record& row = session.rec<data::GLBAL>();
        int code = view.open();
        // Any code other than 0 ends the loop, the end of the table included. The account numbers
        // are clipped so that they match plain keys such as "4000".
        while (code == 0 && (code = view.next()) == 0)
            if (row.FiscalPeriod == session.globals().CURRENTFISCALPERIOD)
                balances[corlane::clip(row.AccountNumber.str())] = row.RunningBalance;
        view.close();
        return balances;
    }

    // An account without a balance in the period is not in the map and adds nothing, so the lists
    // may name every account of a statement line.
    Decimal sum(const std::map<std::string, Decimal>& balances, std::initializer_list<const char*> accounts)
    {
        Decimal total;
        for (const char* account : accounts)
            if (const auto found = balances.find(account); found != balances.end())
                total += found->second;
        return total;
    }

    fs::path pdf() const { return company.dataFolder() / "PDF" / "Overview Report.pdf"; }

    // Built anew for each test. Its session serves the direct sums, and its data folder is the one
    // the started program works on.
    HostTestProgram company;
};

TEST_F(FinancialOverviewCallTest, EveryFigureAgreesWithItsLinesBalancesSummedDirectly)
{
    const auto balances = runningBalances();
    // The income statement's accounts (its master and single lines), whose sum is the profit.
    const Decimal income = sum(balances, {"4000", "4100", "4200", "4300", "4400", "4410", "4500", "4510", "4600",
                                          "5010", "5020", "5030", "5040", "5050", "5060", "5100", "6100", "6120",
                                          "6200", "6300", "6310", "6320", "6330", "6340", "6350", "6360", "6370",
                                          "6380", "6390", "6400"});
    // Includes 1150 and 1300, which are taken out again below for the quick ratio.
    const Decimal currentAssets = sum(balances, {"1000", "1010", "1040", "1050", "1060", "1100", "1410", "1420",
                                                 "1430", "1440", "1450", "1460", "1150", "1300", "1310"});
    const Decimal totalAssets = currentAssets + sum(balances, {"1500", "1510"});
    const Decimal currentLiabilities =
        -sum(balances, {"2000", "2010", "2020", "2050", "2100", "2110", "2120", "2130", "2140", "2150", "2160",
                        "2170", "2180", "2210", "2220", "2230", "2240", "2250", "2260", "2265", "2270", "2300",
                        "2310", "2320", "2330"});
    // The year's result is still in the income accounts, so it is added to equity here. With -1000
    // in the equity accounts and -200 in the income accounts, a profit of 200, equity is 1200.
    const Decimal equity = -(sum(balances, {"3000", "3100", "3200"}) + income);
    const Decimal longTerm = -sum(balances, {"2500"});
    // Revenue, costs and expenses divide the income accounts among them without overlap. Revenue
    // of 500, costs of 300 and expenses of 120 make income -80, which is a net profit of 80.
    const Decimal revenue = -sum(balances, {"4000", "4100", "4200", "4300", "4400", "4410", "4500", "4510", "4600"});
    const Decimal costs = sum(balances, {"5010", "5020", "5030", "5040", "5050", "5060", "5100"});
    const Decimal expenses = sum(balances, {"6100", "6120", "6200", "6300", "6310", "6320", "6330", "6340", "6350",
                                            "6360", "6370", "6380", "6390", "6400"});

    cormisc::FinancialOverviewModule module;
    const cormisc::FinancialOverviewResult result =
        cormisc::ComputeFinancialOverview(company.program.session(), 1, {}, module);
    // The figures mean nothing if the computation failed, so the test stops here.
    ASSERT_EQ(result.code, 0);
    EXPECT_EQ(result.savingProblem, "");
    const cormisc::FinancialOverviewFigures& f = module.figures;
    EXPECT_EQ(f.CURRENTASSETS, currentAssets);
    EXPECT_EQ(f.TOTALASSETS, totalAssets);
    // What is left after the current assets are the balances of 1500 and 1510.
    EXPECT_EQ(f.FIXEDASSETS, totalAssets - currentAssets);
    EXPECT_EQ(f.CURRENTLIABILITIES, currentLiabilities);
    EXPECT_EQ(f.EQUITY, equity);
    EXPECT_EQ(f.LIABILITIESANDEQUITY, currentLiabilities + longTerm + equity);
    EXPECT_EQ(f.LONGTERMLIABILITIES, longTerm);
    EXPECT_EQ(f.SALES, revenue);
    EXPECT_EQ(f.COSTS, costs);
    EXPECT_EQ(f.GENADMIN, expenses);
    EXPECT_EQ(f.NETPROFIT, -income);
    EXPECT_EQ(module.ytdProfit, -income);
    const Decimal quick = currentAssets - sum(balances, {"1150", "1300"});
    // Without current liabilities the ratio is 0 instead of a division by zero. Otherwise it is
    // rounded to two places: 1500 over 700 gives 2.14.
    EXPECT_EQ(f.LIQUID2, currentLiabilities.isZero() ? Decimal(0) : (quick / currentLiabilities).roundedTo(2));
    // Keeps the test from passing on nothing, since with no balances read each comparison would be
    // 0 against 0.
    EXPECT_FALSE(f.CURRENTASSETS.isZero()) << "the demonstration has current assets to show";
    // Every account stands on a line of the format: the balance sheet balances.
    EXPECT_EQ(f.TOTALASSETS, f.LIABILITIESANDEQUITY);
}

TEST_F(FinancialOverviewCallTest, TheCashListsTotalIsTheCashAccountsBalances)
{
    data::Session& session = company.program.session();
    int period = 0;
    // The period comes from the ledger, not from the session's current one, and the same period is
    // given to the list below.
    ASSERT_EQ(cormisc::lastFiscalPeriod(session, period), 0);
    Decimal expected;
    data::View view(session, data::GLBAL::def());
    view.setOrder(data::GLBAL::KeyAccountFP);
    const data::GLBAL::Record& row = session.rec<data::GLBAL>();
    std::map<std::string, Decimal> last;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        if (row.FiscalPeriod == period)
            last[corlane::clip(row.AccountNumber.str())] = row.RunningBalance;
    view.close();
    data::View accounts(session, data::GLMASTER::def());
    accounts.setOrder(data::GLMASTER::KeyAccount);
    const data::GLMASTER::Record& account = session.rec<data::GLMASTER>();
    int cashAccounts = 0;
    code = accounts.open();
    while (code == 0 && (code = accounts.next()) == 0)
        if (account.AccountType.str() == "C" && account.Active == 1) {
            // Counted even without a balance in the period: the lookup then creates an entry of
            // zero, which leaves the sum as it is.
            ++cashAccounts;
            expected += last[corlane::clip(account.AccountNumber.str())];
        }
    accounts.close();

    cormisc::CashAccountList list;
    ASSERT_EQ(cormisc::listCashAccounts(session, "C", false, period, list), 0);
    EXPECT_EQ(static_cast<int>(list.rows.size()), cashAccounts);
    EXPECT_EQ(list.total, expected);
    // The flag adds the inactive accounts. The same list is handed in again, and the count can
    // only agree if the call replaces the earlier rows.
    ASSERT_EQ(cormisc::listCashAccounts(session, "C", true, period, list), 0);
    EXPECT_EQ(static_cast<int>(list.rows.size()), cashAccounts + 1) << "the closed savings account";

    ASSERT_EQ(cormisc::listCashAccounts(session, "V", false, period, list), 0);
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows.front().creditLimit, Decimal::parse("5000.00").value());
}

TEST_F(FinancialOverviewCallTest, TheCallPrintsAWholePdfWithItsGraphs)
{
    const fs::path script = company.dataFolder() / "overview.txt";
    const fs::path shot = company.dataFolder() / "overview.png";
    // One command to a line, carried out in order: the picture is taken while the window is still
    // open, before the print and the close.
    std::ofstream(script) << "shot " + shot.string() + "\n"
                             "press PRINT\n"
                             "press CLOSE\n";
    // The single answer goes to the question about the graphs, whose text is looked for in the
    // output below.
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "OVManagement",
         "--answer", "1", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Include Graphs?"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot));
    int check = -1;
    // The quotes are needed because the file's name contains a space. The tool's own output is
    // thrown away and only its status counts.
    overviewToolText("qpdf --check '" + pdf().string() + "' >/dev/null 2>&1", check);
    EXPECT_EQ(check, 0) << pdf();
    int read = -1;
    const std::string text = overviewToolText("pdftotext -layout '" + pdf().string() + "' - 2>/dev/null", read);
    // The first two are headings of the figures; the others belong to the graphs and show that the
    // answer took effect.
    for (const char* expected : {"Financial Overview", "Balance Sheet", "Distribution of Assets",
                                 "Total Job Cost Distribution by Cost Type", "Active Job Profit Totals"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST_F(FinancialOverviewCallTest, APrintKilledBeforeItsPdfIsWrittenLeavesNone)
{
    const fs::path script = company.dataFolder() / "overview.txt";
    std::ofstream(script) << "press PRINT\n"
                             "press CLOSE\n";
    // SIGKILL cannot be caught, so the program has no chance to tidy up; the PDF must be absent
    // because of the order of its own steps.
    const testsupport::ProgramRun killed = testsupport::runProgram(
        {std::string(CORLANE_BUILD_DIR) + "/host/corlane", "--data", company.dataFolder().string(), "--user", "DEM",
         "call", "OVManagement", "--answer", "1", "--window-script", script.string()},
        {"CORLANE_TEST_FAULT=kill:step:FinancialOverviewPrinted:1", "QT_QPA_PLATFORM=offscreen"});
    // Also proves that the named step was reached, since otherwise the call would have ended
    // normally.
    EXPECT_EQ(killed.signal, SIGKILL) << killed.output;
    EXPECT_FALSE(fs::exists(pdf()));
    const fs::path folder = company.dataFolder() / "PDF";
    // The folder may have been created before the kill, but nothing may be in it.
    EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder)) << "no partial PDF is left";
}

} // namespace financial_overview_call_test
} // namespace corlane::host
