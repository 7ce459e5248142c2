// The AR overview list run by name on the demonstration company: "Print Aging Report" with
// "&Print Now" hands the receivables library's aging report a row of its own, which is gone
// afterwards.

#include "cordata/tables/ARLIMITS.h"
#include "OverviewPrintCallFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::host {
namespace receivables_overview_call_test {

namespace fs = std::filesystem;

using ReceivablesOverviewCallTest = testing::OverviewPrintCallFixture<data::ARLIMITS>;

TEST_F(ReceivablesOverviewCallTest, PrintNowPrintsTheAgingThroughARowThatIsGoneAfterwards)
{
    const std::int64_t before = limitRows();
    fs::path shot;
    const auto [status, output] = printNow("OVBrowseARCust", "aroverview", shot);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Select a Printing Procedure"), std::string::npos) << output;
    EXPECT_NE(output.find("PRINTARAGING prints ARLimits row"), std::string::npos) << output;
    EXPECT_NE(output.find("\"Posted Invoice Analysis\" (Accounts Receivable Overview)"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(limitRows(), before);
}

} // namespace receivables_overview_call_test
} // namespace corlane::host
