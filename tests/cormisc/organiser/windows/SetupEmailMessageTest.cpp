// The mail server settings window: the encryption method shown for each stored pair and the
// pair OK stores, switching to the default program and back restoring what was loaded, the
// password masked and stored protected, nothing stored without OK.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/EASYAUTOENTRY.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/droplists/DropListsCompany.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/organiser/windows/SetupEmailMessage.h"
#include "framework/WindowBase.h"

#include "support/TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// Checks the mail settings window by a round trip through one USERFILE row: store writes a known
// row, a scripted lambda changes the controls and leaves by OK or by closing, and stored reads
// back what the window left. The script must be registered before call, because call opens the
// window and the lambda runs inside it. The key file is shared between the window, which protects
// the password, and the test, which opens it again.
class SetupEmailMessageTest : public ::testing::Test {
protected:
    SetupEmailMessageTest() { program.globals().USERID = "ANN"; }
    void TearDown() override { EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over"; }

    // Writes ANN's row with fixed server values, so the tests vary just the two encryption flags
    // and, if needed, the server type. It updates the row if it exists, which lets a loop start
    // each pass from a known state.
    void store(std::uint8_t ssl, std::uint8_t tls, const char* type = "User")
    {
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        ASSERT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "ANN";
        const bool known = users.tryFetch(data::USERFILE::KeyUserID) == 0;
        users.rec().EmailServerType = type;
        users.rec().EmailServer = "mail.x.com";
        users.rec().EmailPort = 587;
        users.rec().EmailAuthUser = "ann@x.com";
        // Stored as plain text on purpose, unlike a value the window saves, so that a test can
        // tell whether OK has protected it.
        users.rec().EmailAuthPassword = "plain-old-pw";
        users.rec().EmailSSL = ssl;
        users.rec().EmailTLS = tls;
        ASSERT_EQ(known ? users.update() : users.insert(), 0);
    }

    // Reads ANN's row afresh and returns a copy, so a result kept by a test is not changed by
    // later use of the shared record. It does not open the table and relies on store having done
    // so.
    data::USERFILE::Record stored()
    {
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        users.rec().UserID = "ANN";
        EXPECT_EQ(users.fetch(data::USERFILE::KeyUserID), 0);
        return users.rec();
    }

    void call() { SetupEmailMessage(program.session(), program.environment, key); }

    static QComboBox* method(fw::WindowBase& window) { return window.control<QComboBox>("?LOC:ENCRYPTIONMETHOD"); }

    // folder must stand before key, because key is built from it.
    WindowTestProgram program{{&data::USERFILE::def(), &data::EASYAUTOENTRY::def()}};
    testsupport::TempFolder folder;
    std::filesystem::path key = folder / "MailPassword.key";
};

TEST_F(SetupEmailMessageTest, EachStoredPairShowsItsMethodAndOkStoresThePairOfTheMethodShown)
{
    struct Case {
        std::uint8_t ssl, tls;
        const char* shown;
        const char* chosen; // blank: as shown
        std::uint8_t storedSsl, storedTls;
    };
    // The first case has both flags set: SSL wins on display, and OK then stores 1 and 0, clearing
    // the TLS flag even though nothing was chosen. The last two cases choose another method and
    // must replace the old pair as a whole, as with 1 and 0 becoming 0 and 0 for None.
    const Case cases[] = {
        {1, 1, "Use SSL", "", 1, 0},
        {0, 1, "Use TLS", "", 0, 1},
        {0, 0, "None", "", 0, 0},
        {1, 0, "Use SSL", "None", 0, 0},
        {0, 0, "None", "Use TLS", 0, 1},
    };
    for (const Case& c : cases) {
        store(c.ssl, c.tls);
        program.script.on(SetupEmailMessageName, [&](fw::WindowBase& window) {
            EXPECT_EQ(method(window)->currentText().toStdString(), c.shown);
            // A blank choice leaves the control untouched, so these cases test OK without any
            // edit.
            if (*c.chosen != '\0')
                method(window)->setCurrentText(QString::fromUtf8(c.chosen));
            window.press("?OK");
        });
        call();
        const data::USERFILE::Record row = stored();
        EXPECT_EQ(row.EmailSSL, c.storedSsl) << c.shown << " " << c.chosen;
        EXPECT_EQ(row.EmailTLS, c.storedTls) << c.shown << " " << c.chosen;
    }
}

TEST_F(SetupEmailMessageTest, SwitchingToTheDefaultProgramAndBackRestoresTheLoadedSettings)
{
    store(0, 1);
    program.script.on(SetupEmailMessageName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control<QRadioButton>("MOD:EMAILSERVERTYPE:User")->isChecked());
        EXPECT_TRUE(window.control<QGroupBox>("?EMAILGROUP")->isVisible());
        auto* password = window.control<QLineEdit>("?EMAILAUTHPASSWORD");
        EXPECT_EQ(password->echoMode(), QLineEdit::Password) << "never shown in the clear";
        keepScreenshot(window.window(), "SetupEmailMessage");
        // Server and method are both changed before the switch, so that values restored afterwards
        // can be told from values merely left in the controls.
        window.control<QLineEdit>("?MOD:EMAILSERVER")->setText("other.host");
        method(window)->setCurrentText("Use SSL");
        // setChecked signals the toggle but no click, so the group must follow the state of the
        // button and not a mouse action.
        window.control<QRadioButton>("MOD:EMAILSERVERTYPE:None")->setChecked(true);
        EXPECT_FALSE(window.control<QGroupBox>("?EMAILGROUP")->isVisible());
        window.control<QRadioButton>("MOD:EMAILSERVERTYPE:User")->setChecked(true);
        // Back on User the window shows the loaded row again: mail.x.com instead of other.host,
        // and Use TLS from the stored pair 0 and 1 instead of Use SSL.
        EXPECT_EQ(window.control<QLineEdit>("?MOD:EMAILSERVER")->text().toStdString(), "mail.x.com");
        EXPECT_EQ(method(window)->currentText().toStdString(), "Use TLS");
        EXPECT_EQ(window.control<QLineEdit>("?MOD:EMAILPORT")->text().toStdString(), "587");
        window.press("?OK");
    });
    call();
    const data::USERFILE::Record row = stored();
    EXPECT_EQ(row.EmailServer.clip(), "mail.x.com");
    EXPECT_EQ(row.EmailTLS, 1);
    EXPECT_TRUE(isProtectedMailPassword(row.EmailAuthPassword.str())) << "the plain value is stored protected";
    // Opening with the same key must give back the old text, which shows that OK protected the
    // password without altering it.
    EXPECT_EQ(openMailPassword(row.EmailAuthPassword.str(), key), "plain-old-pw");
}

