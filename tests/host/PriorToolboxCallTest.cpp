// The older support toolbox through `corlane ... call SUPPORTDOC2_07` on the demonstration
// company, its window worked by a script: button 7 puts every AR invoice's pay status right from
// its open amounts. Killed in the middle of its walk or before its commit, it leaves every
// invoice as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace prior_toolbox_call_test {

using testing::HostTestProgram;
using testsupport::differencesText;

// Both tests prepare a company in this process and then work on its folder with the built programs
// as separate processes. The first test takes only the `corlane` path from this pair, while the
// second hands the pair to the kill harness.
const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// The list starts at the options, without the program's path: the plain run puts that in front
// itself, and the kill plan carries the programs separately. `folder` must exist, since opening
// the stream creates the file but no directory.
std::vector<std::string> payStatusCall(const std::filesystem::path& data, const std::filesystem::path& folder)
{
    const std::filesystem::path script = folder / "paystatus.txt";
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before any process reads it.
    std::ofstream(script) << "press BUTTON7\nclose\n";
    return {"--data", data.string(), "--user", "DEM", "call", "SUPPORTDOC2_07", "--answer", "1", "--answer", "1",
            "--window-script", script.string()};
}

// Every invoice's pay status marked "X", which the repair never leaves.
void markEveryPayStatus(data::Session& session)
{
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    ASSERT_EQ(invoices.open(), 0);
    // The ids are gathered before anything is changed, because the updates below clear and refill
    // the same record the walk reads through.
    std::vector<std::uint32_t> ids;
    invoices.clear();
    ASSERT_EQ(invoices.setStored(), 0);
    while (invoices.next() == 0)
        ids.push_back(invoices.rec().InvoiceID);
    // The kill at `update:ARINV:2` needs a second invoice to change; with three, at least one is
    // still untouched at that moment.
    ASSERT_GE(ids.size(), 3u);
    for (const std::uint32_t id : ids) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        ASSERT_EQ(invoices.fetch(data::ARINV::KeyInvoiceID), 0);
        invoices.rec().PayStatusFlag = "X";
        ASSERT_EQ(invoices.update(), 0);
    }
}

// Per status the invoices holding it, and per invoice whether it holds what its amounts say.
std::map<std::string, int> payStatuses(data::Session& session, int& wrong)
{
    std::map<std::string, int> statuses;
    wrong = 0;
    // The table is not opened here: `markEveryPayStatus` must have run on the same session first.
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    invoices.clear();
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
    EXPECT_EQ(invoices.setStored(), 0);
    while (invoices.next() == 0) {
        const data::ARINV::Record& invoice = invoices.rec();
        // `AmountReconciled` includes reconciled retention, so that part is taken out again. With
        // Amount 1000, Retention 100 and AmountReconciled 900, `open` is 900 - 900 = 0 but
        // `openRetention` is 100, giving "O". With AmountReconciled 1000 and RetentionReconciled
        // 100 both are 0, giving "P".
        const Decimal open = (invoice.Amount - invoice.Retention + invoice.DiscountReconciled) -
                             (invoice.AmountReconciled - invoice.RetentionReconciled);
        const Decimal openRetention = invoice.Retention - invoice.RetentionReconciled;
        // Each remainder is cut to whole units on its own: 0.99 left over counts as paid, 1.00 as
        // open.
        const bool stillOpen = !open.truncatedTo(0).isZero() || !openRetention.truncatedTo(0).isZero();
        if (invoice.PayStatusFlag.str() != (stillOpen ? "O" : "P"))
            ++wrong;
        ++statuses[invoice.PayStatusFlag.str()];
    }
    return statuses;
}

TEST(PriorToolboxCallTest, ButtonSevenPutsEveryPayStatusRightFromTheOpenAmounts)
{
    HostTestProgram company;
    markEveryPayStatus(company.program.session());
    std::vector<std::string> arguments = payStatusCall(company.dataFolder(), company.folder.path());
    arguments.insert(arguments.begin(), programs().corlane.string());
    const testsupport::ProgramRun run = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_NE(run.output.find("properly set the pay status flag for all AR Invoices."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Process Complete"), std::string::npos) << run.output;
    int wrong = 0;
    const std::map<std::string, int> statuses = payStatuses(company.program.session(), wrong);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(statuses.count("X"), 0u);
    // `count` gives 0 or 1 per status, so this asks that at least one invoice was read; with none,
    // `wrong` would be 0 as well.
    EXPECT_GT(statuses.count("O") + statuses.count("P"), 0u);
}

TEST(PriorToolboxCallTest, KilledInItsWalkOrBeforeItsCommitThePayStatusesStayAsTheyWere)
{
    testsupport::TempFolder work;
    for (const char* point : {"update:ARINV:2", "commit:company"}) {
        // Each point gets a newly marked company, so one kill's leftovers cannot reach the next
        // comparison.
        HostTestProgram fresh;
        markEveryPayStatus(fresh.program.session());
        const testsupport::KillPlan plan{programs(),
                                         fresh.dataFolder(),
                                         work.path() / std::to_string(std::hash<std::string>{}(point)),
                                         payStatusCall(fresh.dataFolder(), fresh.folder.path()),
                                         point,
                                         {"--data", fresh.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        // Without this signal the run would have ended before reaching the point, and unchanged
        // tables would say nothing about a kill.
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        // Every invoice went in as "X", so even one repaired status that outlived the kill shows
        // up here as a difference.
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
    }
}

} // namespace prior_toolbox_call_test
} // namespace corlane::host
