// The recalculations and the repair of zero ids run through `corlane ... call` on the
// demonstration company: each mends the stale demonstration rows, a second run changes nothing,
// and a run killed before its commit leaves the company as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PRSTATE.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <map>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::host {
namespace recalculation_call_test {

using testing::HostTestProgram;
using testsupport::differences;
using testsupport::differencesText;
using testsupport::dumpRows;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

struct CallCase {
    const char* name;
    std::vector<std::string> arguments; // after "call"
    const char* printed;                // part of what the call prints
    const char* killPoint;              // a write of the run, where it is killed
};

void PrintTo(const CallCase& c, std::ostream* out)
{
    *out << c.name;
}

// The window script that presses "&Proceed", as the user does also under "AutoRun".
std::string proceedScript(const HostTestProgram& company)
{
    const std::filesystem::path script = company.folder.path() / "proceed.txt";
    std::ofstream(script) << "press Proceed\n";
    return script.string();
}

std::vector<std::string> callOf(const HostTestProgram& company, const CallCase& c)
{
    std::vector<std::string> arguments{"--data", company.dataFolder().string(), "--user", "DEM", "call"};
    for (const std::string& argument : c.arguments)
        arguments.push_back(argument == "PROCEED" ? proceedScript(company) : argument);
    return arguments;
}

testsupport::ProgramRun runCall(const HostTestProgram& company, const CallCase& c)
{
    std::vector<std::string> arguments = callOf(company, c);
    arguments.insert(arguments.begin(), programs().corlane.string());
    return testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
}

Decimal decimalOf(const char* text)
{
    return *Decimal::parse(text);
}

class RecalculationCallTest : public ::testing::TestWithParam<CallCase> {
protected:
    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_P(RecalculationCallTest, RunsToItsEndAndASecondRunChangesNothing)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun first = runCall(company, GetParam());
    ASSERT_EQ(first.exitCode, ExitDone) << first.output;
    EXPECT_NE(first.output.find(GetParam().printed), std::string::npos) << first.output;
    const testsupport::Dump once = dumpRows(programs(), company.dataFolder(), work.path() / "once");
    EXPECT_NE(differencesText(differences(before.rows, once.rows, testsupport::killedRunLogAndStation())), "");

    const testsupport::ProgramRun second = runCall(company, GetParam());
    ASSERT_EQ(second.exitCode, ExitDone) << second.output;
    const testsupport::Dump twice = dumpRows(programs(), company.dataFolder(), work.path() / "twice");
    EXPECT_EQ(differencesText(differences(once.rows, twice.rows, testsupport::killedRunLogAndStation())), "");
}

TEST_P(RecalculationCallTest, KilledBeforeItsCommitLeavesTheCompanyAsItWas)
{
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     callOf(company, GetParam()),
                                     GetParam().killPoint,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_EQ(differencesText(outcome.changed), "");
}

INSTANTIATE_TEST_SUITE_P(
    Calls, RecalculationCallTest,
    ::testing::Values(
        CallCase{"RecalcAP",
                 {"RECALCAP", "--set", "REPORTFILTER=AutoRun", "--answer", "1", "--window-script", "PROCEED"},
                 "Figures have been recalculated.",
                 "update:APVENDOR:2"},
        CallCase{"RecalcAR",
                 {"RECALCAR", "--set", "REPORTFILTER=AutoRun", "--answer", "1", "--window-script", "PROCEED"},
                 "Figures have been changed",
                 "commit:company"},
        CallCase{"RecalcAdditionalMedicare160b", {"RECALCADDITIONALMEDICARE160B"}, "ran to its end",
                 "update:PRPRIOR:1"},
        CallCase{"UTRepairFiles", {"UTREPAIRFILES"}, "ran to its end", "delete:PRSTATE:1"}),
    [](const ::testing::TestParamInfo<CallCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The stale rows of the demonstration, read back after each call.
class RecalculationDemoRowsTest : public ::testing::Test {
protected:
    void call(std::vector<std::string> arguments)
    {
        const testsupport::ProgramRun run = runCall(company, CallCase{"", std::move(arguments), "", ""});
        ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    }
    data::Session& session() { return company.program.session(); }
    std::map<int, Decimal> historyOf(std::int32_t vendor)
    {
        std::map<int, Decimal> amounts;
        data::Table<data::APHIST>& history = session().access<data::APHIST>();
        history.setStored();
        while (history.next() == 0)
            if (history.rec().VendorID == vendor)
                amounts[history.rec().Year] = history.rec().Amount;
        return amounts;
    }
    static int currentYear()
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_year + 1900;
    }

    HostTestProgram company;
};

TEST_F(RecalculationDemoRowsTest, TheStaleVendorCustomerNoteAndStateAreMended)
{
    call({"RECALCAP", "--set", "REPORTFILTER=AutoRun", "--answer", "1", "--window-script", "PROCEED"});
    call({"RECALCAR", "--set", "REPORTFILTER=AutoRun", "--answer", "1", "--window-script", "PROCEED"});
    call({"UTREPAIRFILES"});

    data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
    vendors.rec().VendorID = 85;
    ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
    EXPECT_EQ(vendors.rec().CurrentBalance, decimalOf("600.00"));
    // The history by calendar year: the two checks on either side of New Year.
    const std::map<int, Decimal> paid = historyOf(85);
    EXPECT_EQ(paid, (std::map<int, Decimal>{{2026, decimalOf("1000.00")}, {2027, decimalOf("500.00")}}));
    // The paid totals are the history's rows of the year the call ran in and of the year before.
    const int year = currentYear();
    const auto paidIn = [&paid](int of) { return paid.count(of) != 0 ? paid.at(of) : Decimal(0); };
    EXPECT_EQ(vendors.rec().PaidThisYear, paidIn(year));
    EXPECT_EQ(vendors.rec().PaidLastYear, paidIn(year - 1));
    data::Table<data::APINV>& invoices = session().access<data::APINV>();
    invoices.rec().InvoiceID = 850;
    ASSERT_EQ(invoices.fetch(data::APINV::KeyInvoiceID), 0);
    EXPECT_EQ(std::string(invoices.rec().PayStatusFlag.clip()), "P");

    data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
    customers.rec().CUSTOMERID = 85;
    ASSERT_EQ(customers.fetch(data::ARCUST::KeyCustomerID), 0);
    EXPECT_EQ(customers.rec().CurrentBalance, decimalOf("3000.00"));

    data::Table<data::NOTES>& notes = session().access<data::NOTES>();
    notes.setStored();
    while (notes.next() == 0)
        EXPECT_NE(notes.rec().RecordID, 0);
    data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
    states.setStored();
    while (states.next() == 0)
        EXPECT_FALSE(states.rec().StateID.clip().empty());
}

} // namespace recalculation_call_test
} // namespace corlane::host
