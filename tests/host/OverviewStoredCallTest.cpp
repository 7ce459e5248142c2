// The company overview from its stored snapshot on the demonstration company, run by name: the
// window refreshes and shows the period's stored figures, `call OverviewCalc 27 0 Profit` stores
// the profit alone, `call PrintOverview` writes a whole PDF under the form's title, and the main
// program opens the overview at start-up for the user who asked for it. A refresh killed before
// its commit leaves the company as it was.

#include "cordata/tables/OVDATA.h"
#include "cordata/tables/OVPROFIT.h"
#include "cordata/tables/USERFILE.h"
#include "host/StartupOverview.h"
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
#include <optional>
#include <string>

namespace corlane::host {
namespace overview_stored_call_test {

namespace fs = std::filesystem;
using testing::HostTestProgram;

std::string toolText(const std::string& command, int& status)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    status = pipe ? ::pclose(pipe.release()) : -1;
    return text;
}

class OverviewStoredCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()),
                                               "--user", "DEM", "call"} +
                                   arguments);
    }

    data::Session& session() { return company.program.session(); }

    std::int64_t rows(const data::TableDef& table)
    {
        data::TableManager& manager = session().manager(table);
        EXPECT_EQ(manager.tryOpen(), 0);
        return manager.records();
    }

    std::optional<data::OVDATA::Record> storedRow(int period)
    {
        data::Table<data::OVDATA>& table = session().access<data::OVDATA>();
        EXPECT_EQ(table.tryOpen(), 0);
        table.clear();
        table.rec().FiscalPeriod = period;
        if (table.tryFetch(data::OVDATA::KeyFiscalPeriod) != 0)
            return std::nullopt;
        return table.rec();
    }

    HostTestProgram company;
};

TEST_F(OverviewStoredCallTest, TheOverviewRefreshesAndShowsThePeriodsStoredRow)
{
    const int period = company.globals.CURRENTFISCALPERIOD;
    // The company is made with the period's figures stored; without them, the refresh stores them.
    ASSERT_TRUE(storedRow(period).has_value()) << "the fresh company's snapshot of the period";
    ASSERT_EQ(session().access<data::OVDATA>().remove(), 0);
    ASSERT_FALSE(storedRow(period).has_value());
    const fs::path script = company.dataFolder() / "overview.txt";
    const fs::path shot = company.dataFolder() / "overview.png";
    // The figures that no day changes: the open jobs' contracts (the active ones, the park
    // shelter's 42,000.00 among them) and the open orders.
    std::ofstream(script) << "expect TOTALJOBCONTRACTS 708,700.00\n"
                             "expect OPENPOS 12,735.00\n"
                             "shot " + shot.string() + "\n"
                             "press Close\n";
    const auto [status, output] = call({"Overview", "--set", "ACCOUNTFIELD=O", "--window-script",
                                        QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: Overview \"Company Overview\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot));
    const std::optional<data::OVDATA::Record> row = storedRow(period);
    ASSERT_TRUE(row.has_value()) << "the refresh stores the period's row";
    EXPECT_EQ(row->TotalJobContracts.toString(2), "708700.00");
    EXPECT_EQ(row->OpenPOs.toString(2), "12735.00");
}

TEST_F(OverviewStoredCallTest, ARefreshKilledBeforeItsCommitLeavesTheCompanyAsItWas)
{
    const testsupport::Programs programs{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                         std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    const fs::path script = company.dataFolder() / "close.txt";
    std::ofstream(script) << "press Close\n";
    testsupport::TempFolder work;
    // The fresh company holds the period's rows: the refresh writes them again.
    for (const char* point : {"update:OVDATA", "update:OVPROFIT", "commit"}) {
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(
            {programs, company.dataFolder(), work.path(),
             {"--data", company.dataFolder().string(), "--user", "DEM", "call", "Overview", "--set", "ACCOUNTFIELD=O",
              "--window-script", script.string()},
             point,
             {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
             testsupport::killedRunLogAndStation()});
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << "\n" << outcome.killed.output;
        ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
        EXPECT_EQ(testsupport::differencesText(outcome.changed), "") << point;
    }
}

TEST_F(OverviewStoredCallTest, TheProfitModeStoresTheProfitAlone)
{
    const std::int64_t snapshots = rows(data::OVDATA::def());
    const auto [status, output] = call({"OverviewCalc", "27", "0", "Profit"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(rows(data::OVDATA::def()), snapshots);
    data::Table<data::OVPROFIT>& profits = session().access<data::OVPROFIT>();
    ASSERT_EQ(profits.tryOpen(), 0);
    profits.clear();
    profits.rec().FiscalPeriod = 27;
    profits.rec().StatementID = 1;
    EXPECT_EQ(profits.tryFetch(data::OVPROFIT::KeyFPSID), 0);
}

// Called by name without the dashboard, the print has none of its figures: rather than print
// zeros and blank labels it says there is nothing to print, writes no PDF and hands back no file.
TEST_F(OverviewStoredCallTest, CalledAloneThePrintHasNoFiguresAndSaysSo)
{
    const auto [status, output] = call({"PrintOverview", "--set", "REPORTFILTER=Company Overview", "--set",
                                        "ACCOUNTFIELD=P", "--answer", "1", "--print", "PDFFILENAME"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Nothing to Pr"), std::string::npos) << output;
    EXPECT_NE(output.find("PDFFILENAME = \"\""), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(company.dataFolder() / "PDF" / "Overview Report.pdf"));
}

TEST_F(OverviewStoredCallTest, TheOverviewOpensAtStartUpForTheUserWhoAskedForIt)
{
    company.globals.USERID = "DEM";
    EXPECT_TRUE(opensOverviewAtStartup(session()));
    company.globals.USERID = "CAR"; // the clerk did not ask for it
    EXPECT_FALSE(opensOverviewAtStartup(session()));
    company.globals.USERID = "ZZZ"; // no such user
    EXPECT_FALSE(opensOverviewAtStartup(session()));
}

TEST_F(OverviewStoredCallTest, TheMenuOpensTheWholeCompanysOverview)
{
    company.globals.ACCOUNTFIELD = "R";
    prepareMenuCall(company.globals, "OverviewSaved");
    EXPECT_EQ(company.globals.ACCOUNTFIELD.str(), "R");
    prepareMenuCall(company.globals, StartupOverviewName);
    EXPECT_EQ(company.globals.ACCOUNTFIELD.str(), "O");
}

} // namespace overview_stored_call_test
} // namespace corlane::host
