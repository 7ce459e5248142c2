// SENDVIAEMAILCLIENT: the ten lines of the hand-off file byte for byte, the file put in place
// whole in the user's work folder, the program named by the setting started with the file as
// its one argument (a stand-in starter: no program is ever started here), and each failure told.

#include "cormisc/organiser/EmailClientHandOff.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/IniFile.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace corlane::cormisc {
namespace {

namespace fs = std::filesystem;

class EmailClientHandOffTest : public ::testing::Test {
protected:
    // INIPATH names the same control folder in which setProgram writes CNSetup.ini, so the two
    // must stay in step for the setting to be found. The company name and the e-mail text hold "&"
    // and angle brackets on purpose, to show how the file treats them.
    EmailClientHandOffTest()
    {
        data::Globals& globals = company.globals;
        globals.USERID = "ANN";
        globals.COMPANYNAME = "Prairie <Ready> & Mix";
        globals.INIPATH = company.folders().control.string();
        globals.APPDATAFOLDER = (folder / "appdata").string();
        data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
        EXPECT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "ANN";
        users.rec().EmailText = "Regards & thanks, <Ann>   ";
        users.rec().EmailServerType = "None";
        EXPECT_EQ(users.insert(), 0);
        setProgram("/opt/mail/EmailClient");
    }

    void setProgram(const std::string& program)
    {
        IniFile settings(company.folders().control / "CNSetup.ini");
        ASSERT_TRUE(settings.set("Email", "EmailClientProgram", program));
    }

    bool handOff(const char* address, const char* name)
    {
        return SENDVIAEMAILCLIENT(company.session(), address, name,
                                  [this](const fs::path& program, const std::vector<std::string>& arguments) {
                                      started.push_back(program.string());
                                      started.insert(started.end(), arguments.begin(), arguments.end());
                                      return startable;
                                  });
    }

    // The fixture names this path but creates neither of the two folders below the temporary one.
    fs::path handOffFile() const { return folder / "appdata/Darnmoor/EmailClient.txt"; }

    // Declared before company, so it is built first and removed last; the constructor body can
    // then use both.
    testsupport::TempFolder folder;
    data::testing::TestCompany company{{&data::USERFILE::def()}};
    std::vector<std::string> started;
    bool startable = true;
};

TEST_F(EmailClientHandOffTest, TheFileHoldsTheTenLinesAndTheProgramGetsItAsItsOneArgument)
{
    ASSERT_TRUE(handOff("ann@x.com   ", "Ann Lee   "));
    // The values stand in the file as they are, with "&" and "<" not escaped. The whole name goes
    // into First and Last stays empty. The blanks that trail the address, the name and the user's
    // e-mail text are gone. Each line ends in CR LF, the last one too.
    EXPECT_EQ(testsupport::readBytes(handOffFile()),
              "<Main>\r\n"
              "  <Company>Prairie <Ready> & Mix</Company>\r\n"
              "  <Subject></Subject>\r\n"
              "  <Recipient>\r\n"
              "    <First>Ann Lee</First>\r\n"
              "    <Last></Last>\r\n"
              "    <Email>Ann Lee (ann@x.com)</Email>\r\n"
              "    <Body>Regards & thanks, <Ann></Body>\r\n"
              "  </Recipient>\r\n"
              "</Main>\r\n");
    // Comparing the whole list shows one start with one argument: a second start or a further
    // argument would make it longer than two entries.
    EXPECT_EQ(started, (std::vector<std::string>{"/opt/mail/EmailClient", handOffFile().string()}));
    EXPECT_EQ(testsupport::entriesOf(handOffFile().parent_path()), std::vector<std::string>{"EmailClient.txt"})
        << "no work file is left behind";
    EXPECT_FALSE(fs::exists(company.folders().data / "import.txt")) << "no shared work file";
    struct stat info {};
    ASSERT_EQ(::stat(handOffFile().c_str(), &info), 0);
    // The mask 0077 picks the permission bits of group and others. Mode 0600 gives 0 and passes,
    // while 0644 would leave 0044 and fail.
    EXPECT_EQ(info.st_mode & 0077, 0u) << "the user's own file";
    EXPECT_TRUE(company.port.shown().empty());
}

TEST_F(EmailClientHandOffTest, ABlankNameGivesAnEmptyFirstAndTheBareAddress)
{
    ASSERT_TRUE(handOff("ann@x.com", ""));
    // Without a name the Email line holds the address alone, not an empty name followed by the
    // address in parentheses.
    EXPECT_EQ(testsupport::readBytes(handOffFile()),
              "<Main>\r\n"
              "  <Company>Prairie <Ready> & Mix</Company>\r\n"
              "  <Subject></Subject>\r\n"
              "  <Recipient>\r\n"
              "    <First></First>\r\n"
              "    <Last></Last>\r\n"
              "    <Email>ann@x.com</Email>\r\n"
              "    <Body>Regards & thanks, <Ann></Body>\r\n"
              "  </Recipient>\r\n"
              "</Main>\r\n");
}

TEST_F(EmailClientHandOffTest, AProgramThatCannotStartOrIsNotSetIsTold)
{
    struct Case {
        const char* program;
        bool startable;
        const char* told;
    };
    // In the last two rows the starter would report success, so the refusal there comes from the
    // setting and not from the start. An empty program and one without a full path give the same
    // message.
    const Case cases[] = {
        {"/opt/mail/EmailClient", false, "The e-mail program /opt/mail/EmailClient cannot be started."},
        {"", true, "No e-mail program is set up"},
        {"EmailClient.exe", true, "No e-mail program is set up"}, // a relative name is not looked up
    };
    for (const Case& c : cases) {
        setProgram(c.program);
        startable = c.startable;
        // The port keeps the messages of the earlier rows, so each row is checked against the
        // count before it: exactly one more.
        const std::size_t before = company.port.shown().size();
        // The answer has to be in place before the call, because the message comes up inside
        // handOff.
        company.port.answer(1);
        EXPECT_FALSE(handOff("ann@x.com", "Ann Lee")) << c.program;
        ASSERT_EQ(company.port.shown().size(), before + 1) << c.program;
        // Position 0 means that the message begins with the expected text; what follows it is left
        // open.
        EXPECT_EQ(company.port.shown().back().text.find(c.told), 0u) << company.port.shown().back().text;
        EXPECT_EQ(company.port.shown().back().caption, "Error Encountered");
        EXPECT_TRUE(fs::exists(handOffFile())) << "the file is written before the program is started";
    }
}

TEST(EmailClientHandOffStarter, AProgramThatIsNotThereIsNotStarted)
{
    testsupport::TempFolder folder;
    // This calls the real starter. The path lies in a fresh temporary folder, so nothing can exist
    // there, and the failure must come back as false to the caller, who can then tell the user.
    EXPECT_FALSE(startDetachedProgram(folder / "no-such-program", {"file"}));
}

} // namespace
} // namespace corlane::cormisc
