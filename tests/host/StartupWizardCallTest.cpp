// STARTUPWIZARD called by name on the demonstration company (`corlane --data DIR call
// STARTUPWIZARD` with a window script): the company has posted transactions, so the wizard asks
// before it opens; Next from the company step stores the new name, and the materials step asks
// while boxes are clear.

#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "host/CommandLine.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

namespace corlane::host {
namespace startup_wizard_call_test {

using testing::HostTestProgram;

// Starts the corlane command line on the company folder that HostTestProgram holds, then reads
// what the run stored through that program's own session. A test's window script is written to a
// temporary folder first and its path passed in the arguments, so it must exist before the run
// starts. Status and output tell how the run went, the records read afterwards what it left. The
// account fixture shares the folder and the company but brings its own script and arguments.
class StartupWizardCallTest : public ::testing::Test {
protected:
    // Gives each character of answers its own --answer option, in order: "11" ends the list with
    // --answer 1 --answer 1, and an empty string adds none.
    QStringList wizardCall(const char* answers) const
    {
        QStringList arguments{"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call",
                              "STARTUPWIZARD", "--window-script",
                              QString::fromStdString((script.path() / "wizard.txt").string())};
        for (const char* answer = answers; *answer != '\0'; ++answer)
            arguments << "--answer" << QString(QChar(*answer));
        return arguments;
    }

    // Reads the record anew on each call, so a name stored by the run is seen and not one left in
    // the session's buffer. A failed read marks the test failed but still returns what the buffer
    // holds.
    std::string storedCompanyName()
    {
        data::Session& session = company.program.session();
        EXPECT_EQ(cormisc::ReadSystemsRecord(session), 0);
        return session.rec<data::SYSTEMS>().CompanyName.str();
    }

    testsupport::TempFolder script;
    HostTestProgram company;
};

TEST_F(StartupWizardCallTest, NextFromTheCompanyStepStoresTheNewName)
{
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the run opens it. The name is set between the second and third NEXT, so the third has to
    // store it.
    std::ofstream(script.path() / "wizard.txt") << "window StartupWizard\n"
                                                   "press NEXT\n"
                                                   "press NEXT\n"
                                                   "set SYS:CompanyName Darnmoor Startup Builders\n"
                                                   "press NEXT\n"
                                                   "close\n";
    // "Open Startup Wizard?" Continue, then "Are You Sure?" Yes for the clear boxes.
    const auto [status, output] = testing::runCorlane(wizardCall("11"));
    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_NE(output.find("Transactions have already been posted"), std::string::npos) << output;
    EXPECT_NE(output.find("You have not checked off all the boxes"), std::string::npos) << output;
    EXPECT_EQ(storedCompanyName(), "Darnmoor Startup Builders");
}

TEST_F(StartupWizardCallTest, CancelOverPostedTransactionsOpensNoWindowAndChangesNothing)
{
    const std::string before = storedCompanyName();
    std::ofstream(script.path() / "wizard.txt") << "window StartupWizard\n"
                                                   "set SYS:CompanyName Never Stored\n"
                                                   "press NEXT\n";
    // The single answer 2 meets the first question. The exit status is not judged here, only the
    // question's text and the stored name.
    const auto [status, output] = testing::runCorlane(wizardCall("2"));
    EXPECT_NE(output.find("Transactions have already been posted"), std::string::npos) << output;
    EXPECT_EQ(storedCompanyName(), before) << output;
    (void)status;
}

// The account form of the wizard, called by itself: a new account is stored with a balance row
// for every fiscal period, and a run killed at the account's insert keeps none of those rows.
class StartupAccountCallTest : public StartupWizardCallTest {
protected:
    StartupAccountCallTest()
    {
        std::ofstream(script.path() / "account.txt") << "window InsertGLMaster\n"
                                                        "set GLM:AccountNumber 1999\n"
                                                        "set GLM:Description Petty cash\n"
                                                        "press OK\n";
    }

    // Kept as std::string because killAndReopen takes the list as it is; the other test converts
    // it for runCorlane.
    std::vector<std::string> accountCall() const
    {
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "InsertGLMaster", "--set",
                "GLOBALREQUEST=1", "--window-script", (script.path() / "account.txt").string()};
    }

    // Counts by walking the account key with its first field held to this account. A failed
    // setPrefix gives 0 rows, and the walk stops at the first nonzero result of tryNext.
    std::int64_t balanceRowsOf(const char* account)
    {
        data::Table<data::GLBAL>& balances = company.program.session().access<data::GLBAL>();
        EXPECT_EQ(balances.tryOpen(), 0);
        balances.clear();
        balances.rec().AccountNumber = account;
        std::int64_t rows = 0;
        if (balances.setPrefix(data::GLBAL::KeyAccountNumber, 1) == 0)
            while (balances.tryNext() == 0)
                ++rows;
        return rows;
    }
};

TEST_F(StartupAccountCallTest, ANewAccountComesWithABalanceRowForEveryPeriod)
{
    QStringList arguments;
    for (const std::string& argument : accountCall())
        arguments << QString::fromStdString(argument);
    const auto [status, output] = testing::runCorlane(arguments);
    ASSERT_EQ(status, ExitDone) << output;
    data::Table<data::GLMASTER>& chart = company.program.session().access<data::GLMASTER>();
    ASSERT_EQ(chart.tryOpen(), 0);
    chart.clear();
    chart.rec().AccountNumber = "1999";
    // The fetch must succeed before Description is read, as the buffer was just cleared and holds
    // only the number searched for.
    ASSERT_EQ(chart.tryFetch(data::GLMASTER::KeyAccount), 0) << output;
    EXPECT_EQ(chart.rec().Description.str(), "Petty cash");
    // The expected count comes from the fiscal table itself, so it follows the company's calendar.
    // The check after it is needed because 0 rows on both sides would also compare equal.
    EXPECT_EQ(balanceRowsOf("1999"), company.program.session().manager(data::GLFISCAL::def()).records());
    EXPECT_GT(balanceRowsOf("1999"), 0);
}

TEST_F(StartupAccountCallTest, ARunKilledAtTheAccountsInsertKeepsNoBalanceRow)
{
    testsupport::TempFolder work;
    const testsupport::Programs programs{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                         std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(
        {programs, company.dataFolder(), work.path(), accountCall(), "insert:GLMASTER:1",
         {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
         testsupport::killedRunLogAndStation()});
    // Both ordinary runs must end with 0, or the comparison below would say nothing. SIGKILL shows
    // that the killed run did not end by itself.
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(testsupport::differencesText(outcome.changed), "");
}

} // namespace startup_wizard_call_test
} // namespace corlane::host
