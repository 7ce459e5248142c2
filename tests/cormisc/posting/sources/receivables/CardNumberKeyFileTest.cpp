// The installation's card-number key in a file of its own that only its owner may read, never in
// CNSetup.ini; a key that an earlier installation kept in CNSetup.ini is moved into the file, and
// a move cut short, or one that meets another key, loses neither.

#include "cormisc/posting/sources/receivables/CardNumberKeyFile.h"

#include "runtime/IniFile.h"
#include "support/FileBytes.h"
#include "support/FileModes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::modeOf;

// Checks how the card-number key is written, read and moved out of CNSetup.ini, with each test in
// a temporary folder of its own. earlierSettings builds the older layout, with the key among other
// settings, and the tests then call moveCardNumberKeyToKeyFile and look at both places. The write
// answers false on success, and the move answers an empty string or a warning text. Where the move
// cannot finish, the key in the settings has to survive.
class CardNumberKeyFileTest : public ::testing::Test {
protected:
    // Makes a new IniFile for each call, so no object is held across a move that rewrites the
    // file.
    IniFile settings() const { return IniFile(folder.path() / "CNSetup.ini"); }
    // The fallback text tells a removed setting from one that is still there with an empty value.
    std::string keptInSettings() const { return settings().get(CardNumberSection, CardNumberKeySetting, "(none)"); }
    fs::path keyFile() const { return cardNumberKeyFile(folder.path()); }

    // CNSetup.ini as an earlier installation left it: the key among other settings.
    void earlierSettings(const char* key)
    {
        ASSERT_TRUE(settings().set(CardNumberSection, "AttachmentType", "P"));
        ASSERT_TRUE(settings().set(CardNumberSection, CardNumberKeySetting, key));
        ASSERT_TRUE(settings().set("Email", "LastAddress", "office@darnmoor.example"));
    }

    testsupport::TempFolder folder;
};

// TEST_P needs a fixture with a parameter, so the umask runs get their own class and the TEST_F
// tests still run once each.
class KeyFileUmaskTest : public CardNumberKeyFileTest, public ::testing::WithParamInterface<mode_t> {};

TEST_P(KeyFileUmaskTest, TheKeyFileIsItsOwnersAloneWhateverTheUmask)
{
    {
        // The mask covers only the write; the checks come after its scope. Umask 0 takes no
        // permission bits away, so 0600 then has to come from the write itself, while 077 leaves
        // 0600 unchanged.
        const testsupport::ScopedUmask mask(GetParam());
        ASSERT_FALSE(writeCardNumberKey(folder.path(), "installation key 2027"));
    }

    EXPECT_EQ(keyFile(), folder.path() / "CardNumber.key");
    EXPECT_EQ(modeOf(keyFile()), 0600u);
    // The file holds the key and one line break, which readCardNumberKey leaves off.
    EXPECT_EQ(testsupport::readBytes(keyFile()), "installation key 2027\n");
    EXPECT_EQ(readCardNumberKey(folder.path()), "installation key 2027");
    EXPECT_FALSE(fs::exists(folder.path() / "CNSetup.ini")) << "the settings file is not touched";
}

INSTANTIATE_TEST_SUITE_P(Umasks, KeyFileUmaskTest, ::testing::Values(mode_t{0}, mode_t{022}, mode_t{077}));

TEST_F(CardNumberKeyFileTest, AKeyWithALineBreakIsRefused)
{
    // True means refused here. No file is left behind, and reading without one gives an empty key.
    EXPECT_TRUE(writeCardNumberKey(folder.path(), "two\nlines"));
    EXPECT_FALSE(fs::exists(keyFile()));
    EXPECT_EQ(readCardNumberKey(folder.path()), "");
}

TEST_F(CardNumberKeyFileTest, AnEarlierInstallationsKeyMovesIntoTheKeyFileAndOutOfTheSettings)
{
    earlierSettings("kept in the clear");

    EXPECT_EQ(moveCardNumberKeyToKeyFile(folder.path()), "");

    EXPECT_EQ(readCardNumberKey(folder.path()), "kept in the clear");
    EXPECT_EQ(modeOf(keyFile()), 0600u);
    EXPECT_EQ(keptInSettings(), "(none)");
    // Searches the raw bytes as well, because a lookup by setting name would not show the key left
    // elsewhere in the file.
    EXPECT_EQ(testsupport::readBytes(folder.path() / "CNSetup.ini").find("kept in the clear"), std::string::npos);
    EXPECT_EQ(settings().get(CardNumberSection, "AttachmentType"), "P") << "the other settings stay";
    EXPECT_EQ(settings().get("Email", "LastAddress"), "office@darnmoor.example");

    EXPECT_EQ(moveCardNumberKeyToKeyFile(folder.path()), "") << "a second open has nothing to move";
    EXPECT_EQ(readCardNumberKey(folder.path()), "kept in the clear");
}

TEST_F(CardNumberKeyFileTest, AMoveCutShortAfterTheKeyFileIsFinishedByTheNextOpen)
{
    // Killed between the two steps: the key file is written, the settings still hold the key.
    earlierSettings("kept in the clear");
    // The same key in both places is the state between the two steps, so the next move only has to
    // take it out of the settings.
    ASSERT_FALSE(writeCardNumberKey(folder.path(), "kept in the clear"));

    EXPECT_EQ(moveCardNumberKeyToKeyFile(folder.path()), "");

    EXPECT_EQ(readCardNumberKey(folder.path()), "kept in the clear");
    EXPECT_EQ(keptInSettings(), "(none)");
}

TEST_F(CardNumberKeyFileTest, AnotherKeyInTheKeyFileIsNotOverwrittenAndTheSettingsKeepTheirs)
{
    earlierSettings("the settings' key");
    ASSERT_FALSE(writeCardNumberKey(folder.path(), "the key file's key"));

    const std::string warning = moveCardNumberKeyToKeyFile(folder.path());

    // The warning names the key file's full path, so the reader can find both keys and choose.
    EXPECT_NE(warning.find("CNSetup.ini holds a card-number key that is not the one in " + keyFile().string()),
              std::string::npos)
        << warning;
    EXPECT_EQ(readCardNumberKey(folder.path()), "the key file's key");
    EXPECT_EQ(keptInSettings(), "the settings' key");
}

TEST_F(CardNumberKeyFileTest, AKeyFileThatCannotBeWrittenLeavesTheKeyInTheSettings)
{
    earlierSettings("kept in the clear");
    fs::create_directory(keyFile()); // a folder where the file belongs: the rename fails

    const std::string warning = moveCardNumberKeyToKeyFile(folder.path());

    EXPECT_NE(warning.find("could not be moved out of CNSetup.ini"), std::string::npos) << warning;
    // The settings hold the only copy at this point, so removing it before the key file is in
    // place would lose the key.
    EXPECT_EQ(keptInSettings(), "kept in the clear");
}

TEST_F(CardNumberKeyFileTest, TheKeyIsNeverReadFromTheSettings)
{
    earlierSettings("kept in the clear");
    // The move is not called here, so an empty answer shows that reading does not fall back to the
    // settings.
    EXPECT_EQ(readCardNumberKey(folder.path()), "");
}

} // namespace
} // namespace corlane::cormisc::testing
