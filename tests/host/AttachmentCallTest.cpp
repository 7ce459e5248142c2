// The attachments store called by name from the command line, as the README shows it
// (`corlane --data DIR --user DEM call STOREIMAGEFILE --row IMAGES:2`): the user's right is
// tested by the procedures themselves, not only by the form, a store or a retrieval that fails
// ends the program with a status other than 0, and a damaged archive or a path too long for its
// field is said so instead of handing out another file.

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/USERFILE.h"
#include "framework/kits/ZipArchive.h"
#include "host/CommandLine.h"
#include "runtime/IniFile.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;

// The demonstration's attachment row 2: vendor 1's delivery ticket, kept in Doc000000.tps.
constexpr const char* TicketRow = "IMAGES:2";
// The same name serves twice: to read the document out of the archive, and as the last part of the
// working copy's path in the test of long paths.
constexpr const char* TicketMember = "00000002.txt";

// Each test starts from a fresh company in which the archived ticket and its source file differ.
// Comparing member() with stored afterwards therefore tells whether a call replaced or removed the
// document.
class AttachmentCallTest : public ::testing::Test {
protected:
    AttachmentCallTest()
    {
        // A clerk of the company who may look at attachments but not change them.
        data::Table<data::USERFILE>& users = test.program.session().access<data::USERFILE>();
        EXPECT_EQ(users.tryOpen(), 0);
        users.clear();
        users.rec().UserID = "CLK";
        users.rec().FirstName = "Carl";
        users.rec().LastName = "Klein";
        users.rec().EditAttachments = 0;
        EXPECT_EQ(users.tryInsert(), 0);
        // Taken before a test makes any call, as the content that refused and failed calls must
        // leave in place.
        stored = member();
        // The source file changed since it was stored: a store that went through would show.
        testsupport::writeBytes(ticketSource(), "changed on the disk since");
    }

    // The user is an argument because the tests act both as CLK, who lacks the right, and as DEM.
    // It has to stand before the word call, with the procedure and its options after it.
    std::pair<int, std::string> call(const char* user, const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(test.dataFolder().string()), "--user",
                                               user, "call"} +
                                   arguments);
    }

    fs::path archive() const { return test.dataFolder() / "Doc000000.tps"; }
    fs::path ticketSource() const { return test.dataFolder() / "Scans" / "Delivery ticket 48812.txt"; }

    // The ticket's member as the archive holds it now; blank when it holds none.
    std::string member() const
    {
        // The archive is read as a zip file despite its extension. An archive that cannot be
        // opened and one without the member both give a blank, so the result alone does not tell
        // them apart.
        kits::ZipArchive zip;
        std::string bytes;
        if (zip.open(archive(), kits::ZipOpenMode::Read) != 0 || zip.extractToBytes(TicketMember, bytes) != 0)
            return {};
        return bytes;
    }

    HostTestProgram test;
    std::string stored;
};

