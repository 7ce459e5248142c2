// The mail password: stored only protected under the user's own key, opened again with it and
// with no other; a plain value of an earlier program is read, then stored protected.

#include "cormisc/organiser/MailPassword.h"
#include "cormisc/organiser/UserMailSettings.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/USERFILE.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace corlane::cormisc {
namespace {

namespace fs = std::filesystem;

// Follows one password through protection and opening, then varies the key, the stored value and
// the password's length.
TEST(MailPassword, ProtectedUnderTheUsersKeyAndOpenedOnlyWithIt)
{
    testsupport::TempFolder folder;
    const fs::path key = folder / "config/corlane/MailPassword.key";
    const std::optional<std::string> stored = protectMailPassword("s3cret pass", key);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(isProtectedMailPassword(*stored));
    EXPECT_EQ(stored->find("s3cret"), std::string::npos);
    EXPECT_LE(stored->size(), 160u);
    EXPECT_EQ(openMailPassword(*stored, key), "s3cret pass");
    // Protecting the same password twice gives different values, so stored values cannot be
    // compared to find out whether a password has changed. They have to be opened first.
    EXPECT_NE(protectMailPassword("s3cret pass", key), stored) << "a new nonce each time";

    struct stat info {};
    ASSERT_EQ(::stat(key.c_str(), &info), 0);
    // The key file may be read and written by its owner alone, and its folder, which
    // protectMailPassword creates along with it, is closed to others as well.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(key.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    EXPECT_EQ(openMailPassword(*stored, folder / "other.key"), std::nullopt) << "another user's key";
    std::string damaged = *stored;
    // Changes one character whatever it was: an A becomes B and anything else becomes A. Without
    // the choice, a value that already had an A there would stay intact and the test would fail at
    // random.
    damaged[10] = damaged[10] == 'A' ? 'B' : 'A';
    // A damaged value opens to nothing and not to garbled text, so a caller can tell failure from
    // a password.
    EXPECT_EQ(openMailPassword(damaged, key), std::nullopt);
    // Sixty characters is the widest password tried, and its protected form must still fit within
    // 160.
    const std::string widest(60, 'p');
    EXPECT_LE(protectMailPassword(widest, key)->size(), 160u) << "the field holds the widest password";
    EXPECT_EQ(protectMailPassword("", key), std::string());
}

// A value without the protected form is returned without its trailing blanks, and the key file
// named here does not even exist, so no key is needed for it.
TEST(MailPassword, APlainValueIsReadAsItStands)
{
    testsupport::TempFolder folder;
    EXPECT_EQ(openMailPassword("legacy-pw   ", folder / "none.key"), "legacy-pw");
    EXPECT_FALSE(isProtectedMailPassword("legacy-pw"));
}

// Fixture with one user whose password is still in clear, the state that the first write has to
// convert. The key path is built from the folder, so folder has to be declared before key.
class UserMailSettingsTest : public ::testing::Test {
protected:
    UserMailSettingsTest()
    {
        company.globals.USERID = "ANN";
        data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
        EXPECT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "ANN";
        users.rec().FirstName = "Ann";
        users.rec().LastName = "Lee";
        users.rec().EmailServerType = "User";
        users.rec().EmailServer = "mail.x.com";
        users.rec().EmailAuthUser = "ann@x.com";
        users.rec().EmailAuthPassword = "legacy-clear-pw"; // as an earlier program stored it
        users.rec().EmailTLS = 1;
        EXPECT_EQ(users.insert(), 0);
    }

    data::testing::TestCompany company{{&data::USERFILE::def()}};
    testsupport::TempFolder folder;
    fs::path key = folder / "MailPassword.key";
};

TEST_F(UserMailSettingsTest, APlainLegacyValueIsReadThenStoredProtectedAndTheDatabaseHoldsNoClearText)
{
    // Reading yields the clear password. The conversion happens in the write that follows, not
    // here.
    UserMailSettings settings = readUserMailSettings(company.session(), key);
    ASSERT_TRUE(settings.found);
    EXPECT_EQ(settings.password, "legacy-clear-pw");
    EXPECT_EQ(settings.server, "mail.x.com");
    EXPECT_EQ(settings.tls, 1);

    ASSERT_EQ(writeUserMailSettings(company.session(), settings, key), 0);
    // The buffer's key is set again and the row fetched, so the check looks at what was stored and
    // not at what the write left in the buffer.
    company.session().access<data::USERFILE>().rec().UserID = "ANN";
    ASSERT_EQ(company.session().access<data::USERFILE>().fetch(data::USERFILE::KeyUserID), 0);
    EXPECT_TRUE(isProtectedMailPassword(company.session().rec<data::USERFILE>().EmailAuthPassword.str()));
    EXPECT_EQ(readUserMailSettings(company.session(), key).password, "legacy-clear-pw");

    // Whatever the store has written, in its files on disk, holds the password nowhere in clear.
    company.close();
    // The bytes of all regular files are joined, so one search covers them whatever their names.
    // The fixture inserted the password in clear, so this also covers anything that first version
    // of the row left behind.
    std::string everything;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(company.folders().data))
        if (entry.is_regular_file())
            everything += testsupport::readBytes(entry.path());
    // Guards the next check: if the search missed the row altogether, the password would be absent
    // for the wrong reason.
    EXPECT_NE(everything.find("mail.x.com"), std::string::npos) << "the row was written";
    EXPECT_EQ(everything.find("legacy-clear-pw"), std::string::npos);
}

TEST_F(UserMailSettingsTest, AUserWithoutARowHasNoSettings)
{
    company.globals.USERID = "ZED";
    const UserMailSettings settings = readUserMailSettings(company.session(), key);
    EXPECT_FALSE(settings.found);
    EXPECT_EQ(settings.server, "");
    EXPECT_EQ(settings.password, "");
    // Writing does not create a missing row: it returns an error code, so the caller has to look
    // at the result.
    EXPECT_NE(writeUserMailSettings(company.session(), settings, key), 0);
}

TEST(UserMailSettings, TheEncryptionPairs)
{
    EXPECT_EQ(encryptionMethodOf(1, 1), "Use SSL");
    // When both flags are set SSL wins, and turning the text back into a pair gives 1 and 0. The
    // pair 1, 1 is therefore read but not produced.
    EXPECT_EQ(encryptionMethodOf(1, 0), "Use SSL");
    EXPECT_EQ(encryptionMethodOf(0, 1), "Use TLS");
    EXPECT_EQ(encryptionMethodOf(0, 0), "None");
    struct Case {
        const char* method;
        std::uint8_t ssl, tls;
    };
    for (const Case& c : {Case{"None", 0, 0}, Case{"Use SSL", 1, 0}, Case{"Use TLS", 0, 1}}) {
        // Both start at 9, a value no pair contains, so a flag that encryptionPairOf failed to set
        // would show.
        std::uint8_t ssl = 9, tls = 9;
        encryptionPairOf(c.method, ssl, tls);
        EXPECT_EQ(ssl, c.ssl) << c.method;
        EXPECT_EQ(tls, c.tls) << c.method;
    }
    EXPECT_TRUE(usesOutsideMailProgram("None"));
    EXPECT_FALSE(usesOutsideMailProgram("User"));
    EXPECT_FALSE(usesOutsideMailProgram(""));
}

} // namespace
} // namespace corlane::cormisc
