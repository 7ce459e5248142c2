// The payroll overview run by name on the demonstration company: its window worked by a script
// with a picture of its employee list; and the employee overview run by a user without the
// payroll right, which says "Access Denied" and opens no window.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace payroll_overview_call_test {

using testing::HostTestProgram;

TEST(PayrollOverviewCall, AUserWithoutThePayrollRightIsRefusedTheEmployee)
{
    HostTestProgram company;
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "CAR", "call", "OVViewEmp",
         "--row", "PREMP:101", "--set", "GLOBALREQUEST=2", "--answer", "1"});
    // Refused a right: the call did not get what it asked for.
    EXPECT_EQ(status, 3) << output;
    EXPECT_NE(output.find("User CAR is not authorized to view this pay information."), std::string::npos) << output;
    EXPECT_NE(output.find("Access Denied"), std::string::npos) << output;
    EXPECT_EQ(output.find("Window:"), std::string::npos) << output;
}

TEST(PayrollOverviewCall, TheOverviewListsTheDemonstrationsEmployees)
{
    HostTestProgram company;
    const std::filesystem::path script = company.dataFolder() / "payroll.txt";
    const std::filesystem::path shot = company.dataFolder() / "payroll.png";
    std::ofstream(script) << "tab \"Employee Specific\"\n"
                             "expect LOC:RECORDCOUNTDISPLAY \"8 Records\"\n"
                             "shot " + shot.string() + "\n"
                             "press Close\n";
    const auto [status, output] =
        testing::runCorlane({"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call",
                             "OVPayroll", "--set", "GLO:RECORDCOUNTS=1", "--window-script",
                             QString::fromStdString(script.string())});
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVPayroll \"Payroll Overview\""), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << output;
}

TEST(PayrollOverviewCall, TheEmployeeOverviewShowsTheDemonstrationsNoteOnItsNotesTab)
{
    HostTestProgram company;
    const std::filesystem::path script = company.dataFolder() / "employee.txt";
    const std::filesystem::path shot = company.dataFolder() / "employee-notes.png";
    std::ofstream(script) << "tab Notes\n"
                             "select NOTELIST 1\n"
                             "shot " + shot.string() + "\n"
                             "press OK\n";
    const auto [status, output] =
        testing::runCorlane({"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call",
                             "OVViewEmp", "--row", "PREMP:101", "--set", "GLOBALREQUEST=2", "--window-script",
                             QString::fromStdString(script.string())});
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewEmp"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << output;
}

} // namespace payroll_overview_call_test
} // namespace corlane::host