// One refused procedure: name becomes the test's suffix, the first of arguments is the procedure
// called, and message is the text expected under the Insufficient Access title.
struct RefusedCall {
    const char* name;
    QStringList arguments;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCall. Without it a failure would print the bytes of the struct.
void PrintTo(const RefusedCall& c, std::ostream* out) { *out << c.name; }

class RefusedAttachmentCallTest : public AttachmentCallTest, public ::testing::WithParamInterface<RefusedCall> {};

TEST_P(RefusedAttachmentCallTest, AUserWithoutTheRightIsRefusedAndTheCallFails)
{
    // Without this check a missing member would read as blank both before and after the call, and
    // the comparison below would pass without proving anything.
    ASSERT_FALSE(stored.empty());

    const auto [status, output] = call("CLK", GetParam().arguments);

    EXPECT_EQ(status, ExitNotFinished) << output;
    // The line break at the end of the expected text makes the match cover the whole message line,
    // so a longer message would not pass.
    EXPECT_NE(output.find(std::string("Message: Insufficient Access\n  ") + GetParam().message + "\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("corlane: " + GetParam().arguments.front().toStdString() + " failed: "), std::string::npos)
        << output;
    EXPECT_EQ(member(), stored) << "the archive keeps the document";
    // The last argument is what get returns when the key is absent, so reading it back means no
    // AttachmentType was written. This matters for the Defaults case; the other two cases pass
    // through the same check.
    EXPECT_EQ(IniFile(test.dataFolder() / "CNSetup.ini").get("Darnmoor Corlane", "AttachmentType", "(none)"),
              "(none)");
}

// The lambda turns the names into suffixes such as
// Procedures/RefusedAttachmentCallTest.AUserWithoutTheRightIsRefusedAndTheCallFails/Store.
// GoogleTest needs them unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Procedures, RefusedAttachmentCallTest,
    ::testing::Values(RefusedCall{"Store", {"STOREIMAGEFILE", "--row", TicketRow, "--answer", "1"},
                                  "User CLK is not allowed to store attachments."},
                      RefusedCall{"Remove", {"REMOVEIMAGEFILE", "--row", TicketRow, "--answer", "1"},
                                  "User CLK is not allowed to remove attachments."},
                      RefusedCall{"Defaults", {"UPDATEIMAGEDEFAULTS", "--answer", "1"},
                                  "User CLK is not allowed to set the defaults of attachments."}),
    [](const ::testing::TestParamInfo<RefusedCall>& param) { return std::string(param.param.name); });

TEST_F(AttachmentCallTest, ACallCannotBorrowAnotherUsersRightBySettingUserid)
{
    // The command line itself is turned down, hence ExitWrongCommand instead of ExitNotFinished,
    // and no answer to a message is supplied.
    const auto [status, output] = call("CLK", {"STOREIMAGEFILE", "--set", "USERID=DEM", "--row", TicketRow});

    EXPECT_EQ(status, ExitWrongCommand) << output;
    EXPECT_NE(output.find("corlane: there is no global named USERID that can be set"), std::string::npos) << output;
    EXPECT_EQ(member(), stored);
}

TEST_F(AttachmentCallTest, AStoreThatFailsEndsTheCallWithAFailure)
{
    // These bytes are no zip archive, while the source file is still there to be read, so the
    // store can fail only on the archive's side. The old member is lost with them and is not
    // compared afterwards.
    testsupport::writeBytes(archive(), "an archive damaged on the disk");

    const auto [status, output] = call("DEM", {"STOREIMAGEFILE", "--row", TicketRow, "--answer", "1"});

    EXPECT_EQ(status, ExitNotFinished) << output;
    // The expected text stops before the error's number, which this test leaves open.
    EXPECT_NE(output.find(ticketSource().string() + " was not successfully stored in Images file -  ERRORCODE: "),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("corlane: STOREIMAGEFILE failed: the document was not stored"), std::string::npos) << output;
    EXPECT_EQ(output.find("ran to its end"), std::string::npos) << output;
}

TEST_F(AttachmentCallTest, AStoreOfARowWhoseSourceFileIsGoneSaysSoAndEndsWithAFailure)
{
    // The reverse of the damaged archive: the archive is whole and the source is missing, so the
    // error is pinned down to its number and the old document must survive.
    fs::remove(ticketSource());

    const auto [status, output] = call("DEM", {"STOREIMAGEFILE", "--row", TicketRow, "--answer", "1"});

    EXPECT_EQ(status, ExitNotFinished) << output;
    EXPECT_NE(output.find(ticketSource().string() + " was not successfully stored in Images file -  ERRORCODE: 2 "
                                                    "the file does not exist"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("corlane: STOREIMAGEFILE failed: the document was not stored"), std::string::npos) << output;
    EXPECT_EQ(member(), stored) << "the archive keeps the document";
}

TEST_F(AttachmentCallTest, ExtractingFromADamagedArchiveSaysSoInsteadOfGivingTheFileOnTheDisk)
{
    // The source file remains on the disk with its changed text, so a retrieval that fell back on
    // it would have a file to hand out.
    testsupport::writeBytes(archive(), "an archive damaged on the disk");

    // The folder for working copies exists before the call, which leaves the archive as the reason
    // for the failure.
    const fs::path appData = test.folder.path() / "appdata";
    fs::create_directories(appData);

    const auto [status, output] =
        call("DEM", {"EXTRACTIMAGEFILE", "--row", TicketRow, "--set",
                     QString::fromStdString("APPDATAFOLDER=" + appData.string()), "--answer", "1", "--print",
                     "PDFFILENAME"});

    EXPECT_EQ(status, ExitNotFinished) << output;
    EXPECT_NE(output.find("The attachments archive " + archive().string() + " is damaged or cannot be read ("),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("the stored document of attachment 2 cannot be retrieved."), std::string::npos) << output;
    // The closing quote is left out of the searched text, so any printed value that begins with
    // the source file's path fails the test.
    EXPECT_EQ(output.find("PDFFILENAME = \"" + ticketSource().string()), std::string::npos) << output;
}

TEST_F(AttachmentCallTest, AWorkingCopyPathLongerThanItsFieldIsRefusedNotCut)
{
    // 240 characters of folder: the working copy's path runs past PDFFILENAME's 250.
    fs::path deep = test.folder.path() / "appdata";
    // Each pass adds a separator and 30 letters, 31 characters, so the loop ends between 240 and
    // 270 and the cut below brings the path to exactly 240. Short folder names are used because
    // file systems limit the length of a single name.
    while (deep.string().size() < 240)
        deep /= std::string(30, 'a');
    deep = deep.string().substr(0, 240);
    // The folder can be created and is within the limit itself. Only the parts added to it go
    // past: 240 + 9 for /Darnmoor + 13 for /00000002.txt makes 262, against 250.
    fs::create_directories(deep);

    const auto [status, output] = call("DEM", {"EXTRACTIMAGEFILE", "--row", TicketRow, "--set",
                                               QString::fromStdString("APPDATAFOLDER=" + deep.string()), "--answer",
                                               "1", "--print", "PDFFILENAME"});

    EXPECT_EQ(status, ExitNotFinished) << output;
    // The message must show the path in full, all the way to the member's name, which a path cut
    // to the field's length would not.
    EXPECT_NE(output.find("Message: Path Too Long\n  The path " + (deep / "Darnmoor" / TicketMember).string() +
                          "\n  is longer than the 250 characters a file name may have here."),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("corlane: EXTRACTIMAGEFILE failed: the document was not retrieved"), std::string::npos)
        << output;
}

} // namespace
} // namespace corlane::host
