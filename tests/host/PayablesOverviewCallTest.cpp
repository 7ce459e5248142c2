// The AP overview list run by name on the demonstration company: "Print Aging Report" with
// "&Print Now" hands the payables library's aging report a row of its own, which is gone
// afterwards, and the purchase order overview prints the highlighted order.

#include "cordata/tables/APLIMITS.h"
#include "OverviewPrintCallFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace payables_overview_call_test {

namespace fs = std::filesystem;

using PayablesOverviewCallTest = testing::OverviewPrintCallFixture<data::APLIMITS>;

TEST_F(PayablesOverviewCallTest, PrintNowPrintsTheAgingThroughARowThatIsGoneAfterwards)
{
    const std::int64_t before = limitRows();
    fs::path shot;
    const auto [status, output] = printNow("OVBrowseAPInv", "apoverview", shot);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Select a Printing Procedure"), std::string::npos) << output;
    EXPECT_NE(output.find("PRINTAPAGINGSTANDARD prints APLimits row"), std::string::npos) << output;
    EXPECT_NE(output.find("\"Posted Invoice Analysis\" (Accounts Payable Overview)"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(limitRows(), before);
}

TEST_F(PayablesOverviewCallTest, ThePurchaseOrderOverviewPrintsTheHighlightedOrder)
{
    const fs::path script = company.dataFolder() / "po.txt";
    std::ofstream(script) << "press PRINTPO\n"
                             "press CLOSE\n";
    const auto [status, output] =
        call({"OVBrowsePO", "--answer", "1", "--window-script", QString::fromStdString(script.string())});
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("PRINTPURCHASEORDERSERVER prints purchase order "), std::string::npos) << output;
}

} // namespace payables_overview_call_test
} // namespace corlane::host
