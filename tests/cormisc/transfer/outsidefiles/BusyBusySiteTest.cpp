// The BusyBusy FTP site in CNSetup.ini: the password never in clear, one stored in clear earlier
// read and enciphered at the next write, the anonymous password a setting; the settings of the
// SYSTEMS row written back with or without the upload box, characters 9 to 20 kept.

#include "cormisc/transfer/outsidefiles/BusyBusyExport.h"
#include "cormisc/transfer/outsidefiles/BusyBusySite.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/IniFile.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

TEST(BusyBusySiteTest, ThePasswordIsStoredEncipheredAndReadBack)
{
    // Both paths lie in a temporary folder, so the test meets neither a real CNSetup.ini nor an
    // existing key. The key file's folder "config" is not made here either.
    testsupport::TempFolder folder;
    const auto ini = folder.path() / "CNSetup.ini";
    const auto keyFile = folder.path() / "config" / "MailPassword.key";
    BusyBusyFtpSite site;
    site.server = "ftp.busybusy.test:2121";
    site.user = "darnmoor";
    // The password ends in a blank that does not survive the round trip: the read further down
    // expects "Pw-4711".
    site.password = "Pw-4711 ";

    ASSERT_TRUE(writeBusyBusySite(ini, site, keyFile));

    // The raw bytes are searched because the reader gives the password back in clear and so cannot
    // show how it is stored.
    const std::string text = testsupport::readBytes(ini);
    EXPECT_EQ(text.find("Pw-4711"), std::string::npos) << text;
    EXPECT_NE(text.find("BusyBusyFTPServer=ftp.busybusy.test:2121"), std::string::npos) << text;
    EXPECT_NE(text.find("BusyBusyFTPUsername=darnmoor"), std::string::npos) << text;
    const BusyBusyFtpSite read = readBusyBusySite(ini, keyFile);
    EXPECT_EQ(read.server, "ftp.busybusy.test:2121");
    EXPECT_EQ(read.user, "darnmoor");
    EXPECT_EQ(read.password, "Pw-4711");
    // With another key file the stored password cannot be deciphered, and the reader answers an
    // empty one instead of an error or garbled text.
    EXPECT_EQ(readBusyBusySite(ini, folder.path() / "other" / "MailPassword.key").password, "");
}

TEST(BusyBusySiteTest, APasswordStoredInClearIsReadAndEncipheredAtTheNextWrite)
{
    testsupport::TempFolder folder;
    const auto ini = folder.path() / "CNSetup.ini";
    const auto keyFile = folder.path() / "config" / "MailPassword.key";
    // The value is set through IniFile directly, past writeBusyBusySite, which is what leaves it
    // in clear in the file.
    ASSERT_TRUE(IniFile(ini).set("Darnmoor Corlane", "BusyBusyFTPpw", "plainpw"));

    const BusyBusyFtpSite site = readBusyBusySite(ini, keyFile);
    EXPECT_EQ(site.password, "plainpw");
    ASSERT_TRUE(writeBusyBusySite(ini, site, keyFile));

    EXPECT_EQ(testsupport::readBytes(ini).find("plainpw"), std::string::npos);
    // Losing the password would also satisfy the search above, so it must still be readable after
    // the rewrite.
    EXPECT_EQ(readBusyBusySite(ini, keyFile).password, "plainpw");
}

TEST(BusyBusySiteTest, TheAnonymousPasswordIsASetting)
{
    testsupport::TempFolder folder;
    const auto ini = folder.path() / "CNSetup.ini";
    const auto keyFile = folder.path() / "config" / "MailPassword.key";
    // The ini file does not exist yet, and the reader falls back to the default.
    EXPECT_EQ(readBusyBusySite(ini, keyFile).anonymousPassword, BusyBusyDefaultAnonymousPassword);
    ASSERT_TRUE(IniFile(ini).set("Darnmoor Corlane", "BusyBusyFTPAnonymousPassword", "office@darnmoor.test"));
    // The CA file is taken from the "Email" section, while the FTP keys stand under "Darnmoor
    // Corlane".
    ASSERT_TRUE(IniFile(ini).set("Email", "CAFile", "/etc/corlane/roots.pem"));
    const BusyBusyFtpSite site = readBusyBusySite(ini, keyFile);
    EXPECT_EQ(site.anonymousPassword, "office@darnmoor.test");
    EXPECT_EQ(site.caFile, "/etc/corlane/roots.pem");
}

TEST(BusyBusySiteTest, TheSettingsAreWrittenBackWithOrWithoutTheUploadBox)
{
    struct Case {
        bool withUpload;
        const char* written;
    };
    // By position, "1S826001Kept here" is daily export 1, type S, last export 82600, upload 1,
    // then the text from character 9 on. Without the upload box the eighth character stays 0,
    // although settings.upload is true in both cases.
    const Case cases[] = {
        {true, "1S826001Kept here"},
        {false, "1S826000Kept here"},
    };
    for (const Case& c : cases) {
        // A new company for each case starts both from the same stored row, so the first write
        // cannot colour the second.
        data::testing::TestCompany company;
        auto& systems = company.session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.tryOpen(), 0);
        systems.clear();
        systems.rec().BusyBusySettings = "0C825630Kept here";
        ASSERT_EQ(systems.tryInsert(), 0);
        BusyBusySettings settings = readBusyBusySettings(company.session());
        EXPECT_EQ(settings.lastExport, 82563);
        settings.dailyExport = true;
        settings.exportType = 'S';
        settings.lastExport = 82600;
        settings.upload = true;

        ASSERT_TRUE(storeBusyBusySettings(company.session(), settings, c.withUpload));

        // The record is cleared and fetched again, so the comparison sees what the table holds and
        // not the text put in the buffer before the insert.
        systems.clear();
        systems.setStored();
        ASSERT_EQ(systems.tryNext(), 0);
        EXPECT_EQ(systems.rec().BusyBusySettings.str(), c.written) << c.withUpload;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
