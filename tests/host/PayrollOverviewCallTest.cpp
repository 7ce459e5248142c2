// The employee overview run by name on the demonstration company by a user without the payroll
// right: it says "Access Denied" and opens no window.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("User CAR is not authorized to view this pay information."), std::string::npos) << output;
    EXPECT_NE(output.find("Access Denied"), std::string::npos) << output;
    EXPECT_EQ(output.find("Window:"), std::string::npos) << output;
}

} // namespace payroll_overview_call_test
} // namespace corlane::host
