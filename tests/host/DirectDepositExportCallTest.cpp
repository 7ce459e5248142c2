// The export of a check posting's direct-deposit (ACH) lines, driven as a user drives it:
// `corlane call BROWSEPLDDEP --row POSTLOG:N --window-script FILE` on the demonstration company,
// the script's `file PATH` line answering the export's save dialog. After the payroll check run,
// the export of its lines writes, where the user chose, the same bank file that the run handed to
// the bank: whole, every line the posting kept in the order it was added, 94 characters and CR LF
// each, a file the bank's reader takes, and nothing else left in its folder.

#include "cordata/Session.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/payroll/checks/NachaFileChecker.h"
#include "CorlaneProcess.h"
#include "DemoCheckRuns.h"
#include "host/CommandLine.h"
#include "HostTestProgram.h"
#include "runtime/Strings.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace corlane::host {
namespace direct_deposit_export_call_test {

namespace fs = std::filesystem;
using testing::HostTestProgram;

class DirectDepositExportCallTest : public ::testing::Test {
protected:
    // The posting log row of the latest posting that kept direct-deposit lines, and those lines by
    // the order they were added; none when the company holds no such posting.
    std::pair<std::int32_t, std::vector<data::PLDDEP::Record>> postingWithLines()
    {
        data::Session& session = company.program.session();
        std::vector<data::PLDDEP::Record> lines;
        data::Table<data::PLDDEP>& deposits = session.access<data::PLDDEP>();
        EXPECT_EQ(deposits.tryOpen(), 0);
        EXPECT_EQ(deposits.setStored(), 0);
        while (deposits.tryNext() == 0)
            lines.push_back(deposits.rec());
        std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.RecordID < b.RecordID; });
        data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
        EXPECT_EQ(log.tryOpen(), 0);
        EXPECT_EQ(log.setStored(), 0);
        std::pair<std::int32_t, std::vector<data::PLDDEP::Record>> latest{0, {}};
        while (log.tryNext() == 0) {
            const std::string confirmation = clip(log.rec().ConfirmationNo.str());
            std::vector<data::PLDDEP::Record> own;
            for (const data::PLDDEP::Record& line : lines)
                if (!confirmation.empty() && clip(line.ConfirmationNo.str()) == confirmation)
                    own.push_back(line);
            if (!own.empty() && log.rec().RecordID > latest.first)
                latest = {log.rec().RecordID, own};
        }
        return latest;
    }

    std::pair<int, std::string> exportLines(std::int32_t postingRow, const std::string& script,
                                            const QStringList& answers = {})
    {
        const fs::path file = scripts.path() / "ach-export.txt";
        std::ofstream(file, std::ios::binary) << script;
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()),
                                               "--user", "DEM", "call", "BROWSEPLDDEP", "--row",
                                               QString("POSTLOG:%1").arg(postingRow), "--window-script",
                                               QString::fromStdString(file.string())} +
                                   answers);
    }

    testsupport::TempFolder scripts;
    testsupport::TempFolder bank;
    HostTestProgram company;
};

TEST_F(DirectDepositExportCallTest, TheFileLineAnswersTheSaveDialogAndTheCheckRunsBankFileComesOutWholeThere)
{
    const std::int32_t demonstrationRow = postingWithLines().first;
    const auto [posted, postedOutput] = testing::call(company.dataFolder(), testing::payrollPosting());
    ASSERT_EQ(posted, ExitDone) << postedOutput;
    const auto [ran, runOutput] =
        testing::call(company.dataFolder(), testing::answered(testing::payrollCheckRun(), {1}));
    ASSERT_EQ(ran, ExitDone) << runOutput;
    const std::string handedToTheBank = testsupport::readBytes(company.dataFolder() / "Bank" / "ACH.TXT");
    const auto [postingRow, lines] = postingWithLines();
    ASSERT_NE(postingRow, demonstrationRow) << "the check run kept no direct-deposit lines";
    // The file a bank takes: each line padded to its 94 characters, CR LF after each.
    std::string expected;
    for (const data::PLDDEP::Record& line : lines) {
        std::string text = line.DataString.str();
        text.resize(94, ' ');
        expected += text + "\r\n";
    }
    // An older file of the same name is there already: the export replaces it whole.
    const fs::path target = bank.path() / "Payroll Week 2" / "ACH.TXT";
    fs::create_directories(target.parent_path());
    testsupport::writeBytes(target, "an older bank file\r\n");

    const auto [status, output] = exportLines(postingRow, "expect-rows ?BROWSE:1 " + std::to_string(lines.size()) +
                                                              "\nfile " + target.string() + "\npress Export\nclose\n");

    ASSERT_EQ(status, ExitDone) << output;
    const std::string exported = testsupport::readBytes(target);
    EXPECT_EQ(exported, expected) << output;
    EXPECT_EQ(exported, handedToTheBank);
    const cormisc::testing::NachaFileChecker bankReader(exported);
    EXPECT_EQ(bankReader.report(), "");
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"ACH.TXT"});
}

// A folder that is not there: the user is told why, nothing is placed, and the call that the
// export failed in ends as a failure, although the window stays open for another try.
TEST_F(DirectDepositExportCallTest, AnExportToAFolderThatIsNotThereIsToldAndPlacesNothing)
{
    const auto [postingRow, lines] = postingWithLines();
    ASSERT_FALSE(lines.empty()) << "the demonstration company holds no check posting with direct-deposit lines";
    const fs::path target = bank.path() / "missing" / "ACH.TXT";

    const auto [status, output] =
        exportLines(postingRow, "file " + target.string() + "\npress Export\nclose\n", {"--answer", "1"});

    EXPECT_NE(output.find("  Path Not Found Copying File\n"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(target.parent_path())) << output;
    EXPECT_EQ(status, ExitNotFinished) << output;
    EXPECT_EQ(output.find("ran to its end"), std::string::npos) << output;
}

} // namespace direct_deposit_export_call_test
} // namespace corlane::host
