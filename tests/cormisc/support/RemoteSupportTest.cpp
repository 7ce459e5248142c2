// Remote support's rules: a meeting ID of nine characters, the join address with the ID
// percent-encoded, the client's arguments, and the settings read from CNSetup.ini.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/Globals.h"
#include "cormisc/support/RemoteSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Checks the support helpers as plain functions of their inputs, then reads the settings twice
// from one test company. The first read finds no setup file from the test and must give the
// built-in values; the second comes after INIPATH points to a folder where the test wrote one.
// That second result has to mix the file's values with defaults for the keys it leaves out.
TEST(RemoteSupportTest, OnlyNineCharactersMakeAMeetingId)
{
    struct Case {
        const char* typed;
        bool valid;
    };
    // Trailing blanks do not count: "462913730  " is eleven characters typed but nine counted.
    // Eight and ten characters both fail, so the length is exact, while letters and a hyphen are
    // accepted.
    for (const Case& c : {Case{"462913730", true}, Case{"ABC-12XYZ", true}, Case{"462913730  ", true},
                          Case{"46291373", false}, Case{"4629137301", false}, Case{"", false}})
        EXPECT_EQ(validMeetingId(c.typed), c.valid) << c.typed;
}

TEST(RemoteSupportTest, TheJoinAddressCarriesTheMeetingIdEncoded)
{
    EXPECT_EQ(meetingJoinAddress("https://global.gotomeeting.com", "462913730"),
              "https://global.gotomeeting.com/join/462913730");
    // The nine characters include a percent sign, which must itself be encoded: "%1" becomes
    // "%251", not a stray escape.
    EXPECT_EQ(meetingJoinAddress("https://meet.example", "AB C/?&%1"), "https://meet.example/join/AB%20C%2F%3F%26%251");
    // The site alone is longer than the limit, so the result has to be cut; only its length is
    // fixed here.
    EXPECT_LE(meetingJoinAddress(std::string(300, 'x'), "462913730").size(), 255u);
}

TEST(RemoteSupportTest, TheSettingsOfCNSetupStandInForTheDefaults)
{
    RecalculationCompany company;
    const RemoteSupportSettings defaults = readRemoteSupportSettings(company.session(), "/opt");
    EXPECT_EQ(defaults.meetingId, "462913730");
    EXPECT_EQ(defaults.clientProgram, std::filesystem::path("/opt/CrossLoop/CrossLoopConnect.exe"));
    EXPECT_EQ(crossLoopArguments(defaults),
              (std::vector<std::string>{"-ap=crossloop", "-port=5910", "-udp=udp.crossloop.com",
                                        "-webserver=www.crossloop.com", "-webservice=ws.crossloop.com",
                                        "-startup=server"}));
    EXPECT_EQ(crossLoopInstallAddress(defaults), "https://download.crossloop.com/crossloopsetup.exe");
    EXPECT_EQ(crossLoopHelpAddress(defaults), "https://www.crossloop.com/pdf/CrossLoopGettingStartedGuide03202008.pdf");

    const std::filesystem::path folder = company.company.folders().data;
    company.session().globals().INIPATH = folder.string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the next read opens it.
    std::ofstream(folder / "CNSetup.ini") << "[RemoteSupport]\nMeetingID=111222333\nCrossLoopUdpHost=udp.example\n"
                                             "MeetingSite=https://meet.example\n";
    const RemoteSupportSettings set = readRemoteSupportSettings(company.session(), "/opt");
    EXPECT_EQ(set.meetingId, "111222333");
    EXPECT_EQ(set.meetingSite, "https://meet.example");
    EXPECT_EQ(crossLoopArguments(set)[2], "-udp=udp.example");
    EXPECT_EQ(set.webServerHost, "www.crossloop.com");
}

} // namespace
} // namespace corlane::cormisc::testing
