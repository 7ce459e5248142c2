// The company overview's recent lists on the demonstration company from the command line: the
// dashboard's Recent buttons open the newest receivables and payables with their row counts, the
// viewer of a payment's invoice, and the payroll checks for a user with the payroll right.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;

class OverviewRecentCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> callOverview(const std::string& name, const std::string& script)
    {
        const fs::path file = test.dataFolder() / (name + ".txt");
        std::ofstream(file) << script;
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(test.dataFolder().string()), "--user",
                                               "DEM", "call", "OverviewSaved", "--set", "GLO:RECORDCOUNTS=1",
                                               "--window-script", QString::fromStdString(file.string())});
    }

    fs::path shot(const std::string& name) const { return test.dataFolder() / (name + ".png"); }

    HostTestProgram test;
};

// The receivables count the library's no-charge invoice 0977 that the import filed under its
// duplicate customer (the support toolbox's customer-merge case).
TEST_F(OverviewRecentCallTest, TheReceivablesAndPayablesButtonsListTheNewestWithTheirCounts)
{
    const auto [status, output] = callOverview(
        "recent", "press ARRECENT\n"
                  "press APRECENT\n"
                  "press CLOSE\n"
                  "window OVViewRecentAR\n"
                  "expect LOC:RECORDCOUNTDISPLAYARINV 16 Records\n"
                  "shot " + shot("recent-ar").string() + "\n"
                  "press CLOSE\n"
                  "window OVViewRecentAR\n"
                  "expect LOC:RECORDCOUNTDISPLAYAPINV 27 Records\n"
                  "tab Payments\n"
                  "expect LOC:RECORDCOUNTDISPLAYPMT 14 Records\n"
                  "select LIST:4 1\n"
                  "press CHANGEPAYMENT\n"
                  "shot " + shot("recent-ap").string() + "\n"
                  "press CLOSE\n"
                  "window OVViewAPInv\n"
                  "close\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewRecentAR \"Recent Accounts Receivable Transactions\""), std::string::npos)
        << output;
    EXPECT_NE(output.find("Window: OVViewRecentAR \"Recent Accounts Payable Transactions\""), std::string::npos)
        << output;
    EXPECT_NE(output.find("Window: OVViewAPInv"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot("recent-ar")));
    EXPECT_TRUE(fs::exists(shot("recent-ap")));
}

TEST_F(OverviewRecentCallTest, ThePayrollButtonListsTheChecksForAUserWithThePayrollRight)
{
    const auto [status, output] = callOverview("payroll", "press PRRECENT\n"
                                                          "press CLOSE\n"
                                                          "window OVViewRecentAR\n"
                                                          "shot " + shot("recent-pr").string() + "\n"
                                                          "press CLOSE\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewRecentAR \"Recent Payroll Transactions\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot("recent-pr")));
}

} // namespace
} // namespace corlane::host
