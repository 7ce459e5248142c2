// Override permission: the passwords' stored hashes, the users the window lists, how what was
// typed is judged, and the window "Authorization Required" itself.

#include "cormisc/posting/engine/PostingUsers.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/OverridePermission.h"
#include "cormisc/posting/engine/PasswordHash.h"
#include "cormisc/posting/windows/SeekOverridePermission.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <regex>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// ---- Stored passwords -------------------------------------------------------------------------

TEST(PasswordHashTest, KeepsASaltedHashThatFitsTheUsersPasswordField)
{
    // Without a third argument the iteration count is the 210000 that the pattern below demands;
    // the other tests pass TestPasswordIterations instead. The whole value takes 13 + 1 + 6 + 1 +
    // 32 + 1 + 64 = 118 characters.
    const std::string stored = hashPassword("Secret", PasswordCase::Insensitive);

    EXPECT_TRUE(std::regex_match(stored, std::regex("pbkdf2-sha256\\$210000\\$[0-9a-f]{32}\\$[0-9a-f]{64}")))
        << stored;
    // Two steps lead from the value to the field: the hash fits the declared width, and the
    // declared width fits the field. A hash cut short by the field could not match any more.
    EXPECT_LE(stored.size(), static_cast<std::size_t>(StoredPasswordWidth));
    EXPECT_LE(StoredPasswordWidth, data::USERFILE::Record{}.Password.width());
    EXPECT_EQ(stored.find("Secret"), std::string::npos);
    EXPECT_EQ(stored.find("SECRET"), std::string::npos);
}

TEST(PasswordHashTest, TheSamePasswordHashesDifferentlyEachTime)
{
    // Each call draws its own salt, so two stored values can't be compared with each other. A
    // typed password has to go through passwordMatches, which reads the salt from the stored
    // value.
    EXPECT_NE(hashPassword("Secret", PasswordCase::Insensitive, TestPasswordIterations),
              hashPassword("Secret", PasswordCase::Insensitive, TestPasswordIterations));
}

TEST(PasswordHashTest, ComparesWithOrWithoutRegardToCaseAsTheCallerSays)
{
    const std::string insensitive = hashPassword("Secret", PasswordCase::Insensitive, TestPasswordIterations);
    const std::string sensitive = hashPassword("Secret", PasswordCase::Sensitive, TestPasswordIterations);
    struct Case {
        // A reference is enough, because both hashes outlive the loop over the cases.
        const std::string& stored;
        PasswordCase letterCase;
        const char* typed;
        bool matches;
    };
    // Each hash is compared under the rule it was made with. Disregarding case is the only
    // leniency: a trailing blank, a missing last letter and an empty entry all fail.
    for (const Case& c : {Case{insensitive, PasswordCase::Insensitive, "Secret", true},
                          Case{insensitive, PasswordCase::Insensitive, "sEcReT", true},
                          Case{insensitive, PasswordCase::Insensitive, "Secret ", false},
                          Case{insensitive, PasswordCase::Insensitive, "Secre", false},
                          Case{insensitive, PasswordCase::Insensitive, "", false},
                          Case{sensitive, PasswordCase::Sensitive, "Secret", true},
                          Case{sensitive, PasswordCase::Sensitive, "SECRET", false}})
        EXPECT_EQ(passwordMatches(c.stored, c.typed, c.letterCase), c.matches) << c.typed;
}

TEST(PasswordHashTest, AStoredValueOfAnyOtherFormMatchesNothing)
{
    // The damaged values are cut from a hash that would match, so that each is refused for its one
    // defect and not for a wrong password.
    const std::string good = hashPassword("Secret", PasswordCase::Insensitive, TestPasswordIterations);
    std::string badHex = good;
    // 'g' is the first letter that is not a hexadecimal digit; length and layout stay right.
    badHex.back() = 'g';
    // In turn: nothing stored, the password itself as plain text in two spellings, another scheme
    // name before an intact rest, a hash one byte (two digits) short, a bad digit, and a
    // well-formed value with 0 iterations. The plain texts matter most: a fallback to direct
    // comparison would accept them.
    for (const std::string& stored : {std::string(), std::string("SECRET"), std::string("Secret"),
                                      "sha1" + good.substr(good.find('$')), good.substr(0, good.size() - 2),
                                      badHex, std::string("pbkdf2-sha256$0$00$00")})
        EXPECT_FALSE(passwordMatches(stored, "Secret", PasswordCase::Insensitive)) << stored;
}

