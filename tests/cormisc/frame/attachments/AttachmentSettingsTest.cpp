// The attachments' preferences in CNSetup.ini: the module values loaded with their defaults and
// saved, and the last file's letter and folder.

#include "cormisc/frame/attachments/AttachmentSettings.h"

#include "cordata/Globals.h"
#include "runtime/IniFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

// Checks that attachment preferences survive a trip through CNSetup.ini in a temporary folder of
// each test's own. INIPATH points the code at that folder, and settings() opens the file anew to
// show what was really written. The default type and caption go through the globals, while the
// last file's letter and folder are read and written directly.
class AttachmentSettingsTest : public ::testing::Test {
protected:
    AttachmentSettingsTest() { globals.INIPATH = folder.path().string(); }

    IniFile settings() const { return IniFile(folder.path() / "CNSetup.ini"); }

    testsupport::TempFolder folder;
    data::Globals globals;
};

TEST_F(AttachmentSettingsTest, MissingKeysLoadAsImagesAndTheFilesName)
{
    loadAttachmentDefaults(globals);
    EXPECT_EQ(globals.MOD_DEFAULTTYPE.str(), "I");
    EXPECT_EQ(globals.MOD_DEFAULTCAPTION.str(), "F");
    EXPECT_EQ(defaultImageType(globals), "I");
    EXPECT_EQ(defaultImageFolder(globals), "");
}

TEST_F(AttachmentSettingsTest, SavedValuesLoadBack)
{
    globals.MOD_DEFAULTTYPE = "P";
    globals.MOD_DEFAULTCAPTION = "S";
    ASSERT_TRUE(saveAttachmentDefaults(globals));
    // The last file's letter is D and the default type P, so mixing up the two keys would show.
    ASSERT_TRUE(saveDefaultImageChoice(globals, "D", "/home/pat/scans"));
    EXPECT_EQ(settings().get("Darnmoor Corlane", "AttachmentType"), "P");
    EXPECT_EQ(settings().get("Darnmoor Corlane", "AttachmentCaption"), "S");
    // Blanked so that the values checked below can come only from the file.
    globals.MOD_DEFAULTTYPE = "";
    globals.MOD_DEFAULTCAPTION = "";
    loadAttachmentDefaults(globals);
    EXPECT_EQ(globals.MOD_DEFAULTTYPE.str(), "P");
    EXPECT_EQ(globals.MOD_DEFAULTCAPTION.str(), "S");
    EXPECT_EQ(defaultImageType(globals), "D");
    EXPECT_EQ(defaultImageFolder(globals), "/home/pat/scans");
}

} // namespace
} // namespace corlane::cormisc
