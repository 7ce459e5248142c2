// The AR overview list run by name on the demonstration company: "Print Aging Report" with
// "&Print Now" hands the receivables library's aging report a row of its own, which is gone
// afterwards.

#include "cordata/tables/ARLIMITS.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace receivables_overview_call_test {

namespace fs = std::filesystem;
using testing::HostTestProgram;

class ReceivablesOverviewCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()),
                                               "--user", "DEM", "call"} +
                                   arguments);
    }

    std::int64_t limitRows()
    {
        data::Table<data::ARLIMITS>& limits = company.program.session().access<data::ARLIMITS>();
        EXPECT_EQ(limits.tryOpen(), 0);
        return limits.records();
    }

    HostTestProgram company;
};

TEST_F(ReceivablesOverviewCallTest, PrintNowPrintsTheAgingThroughARowThatIsGoneAfterwards)
{
    const std::int64_t before = limitRows();
    const fs::path script = company.dataFolder() / "aroverview.txt";
    const fs::path shot = company.dataFolder() / "aroverview.png";
    std::ofstream(script) << "shot " + shot.string() + "\n"
                             "press PRINT\n"
                             "press CLOSE\n";
    const auto [status, output] = call({"OVBrowseARCust", "--answer", "1", "--answer", "1", "--window-script",
                                        QString::fromStdString(script.string())});
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Select a Printing Procedure"), std::string::npos) << output;
    EXPECT_NE(output.find("PRINTARAGING prints ARLimits row"), std::string::npos) << output;
    EXPECT_NE(output.find("\"Posted Invoice Analysis\" (Accounts Receivable Overview)"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(limitRows(), before);
}

} // namespace receivables_overview_call_test
} // namespace corlane::host