TEST(PasswordHashTest, AForgottenPasswordLeavesNoText)
{
    std::string typed = "Secret";
    wipePassword(typed);
    EXPECT_TRUE(typed.empty());

    OverrideCredentials credentials;
    credentials.OVERRIDE_UN = "SUP";
    credentials.OVERRIDE_PW = "Secret";
    // Only the password goes. The user ID must survive, since the window offers it again at the
    // next attempt.
    credentials.forgetPassword();
    EXPECT_TRUE(credentials.OVERRIDE_PW.empty());
    EXPECT_EQ(credentials.OVERRIDE_UN, "SUP");
}

// ---- Users and their consent ------------------------------------------------------------------

class OverridePermissionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program.globals().USERID = "CLK";
        // The number before the password decides the right: the tests expect the users with 2 to
        // be authorized, and neither CLK with 1 nor NON with 0. The rows go in sorted neither by
        // ID nor by name, so a list in the right order can't come from the order of insertion.
        for (const TestUser& user : {TestUser{"CLK", "Carl", "", "Klein", "Klein, Carl", 1, "pear"},
                                     TestUser{"SUP", "Sue", "P", "Pratt", "Pratt, Sue", 2, "Secret"},
                                     TestUser{"AAA", "Al", "", "Zimmer", "Zimmer, Al", 2, "zed"},
                                     TestUser{"BOB", "Bob", "Q", "Adams", "Adams, Bob", 2, "bob"},
                                     TestUser{"NON", "Nora", "", "None", "None, Nora", 0, "none"}})
            addUser(session(), user);
    }

    data::Session& session() { return program.session(); }

    WindowTestProgram program{{&data::USERFILE::def()}};
};

TEST_F(OverridePermissionTest, ListsTheUsersWithTheRightSortedByFullNameWithTheirMiddleInitial)
{
    std::vector<std::string> names;
    for (const AuthorizedUser& user : authorizedUsers(session()))
        names.push_back(user.displayName);

    // The order is that of the stored full names: Adams, Pratt, Zimmer. Sorting by user ID would
    // put AAA, Al Zimmer, first, and so would sorting by the displayed names. An empty middle
    // initial leaves neither a point nor a second blank.
    EXPECT_EQ(names, (std::vector<std::string>{"Bob Q. Adams", "Sue P. Pratt", "Al Zimmer"}));
}

TEST_F(OverridePermissionTest, ExplainsWhoIsNotAuthorized)
{
    // The name is that of the signed-on user: USERID is CLK, whose record gives Carl Klein.
    EXPECT_EQ(overrideExplanation(session()),
              "User Carl Klein is not authorized to finish postings with errors. A user with sufficent "
              "authorization must supply their User ID and Password in order to finish this posting. The "
              "following is a list of people with sufficient accesss to finish this posting:");
}

TEST_F(OverridePermissionTest, GrantsOnlyAUserWithTheRightAndHisOwnPassword)
{
    struct Case {
        const char* userId;
        const char* password;
        bool granted;
    };
    // The ID, like the password, is taken without regard to case. "zed" is the password of AAA,
    // who has the right, but it does not serve for SUP. CLK and NON give their own correct
    // passwords and fail for want of the right, and XYZ is no user at all.
    for (const Case& c : {Case{"SUP", "Secret", true}, Case{"sup", "SECRET", true}, Case{"SUP", "wrong", false},
                          Case{"SUP", "", false}, Case{"SUP", "zed", false}, Case{"CLK", "pear", false},
                          Case{"NON", "none", false}, Case{"XYZ", "Secret", false}}) {
        OverrideCredentials credentials;
        credentials.OVERRIDE_UN = c.userId;
        credentials.OVERRIDE_PW = c.password;
        EXPECT_EQ(overrideGranted(session(), credentials), c.granted) << c.userId << " " << c.password;
    }
}

// ---- The window ---------------------------------------------------------------------------------

