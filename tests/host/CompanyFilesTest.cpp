// What the program leaves on the disk for a company: every folder and file it makes for it (its
// stores, archives, bank data, scans, import files and settings) is the owner's and the office
// group's, never the world's, whatever the umask it ran under; the card-number key lies in a key file of the owner's alone,
// not in CNSetup.ini, and one that an earlier program kept there is moved on the next open.

#include "cordata/Company.h"
#include "cormisc/posting/sources/receivables/CardNumber.h"
#include "cormisc/posting/sources/receivables/CardNumberKeyFile.h"
#include "host/demo/DemoCardKey.h"
#include "runtime/IniFile.h"
#include "HostTestProgram.h"
#include "support/FileModes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;
using testsupport::modeOf;

class CompanyFileModesTest : public ::testing::TestWithParam<mode_t> {};

TEST_P(CompanyFileModesTest, TheDemonstrationCompanyIsTheOwnersAndTheGroupsAlone)
{
    const testsupport::ScopedUmask mask(GetParam());
    HostTestProgram test;
    const fs::path data = test.dataFolder();

    // On a server the test makes the data folder itself, to name the server in it.
    EXPECT_EQ(testsupport::notTheCompanysModes(data, !test.database), std::vector<std::string>{});
    for (const fs::path& folder : {data / "Bank", data / "Scans", data / "PDF", data / "user", data / "Import"})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_EQ(modeOf(data / "CardNumber.key"), 0600u);
}

INSTANTIATE_TEST_SUITE_P(Umasks, CompanyFileModesTest, ::testing::Values(mode_t{022}, mode_t{077}));

TEST(CardNumberKey, TheDemonstrationsKeyIsInItsKeyFileAndNotInTheSettings)
{
    HostTestProgram test;

    EXPECT_EQ(cormisc::readCardNumberKey(test.dataFolder()), DemoCardNumberKey);
    EXPECT_EQ(IniFile(test.dataFolder() / "CNSetup.ini")
                  .get(cormisc::CardNumberSection, cormisc::CardNumberKeySetting, "(none)"),
              "(none)");
    EXPECT_EQ(cormisc::cardNumberInstallationValue(test.globals), DemoCardNumberKey);
}

TEST(CardNumberKey, AKeyAnEarlierProgramKeptInTheSettingsMovesToTheKeyFileOnTheNextOpen)
{
    HostTestProgram test;
    const fs::path keyFile = test.dataFolder() / "CardNumber.key";
    ASSERT_TRUE(fs::remove(keyFile));
    IniFile settings(test.dataFolder() / "CNSetup.ini");
    ASSERT_TRUE(settings.set(cormisc::CardNumberSection, cormisc::CardNumberKeySetting, DemoCardNumberKey));

    // The company opened again, as the next program that works it does.
    ScriptedMessagePort messages;
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    data::Globals globals;
    HostProgram next{globals, {messages, dialogs, desktop}};
    std::string errorText;
    ASSERT_EQ(next.open({test.dataFolder(), {}}, false, errorText, "DEM"), 0) << errorText;

    EXPECT_TRUE(next.warnings().empty());
    EXPECT_EQ(modeOf(keyFile), 0600u);
    EXPECT_EQ(cormisc::readCardNumberKey(test.dataFolder()), DemoCardNumberKey);
    EXPECT_EQ(settings.get(cormisc::CardNumberSection, cormisc::CardNumberKeySetting, "(none)"), "(none)");
    EXPECT_EQ(cormisc::cardNumberInstallationValue(globals), DemoCardNumberKey);
}

} // namespace
} // namespace corlane::host
