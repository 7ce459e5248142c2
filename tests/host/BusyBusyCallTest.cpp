// The BusyBusy export from the command line on the demonstration company: the four CSV files in
// the data folder, each record after CR LF.

#include "DemoCheckRuns.h"
#include "HostTestProgram.h"

#include "host/CommandLine.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::host {
namespace {

TEST(BusyBusyCallTest, TheUnattendedExportWritesTheFourFiles)
{
    testing::HostTestProgram test;
    const auto [status, output] = testing::call(test.dataFolder(), {"EXPORTBUSYBUSYCODEWINDOW"});
    ASSERT_EQ(status, ExitDone) << output;
    const std::string employees = testsupport::readBytes(test.dataFolder() / "Employees.csv");
    EXPECT_EQ(employees.rfind("EmpID,ExternalID,FirstName,LastName,MiddleName,Status\r\n", 0), 0U) << employees;
    EXPECT_NE(employees.find("\"Hank\",\"Hale\""), std::string::npos) << employees;
    EXPECT_NE(employees.back(), '\n');
    const std::string accounts = testsupport::readBytes(test.dataFolder() / "Accounts.csv");
    EXPECT_NE(accounts.find("\r\n1000,\""), std::string::npos) << accounts;
    for (const char* file : {"Jobs.csv", "CostCodes.csv"})
        EXPECT_TRUE(std::filesystem::exists(test.dataFolder() / file)) << file;
}

} // namespace
} // namespace corlane::host
