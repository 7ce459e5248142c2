// The start-up wizard's open vendor invoices posted through the posting engine, end to end on
// the demonstration company: an invoice entered in batch 99 by its form (`corlane call
// InsertAPInvB`), then `corlane call STARTUPWIZARD` with a window script walks the wizard to the
// invoices' step, whose Next posts batch 99. The committed run leaves the invoice posted and
// the batch empty; a run killed inside the posting leaves the company as it was.

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "host/CommandLine.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "runtime/Strings.h"
#include "support/KillHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace startup_posting_call_test {

using testing::HostTestProgram;

QStringList startupPostingArguments(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return list;
}

class StartupPostingCallTest : public ::testing::Test {
protected:
    StartupPostingCallTest()
    {
        std::ofstream(script.path() / "invoice.txt") << "window InsertAPInvB\n"
                                                        "set ENTEREDVENDOR 1\n"
                                                        "set APIB:InvoiceNo PRM-50001\n"
                                                        "set APIB:INVOICEDATE 1/20/2027\n"
                                                        "press INSERT\n"
                                                        "press OK\n"
                                                        "window InsertAPDetB\n"
                                                        "set APDB:DetailType \"G/L Account\"\n"
                                                        "set APDB:ControlAccount 6100\n"
                                                        "set APDB:Amount 700.00\n"
                                                        "press OK\n"
                                                        "window InsertAPDetB\n"
                                                        "press Cancel\n";
        // Company, materials, accounts, statement, default accounts (the demo names no discounts
        // earned account), then vendors ... open invoices: the last Next posts them.
        std::ofstream(script.path() / "wizard.txt") << "window StartupWizard\n"
                                                       "press NEXT\n"
                                                       "press NEXT\n"
                                                       "press NEXT\n"
                                                       "press NEXT\n"
                                                       "tab Accounts Payable\n"
                                                       "set SYS:DiscountsEarned 4600\n"
                                                       "press NEXT\n"
                                                       "press NEXT\n"
                                                       "press NEXT\n"
                                                       "press NEXT\n"
                                                       "press NEXT\n"
                                                       "press NEXT\n"
                                                       "press NEXT\n"
                                                       "close\n";
    }

    std::vector<std::string> invoiceCall() const
    {
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "InsertAPInvB", "--set",
                "GLOBALREQUEST=1", "--window-script", (script.path() / "invoice.txt").string()};
    }

    // "Open Startup Wizard?" Continue, "Are You Sure?" Yes, the statement reminder Yes, "Confirm
    // Posting" Yes, the posting's warning Continue, and Finish.
    std::vector<std::string> wizardCall() const
    {
        return {"--data",   company.dataFolder().string(), "--user",   "DEM",      "call",
                "STARTUPWIZARD", "--window-script",      (script.path() / "wizard.txt").string(),
                "--answer", "1", "--answer", "1", "--answer", "1", "--answer", "1", "--answer", "2", "--answer", "2"};
    }

    std::int64_t rowsOf(const data::TableDef& table)
    {
        data::TableManager& rows = company.program.session().manager(table);
        EXPECT_EQ(rows.tryOpen(), 0);
        return rows.records();
    }

    bool invoicePosted()
    {
        data::Table<data::APINV>& posted = company.program.session().access<data::APINV>();
        EXPECT_EQ(posted.tryOpen(), 0);
        posted.clear();
        posted.rec().VendorID = 1;
        posted.rec().InvoiceNo = "PRM-50001";
        return posted.tryFetch(data::APINV::KeyVendorInvoiceNo) == 0 &&
               Decimal(posted.rec().ApprovedAmount) == *Decimal::parse("700.00");
    }

    std::int64_t batch99Invoices()
    {
        data::Table<data::APINVB>& invoices = company.program.session().access<data::APINVB>();
        EXPECT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        invoices.rec().BatchNo = "99";
        std::int64_t count = 0;
        if (invoices.setPrefix(data::APINVB::KeyBatchNo, 1) == 0)
            while (invoices.tryNext() == 0)
                ++count;
        return count;
    }

    testsupport::TempFolder script;
    HostTestProgram company;
};

TEST_F(StartupPostingCallTest, TheInvoicesStepPostsBatch99ThroughThePostingEngine)
{
    const auto [entered, entry] = testing::runCorlane(startupPostingArguments(invoiceCall()));
    ASSERT_EQ(entered, ExitDone) << entry;
    ASSERT_EQ(batch99Invoices(), 1);
    const std::int64_t ledgerBefore = rowsOf(data::GLTRANS::def());

    const auto [status, output] = testing::runCorlane(startupPostingArguments(wizardCall()));
    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_NE(output.find("Confirm Posting"), std::string::npos) << output;
    EXPECT_NE(output.find("A/P Achieved"), std::string::npos) << output;
    EXPECT_TRUE(invoicePosted()) << output;
    EXPECT_EQ(batch99Invoices(), 0) << output;
    EXPECT_EQ(rowsOf(data::GLTRANS::def()), ledgerBefore + 2) << output; // the expense and the payable
    data::Table<data::APBATCH>& batches = company.program.session().access<data::APBATCH>();
    ASSERT_EQ(batches.tryOpen(), 0);
    batches.clear();
    batches.rec().BatchID = 99;
    EXPECT_NE(batches.tryFetch(data::APBATCH::KeyBatchID), 0) << output; // the wizard's batch row is gone
}

TEST_F(StartupPostingCallTest, APostingKilledInsideTheEngineLeavesTheCompanyAsItWas)
{
    const auto [entered, entry] = testing::runCorlane(startupPostingArguments(invoiceCall()));
    ASSERT_EQ(entered, ExitDone) << entry;
    // The default account the wizard's step 5 stores on its Next, stored beforehand, so that the
    // killed run's steps before the posting change nothing.
    data::Session& session = company.program.session();
    ASSERT_EQ(cormisc::ReadSystemsRecord(session), 0);
    session.rec<data::SYSTEMS>().DiscountsEarned = "4600";
    ASSERT_EQ(cormisc::WriteSystemsRecord(session), 0);
    // The wizard's empty header of batch 99 is written before the engine runs, in a transaction
    // of its own, and replaced by the next run: it may stay. The batch's invoices, the posted
    // invoices and the ledger must be as they were.
    testsupport::LeftOut leftOut = testsupport::killedRunLogAndStation();
    leftOut.tables.insert("APBATCH");
    testsupport::TempFolder work;
    const testsupport::Programs programs{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                         std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    for (const char* point : {"insert:APINV:1", "insert:GLTRANS:1"}) {
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(
            {programs, company.dataFolder(), work.path(), wizardCall(), point,
             {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
             leftOut});
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << "\n" << outcome.killed.output;
        ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
        EXPECT_EQ(testsupport::differencesText(outcome.changed), "") << point;
    }
    EXPECT_EQ(batch99Invoices(), 1); // still waiting to be posted
    EXPECT_FALSE(invoicePosted());
}

} // namespace startup_posting_call_test
} // namespace corlane::host
