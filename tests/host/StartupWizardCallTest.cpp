// STARTUPWIZARD called by name on the demonstration company (`corlane --data DIR call
// STARTUPWIZARD` with a window script): the company has posted transactions, so the wizard asks
// before it opens; Next from the company step stores the new name, and the materials step asks
// while boxes are clear.

#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "host/CommandLine.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace corlane::host {
namespace startup_wizard_call_test {

using testing::HostTestProgram;

class StartupWizardCallTest : public ::testing::Test {
protected:
    QStringList wizardCall(const char* answers) const
    {
        QStringList arguments{"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call",
                              "STARTUPWIZARD", "--window-script",
                              QString::fromStdString((script.path() / "wizard.txt").string())};
        for (const char* answer = answers; *answer != '\0'; ++answer)
            arguments << "--answer" << QString(QChar(*answer));
        return arguments;
    }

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
    const auto [status, output] = testing::runCorlane(wizardCall("2"));
    EXPECT_NE(output.find("Transactions have already been posted"), std::string::npos) << output;
    EXPECT_EQ(storedCompanyName(), before) << output;
    (void)status;
}

} // namespace startup_wizard_call_test
} // namespace corlane::host
