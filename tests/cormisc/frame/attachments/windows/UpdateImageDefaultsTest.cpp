// The attachment defaults window: the options stand for the module values, OK writes them to
// CNSetup.ini, Cancel writes nothing but keeps the choice for the form's run, a value no option
// holds shows none chosen, and a user who may not change attachments is refused before it opens.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/attachments/windows/UpdateImageDefaults.h"
#include "framework/WindowBase.h"
#include "runtime/IniFile.h"

#include <QDialog>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// Opens the defaults window through call() with a scripted handler that clicks its options and
// closes it, then reads CNSetup.ini and the MOD values. The choice lives in two places: an option
// changes the module value as soon as it is clicked, while the file changes only on OK. Each test
// therefore sets the module values and, where it matters, the file before call(), and registers
// its handler or message answer first as well. The user PAT starts with the right to change
// attachments.
class UpdateImageDefaultsTest : public ::testing::Test {
protected:
    UpdateImageDefaultsTest()
    {
        program.globals().INIPATH = program.company.folders().control.string();
        program.globals().USERID = "PAT";
        setEditAttachments(1);
    }

    // PAT's right to change attachments.
    void setEditAttachments(std::uint8_t right)
    {
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        ASSERT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "PAT";
        // The fetch finds out whether PAT already has a row, which decides between update and
        // insert. The right is set after it, since a row that is found replaces the record's
        // fields.
        const bool known = users.tryFetch(data::USERFILE::KeyUserID) == 0;
        users.rec().EditAttachments = right;
        ASSERT_EQ(known ? users.update() : users.insert(), 0);
    }

    // An action still waiting means that the window it was written for never opened, so the checks
    // inside the handler never ran.
    void TearDown() override { EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over"; }

    IniFile settings() const { return IniFile(program.company.folders().control / "CNSetup.ini"); }
    // (none) stands for a key that was never written, which a blank value written by OK must not
    // be mistaken for.
    std::string stored(const char* key) const { return settings().get("Darnmoor Corlane", key, "(none)"); }

    static QRadioButton* option(fw::WindowBase& window, const char* equate)
    {
        return window.control<QRadioButton>(equate);
    }

    bool call()
    {
        program.session().thread().GLOBALREQUEST = 0;
        return UpdateImageDefaults(program.session(), program.environment);
    }

    WindowTestProgram program{{&data::USERFILE::def()}};
};

TEST_F(UpdateImageDefaultsTest, OkWritesTheChosenTypeAndCaption)
{
    program.globals().MOD_DEFAULTTYPE = "I";
    program.globals().MOD_DEFAULTCAPTION = "S";
    program.script.on("UpdateImageDefaults", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Attachment Defaults");
        EXPECT_TRUE(option(window, "MOD:DEFAULTTYPE:I")->isChecked());
        EXPECT_TRUE(option(window, "MOD:DEFAULTCAPTION:S")->isChecked());
        option(window, "MOD:DEFAULTTYPE:P")->click();
        option(window, "MOD:DEFAULTCAPTION:F")->click();
        keepScreenshot(window.window(), "UpdateImageDefaults");
        window.press("?OK");
    });
    call();
    EXPECT_EQ(stored("AttachmentType"), "P");
    EXPECT_EQ(stored("AttachmentCaption"), "F");
}

TEST_F(UpdateImageDefaultsTest, CancelWritesNothingButTheChoiceStaysForTheForm)
{
    // Only the type is in the file beforehand. After Cancel it must still be I, and the caption
    // must still be missing, so a write of either one would be noticed.
    ASSERT_TRUE(settings().set("Darnmoor Corlane", "AttachmentType", "I"));
    program.globals().MOD_DEFAULTTYPE = "I";
    program.globals().MOD_DEFAULTCAPTION = "F";
    program.script.on("UpdateImageDefaults", [](fw::WindowBase& window) {
        option(window, "MOD:DEFAULTTYPE:S")->click();
        window.press("?Cancel");
    });
    call();
    EXPECT_EQ(stored("AttachmentType"), "I");
    EXPECT_EQ(stored("AttachmentCaption"), "(none)");
    // The clicked S is in the module value although the file kept I.
    EXPECT_EQ(program.globals().MOD_DEFAULTTYPE.str(), "S");
}

TEST_F(UpdateImageDefaultsTest, BeforeAnyFormLoadedTheValuesNoOptionIsChosenAndOkWritesBlanks)
{
    // This test leaves the module values blank, and a blank matches none of the seven options.
    program.script.on("UpdateImageDefaults", [](fw::WindowBase& window) {
        for (const char* equate : {"MOD:DEFAULTTYPE:I", "MOD:DEFAULTTYPE:P", "MOD:DEFAULTTYPE:D", "MOD:DEFAULTTYPE:S",
                                   "MOD:DEFAULTTYPE:A", "MOD:DEFAULTCAPTION:S", "MOD:DEFAULTCAPTION:F"})
            EXPECT_FALSE(option(window, equate)->isChecked()) << equate;
        // F10 does the work of the OK button: both keys are written, each with a blank value.
        window.pressKey(Qt::Key_F10);
    });
    call();
    EXPECT_EQ(stored("AttachmentType"), "");
    EXPECT_EQ(stored("AttachmentCaption"), "");
}

TEST_F(UpdateImageDefaultsTest, AUserWhoMayNotChangeAttachmentsIsRefusedAndTheWindowDoesNotOpen)
{
    ASSERT_TRUE(settings().set("Darnmoor Corlane", "AttachmentType", "I"));
    setEditAttachments(0);
    program.globals().MOD_DEFAULTTYPE = "P";
    program.messages().expect("User PAT is not allowed to set the defaults of attachments.", 1);

    EXPECT_FALSE(call());

    ASSERT_FALSE(program.messages().shown().empty());
    EXPECT_EQ(program.messages().shown().back().caption, "Insufficient Access");
    EXPECT_EQ(stored("AttachmentType"), "I");
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