TEST_F(SetupEmailMessageTest, TheDefaultProgramIsStoredAsNoneWithTheServerKept)
{
    store(0, 1);
    program.script.on(SetupEmailMessageName, [&](fw::WindowBase& window) {
        window.control<QRadioButton>("MOD:EMAILSERVERTYPE:None")->setChecked(true);
        window.press("?OK");
    });
    call();
    // Choosing the default program changes the type but does not blank the server, so the settings
    // are still there if the user switches back later.
    EXPECT_EQ(stored().EmailServerType.clip(), "None");
    EXPECT_EQ(stored().EmailServer.clip(), "mail.x.com");
}

TEST_F(SetupEmailMessageTest, ClosingWithoutOkStoresNothing)
{
    store(0, 1);
    program.script.on(SetupEmailMessageName, [&](fw::WindowBase& window) {
        method(window)->setCurrentText("None");
        window.control<QLineEdit>("?MOD:EMAILSERVER")->setText("other.host");
        // Leaves without pressing OK while two edits are pending; neither may reach the row.
        window.requestClose();
    });
    call();
    EXPECT_EQ(stored().EmailServer.clip(), "mail.x.com");
    EXPECT_EQ(stored().EmailTLS, 1);
    // The password is still plain, so opening and closing the window does not convert it; that
    // happens with OK.
    EXPECT_EQ(stored().EmailAuthPassword.clip(), "plain-old-pw");
}

// The server and the authentication user offer what was typed in them before (section
// "SetupEmailMessage"), each its own values, and OK remembers the values it stores.
TEST_F(SetupEmailMessageTest, TheServerAndTheUserOfferTheirEarlierValuesAndOkRemembersThem)
{
    store(0, 1);
    program.globals().GLO_EASYAUTOENTRY = 1;
    addHistoryRow(program.session(), SetupEmailMessageName, "?MOD:EMAILSERVER", "smtp.office.example");
    addHistoryRow(program.session(), SetupEmailMessageName, "?EMAILAUTHUSER", "sam@office.example");
    // Sends one key event per character, as the offer responds to typing. The key code is the
    // capital letter, while the text keeps the character as given.
    const auto typeInto = [](QLineEdit* entry, const QString& text) {
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier, QString(character));
            QApplication::sendEvent(entry, &press);
        }
    };
    program.script.on(SetupEmailMessageName, [&](fw::WindowBase& window) {
        auto* server = window.control<QLineEdit>("?MOD:EMAILSERVER");
        auto* user = window.control<QLineEdit>("?EMAILAUTHUSER");
        server->clear();
        // The entry is selected before typing, as a user would do, so that the keys arrive in the
        // entry being worked on.
        window.select("?MOD:EMAILSERVER");
        typeInto(server, "sm");
        EXPECT_EQ(server->text().toStdString(), "smtp.office.example");
        server->setText("mail.y.com");
        user->clear();
        window.select("?EMAILAUTHUSER");
        typeInto(user, "s");
        EXPECT_EQ(user->text().toStdString(), "sam@office.example");
        window.press("?OK");
    });
    call();
    EXPECT_EQ(stored().EmailServer.clip(), "mail.y.com");
    // mail.y.com is new and gets a row, and the earlier server stays beside it. The accepted user
    // name was already remembered and is not stored twice.
    EXPECT_EQ(historyRows(program.session()),
              (std::vector<std::string>{"SetupEmailMessage|?EMAILAUTHUSER||sam@office.example",
                                        "SetupEmailMessage|?MOD:EMAILSERVER||mail.y.com",
                                        "SetupEmailMessage|?MOD:EMAILSERVER||smtp.office.example"}));
}

} // namespace
} // namespace corlane::cormisc::testing