class AuthorizationWindowTest : public OverridePermissionTest {
protected:
    void type(fw::WindowBase& window, const char* equate, const char* text)
    {
        auto* entry = window.control<QLineEdit>(equate);
        // A missing control ends this helper only, not the script that called it; the equate in
        // the message tells which one it was.
        ASSERT_NE(entry, nullptr) << equate;
        entry->setText(QString::fromUtf8(text));
    }

    // The window lives and closes within this call, so a test sets its script before it and checks
    // the results after it.
    void open() { SeekOverridePermission(session(), program.environment, credentials, state); }

    OverrideCredentials credentials;
    // Passed to the window, which writes to it only when it is closed without OK.
    std::uint8_t state = 0;
};

TEST_F(AuthorizationWindowTest, OkHandsBackWhatWasTypedAndLeavesTheStateAlone)
{
    program.script.on("SeekOverridePermission", [this](fw::WindowBase& window) {
        auto* list = window.control<QListWidget>("?LIST1");
        ASSERT_NE(list, nullptr);
        // SUP, AAA and BOB; the signed-on clerk and NON are missing. The first row is selected
        // from the start.
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(window.control<QLineEdit>("?OVERRIDE_PW")->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(window.control<QLabel>("?MESSAGETEXT")->text().startsWith("User Carl Klein is not authorized"));
        type(window, "?OVERRIDE_UN", "SUP");
        type(window, "?OVERRIDE_PW", "Secret");
        keepScreenshot(window.window(), "SeekOverridePermission");
        window.press("?OK");
    });
    // Differs from the 0 the fixture starts with, so a window that cleared the state on OK would
    // be noticed.
    state = 1;

    open();

    EXPECT_EQ(credentials.OVERRIDE_UN, "SUP");
    EXPECT_EQ(credentials.OVERRIDE_PW, "Secret");
    EXPECT_EQ(state, 1);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

struct CloseCase {
    const char* name;
    const char* how; // a button, or "" for the close box
    std::uint8_t state;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of CloseCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class AuthorizationWindowCloseTest : public AuthorizationWindowTest,
                                     public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AuthorizationWindowCloseTest, ClosingWithoutOkTellsHowAndHandsBackNoPassword)
{
    const CloseCase& c = GetParam();
    // The window opens during a posting run, which takes close requests for its own.
    const fw::RunRegistry::Registration posting = program.runs.enter([] {});
    // The registration above is a named object so that the run stays entered until the test ends;
    // a temporary would leave the registry before the window opens.
    program.script.on("SeekOverridePermission", [this, &c](fw::WindowBase& window) {
        // Both entries are filled before closing, so the empty password checked below is the
        // window's doing and not just an entry left blank.
        type(window, "?OVERRIDE_UN", "SUP");
        type(window, "?OVERRIDE_PW", "Secret");
        if (*c.how != '\0')
            window.press(c.how);
        else
            window.requestClose();
    });

    open();

    EXPECT_EQ(state, c.state);
    EXPECT_TRUE(credentials.OVERRIDE_PW.empty());
}

// The close box counts as Cancel; only the Abort button reports Aborted. The names become part of
// the test names, where GoogleTest takes only letters, digits and underscores, and they must
// differ from each other.
INSTANTIATE_TEST_SUITE_P(Closes, AuthorizationWindowCloseTest,
                         ::testing::Values(CloseCase{"Cancel", "?CANCEL", OverrideWindow::Cancelled},
                                           CloseCase{"Abort", "?ABORT", OverrideWindow::Aborted},
                                           CloseCase{"CloseBox", "", OverrideWindow::Cancelled}),
                         [](const ::testing::TestParamInfo<CloseCase>& param) { return param.param.name; });

TEST_F(AuthorizationWindowTest, TheNextAttemptOpensWithTheUserIdButNeverThePassword)
{
    credentials.OVERRIDE_UN = "SUP";
    // A password still in the credentials, as after a refused attempt, must not reach the entry,
    // not even masked.
    credentials.OVERRIDE_PW = "left over";
    program.script.on("SeekOverridePermission", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLineEdit>("?OVERRIDE_UN")->text(), "SUP");
        EXPECT_TRUE(window.control<QLineEdit>("?OVERRIDE_PW")->text().isEmpty());
        window.press("?CANCEL");
    });

    open();

    EXPECT_EQ(state, OverrideWindow::Cancelled);
}

} // namespace
} // namespace corlane::cormisc::testing
