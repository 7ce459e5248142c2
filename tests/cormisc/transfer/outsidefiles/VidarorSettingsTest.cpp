// The vidaroR settings: the API key never stands in clear in Corlane.ini, a key stored in clear
// earlier is read and enciphered at the next write, another user's key file opens nothing, and
// the comp card's default.

#include "cormisc/transfer/outsidefiles/VidarorSettings.h"

#include "runtime/IniFile.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

TEST(VidarorSettingsTest, TheKeyIsStoredEncipheredAndReadBack)
{
    testsupport::TempFolder folder;
    const auto ini = folder.path() / "Corlane.ini";
    const auto keyFile = folder.path() / "config" / "MailPassword.key";
    const std::string apiKey = "vk_live_0123456789abcdef";

    ASSERT_TRUE(writeVidarorApiKey(ini, apiKey, keyFile));

    EXPECT_EQ(testsupport::readBytes(ini).find(apiKey), std::string::npos) << testsupport::readBytes(ini);
    const VidarorSettings settings = readVidarorSettings(ini, keyFile);
    EXPECT_EQ(settings.apiKey, apiKey);
    EXPECT_EQ(settings.compCard, "Standard Projects");
    // Another user's key opens nothing.
    EXPECT_EQ(readVidarorSettings(ini, folder.path() / "other" / "MailPassword.key").apiKey, "");
}

TEST(VidarorSettingsTest, AKeyStoredInClearIsReadAndEncipheredAtTheNextWrite)
{
    testsupport::TempFolder folder;
    const auto ini = folder.path() / "Corlane.ini";
    const auto keyFile = folder.path() / "config" / "MailPassword.key";
    ASSERT_TRUE(IniFile(ini).set("Darnmoor Corlane", "vidaroRAPIKey", "plain-key"));
    ASSERT_TRUE(writeVidarorCompCard(ini, "Commercial Jobs  "));

    VidarorSettings settings = readVidarorSettings(ini, keyFile);
    EXPECT_EQ(settings.apiKey, "plain-key");
    EXPECT_EQ(settings.compCard, "Commercial Jobs");

    ASSERT_TRUE(writeVidarorApiKey(ini, settings.apiKey, keyFile));
    EXPECT_EQ(testsupport::readBytes(ini).find("plain-key"), std::string::npos);
    EXPECT_EQ(readVidarorSettings(ini, keyFile).apiKey, "plain-key");
}

} // namespace
} // namespace corlane::cormisc::testing
