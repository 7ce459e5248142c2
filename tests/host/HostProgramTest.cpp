// The program around an open company: the context globals it sets, the library it starts, the
// procedures it registers, and "About Corlane".

#include "host/HostProgram.h"

#include "areas/LinkedLibraries.h"
#include "cordata/Company.h"
#include "cordata/ErrorCodes.h"
#include "cordata/tables/PENDFILE.h"
#include "cormisc/posting/runfiles/RunFiles.h"
#include "host/demo/DemoCompany.h"
#include "host/HostProcedures.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

// Drives HostProgram inside the test process, on companies kept in temporary folders.
// HostTestProgram has already created and opened its company when its constructor returns, so a
// test built on it starts with the globals set and the libraries started. The tests that need an
// opening to fail, or a second opening of the same folder, build a HostProgram by hand over their
// own globals and scripted ports and read the result from the return value and the error text. The
// read-only cases also lean on ReadOnlyFile, which has to be undone before the temporary folder is
// removed.
TEST(HostProgram, OpensTheDemonstrationCompanyAndSetsTheContextGlobalsFromIt)
{
    HostTestProgram test;
    const data::Globals& globals = test.globals;
    const std::string data = test.dataFolder().string();

    EXPECT_EQ(globals.GNAME, "Corlane");
    EXPECT_EQ(globals.COMPANYNAME, "Darnmoor Demonstration Builders");
    EXPECT_EQ(globals.DATAPATH, data);
    EXPECT_EQ(globals.CONTROLPATH, data); // no control folder given: the data folder
    EXPECT_EQ(globals.INIPATH, data);
    EXPECT_EQ(globals.PDFPATH, (test.dataFolder() / "PDF").string());
    // Neither this test nor its helper makes the PDF folder, so the opening itself has to create
    // it and not only set the path.
    EXPECT_TRUE(std::filesystem::is_directory(test.dataFolder() / "PDF"));
    // The company is made on 20 January 2027 and the label reads JAN27, yet the number is 2: a
    // period number is not the number of the calendar month.
    EXPECT_EQ(globals.CURRENTFISCALPERIOD, 2);
    EXPECT_EQ(globals.SELECTEDFISCALPERIOD, 2);
    EXPECT_EQ(globals.CURRENTFPLABEL, "JAN27");
    EXPECT_EQ(globals.ACCNUMLEN, (std::array<std::uint8_t, 3>{4, 0, 0}));
    // Only the length is compared, so this holds for whichever three-character user id the opening
    // sets.
    EXPECT_EQ(globals.USERID.clip().size(), 3U);
}

TEST(HostProgram, StartsTheLibraryWithItsOwnErrorHandlerAndSettingsObject)
{
    HostTestProgram test;
    HostProgram& program = test.program;

    ASSERT_TRUE(program.library().initDone());
    // The count is exact. Starting one more library, or recording a further call while the company
    // opens, has to change this number too.
    ASSERT_EQ(program.libraries().calls().size(), 9U);
    for (const areas::LibraryCall& call : program.libraries().calls()) {
        EXPECT_EQ(call.kind, areas::LibraryCall::Kind::Init) << call.library;
        // Addresses are compared, not contents: a library handed a copy of the handler or of the
        // settings would fail here.
        EXPECT_EQ(call.errors, &program.errors()) << call.library;
        EXPECT_EQ(call.settings, &program.settings()) << call.library;
    }
    EXPECT_EQ(program.settings().path(), test.dataFolder() / "Corlane.ini");
    EXPECT_EQ(&program.environment().errors(), &program.errors());
    EXPECT_EQ(&program.environment().settings(), &program.settings());
}

// A payroll check run committed, then killed before its ACH file took its name: the program that
// opens the company next puts the file in place before anything can post, and says so.
TEST(HostProgram, FinishesWhatAPostingThatStoppedShortLeftBeforeAnythingPosts)
{
    // This program owns the temporary folder that the second one opens below, so it has to live
    // until the end of the test.
    HostTestProgram first;
    const std::filesystem::path bank = first.dataFolder() / "Bank";
    std::filesystem::create_directories(bank);
    const std::string achFile = "101 the file the bank is to receive\r\n";
    {
        // The inner block ends the run's objects before the next program opens the folder.
        data::Session& session = first.program.session();
        cormisc::RunFiles files(session);
        cormisc::RunFile file;
        file.final = bank / "ACH.TXT";
        file.description = "the ACH file";
        int handle = -1;
        std::string errorText;
        ASSERT_EQ(files.stage(file, achFile, handle, errorText), 0) << errorText;
        // The order matters: the file is staged first, then the pending record is written between
        // logout and commit, so that the record is in the database once the commit succeeds.
        ASSERT_EQ(session.logout(5, {&data::PENDFILE::def()}), 0);
        ASSERT_TRUE(files.recordPending("124B5E07X", 0, errorText)) << errorText;
        ASSERT_EQ(session.commit(), 0);
        files.committed();
        // Stands in for the kill: from here on the run must not give the file its final name,
        // which the check after the block confirms.
        files.stopAsKilled();
    }
    // Without this check the file found later could be the first run's own work, and the test
    // would prove nothing about the next opening.
    ASSERT_FALSE(std::filesystem::exists(bank / "ACH.TXT"));

    ScriptedMessagePort messages;
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    data::Globals globals;
    HostProgram next(globals, {messages, dialogs, desktop});
    std::string errorText;
    // The company exists already, so the second argument is false here, where the openings that
    // create one pass true.
    ASSERT_EQ(next.open({first.dataFolder(), {}}, false, errorText, DemoUserId), 0) << errorText;

    // Read in binary mode so that the closing carriage return and line feed are compared byte for
    // byte.
    std::ifstream placed(bank / "ACH.TXT", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(placed), {}), achFile);
    ASSERT_EQ(next.postingNotices().size(), 1u);
    EXPECT_NE(next.postingNotices()[0].find("stopped before it put the ACH file in place; it is in place now: " +
                                            (bank / "ACH.TXT").string()),
              std::string::npos)
        << next.postingNotices()[0];
    // The notice has to reach the general warnings as well, as the last of them.
    EXPECT_EQ(next.warnings().back(), next.postingNotices()[0]);
}

TEST(HostProgram, ADataFolderThatCannotBeMadeStopsTheOpening)
{
    testsupport::TempFolder folder;
    // A regular file stands where a parent folder is needed, so making "taken/data" fails for root
    // too, which a permission bit would not ensure. The temporary stream closes the file at the
    // end of the statement.
    std::ofstream(folder / "taken") << "a file, not a folder";
    ScriptedMessagePort messages;
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    data::Globals globals;
    HostProgram program(globals, {messages, dialogs, desktop});

    std::string errorText;
    EXPECT_NE(program.open({folder / "taken" / "data", {}}, true, errorText), 0);
    EXPECT_NE(errorText.find("cannot create"), std::string::npos) << errorText;
    EXPECT_FALSE(program.library().initDone());
}

// ---- A company whose database files cannot be written ------------------------------------------

bool writable(const std::filesystem::path& file)
{
    // Really opening the file takes account of root's rights and of file attributes, which the
    // permission bits alone do not show. With neither O_CREAT nor O_TRUNC, a missing file gives
    // false and an existing one keeps its contents.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Makes a file read-only for this process while it lives: by its permissions, and where they do
// not stop this process (it runs as root), by the file system's immutable attribute.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file) : file_(std::move(file))
    {
        namespace fs = std::filesystem;
        // Replaces the whole mode with the three read bits. The attribute is tried only if the
        // file can still be opened for writing after this.
        fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (writable(file_))
            immutable_ = setImmutable(true);
    }
    // The attribute has to go first, because an immutable file refuses a change of its mode and
    // could not be deleted with its folder either. Owner write is then added back, not the full
    // earlier mode. The error code overload keeps a failure from throwing out of the destructor.
    ~ReadOnlyFile()
    {
        if (immutable_)
            setImmutable(false);
        std::error_code ignored;
        std::filesystem::permissions(file_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                     ignored);
    }
    // A copy would lift the protection when it ended, while the other object still relied on it.
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Tries the file afresh instead of trusting what the constructor did. False means that neither
    // means worked here, and the test then skips.
    bool readOnly() const { return !writable(file_); }

private:
    bool setImmutable(bool on)
    {
        // A descriptor opened for reading is enough for both ioctl calls.
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        // The present flags are read first so that only the immutable bit changes and the file's
        // other attributes survive. If the read fails, nothing is set.
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::filesystem::path file_;
    // True only when this object set the attribute itself, so the destructor leaves the attribute
    // alone in every other case.
    bool immutable_ = false;
};

// The parameter is the name of a database file inside the data folder.
class ReadOnlyCompanyTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadOnlyCompanyTest, ACompanyWhoseDatabaseFileCannotBeWrittenIsRefusedNamingTheFile)
{
    testsupport::TempFolder folder;
    const std::filesystem::path data = folder / "data";
    ScriptedMessagePort messages;
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    std::string errorText;
    {
        // The block ends the creating program before its file is made read-only, so that the
        // refusal below comes from a new opening.
        data::Globals globals;
        HostProgram creating(globals, {messages, dialogs, desktop});
        ASSERT_EQ(creating.open({data, {}}, true, errorText), 0) << errorText;
    }
    const std::filesystem::path file = data / GetParam();
    // Declared after the folder and therefore destroyed before it: the file is writable again by
    // the time the folder is removed.
    const ReadOnlyFile readOnly(file);
    if (!readOnly.readOnly())
        GTEST_SKIP() << "neither the permissions nor the immutable attribute keep this process from writing " << file;

    data::Globals globals;
    HostProgram program(globals, {messages, dialogs, desktop});
    EXPECT_EQ(program.open({data, {}}, false, errorText, "DEM"), data::ErrorCode::AccessDenied);
    // The whole text is compared, so the message has to carry the full path and not just the
    // file's name.
    EXPECT_EQ(errorText, "the company's file " + file.string() + " cannot be written (it is read-only)");
    EXPECT_FALSE(program.library().initDone());
}

INSTANTIATE_TEST_SUITE_P(Files, ReadOnlyCompanyTest,
                         ::testing::Values(data::Company::CompanyFile, data::Company::JournalFile,
                                           data::Company::InstallationFile),
                         [](const ::testing::TestParamInfo<const char*>& file) {
                             // Google Test allows only letters, digits and underscores in a test's
                             // name, so the name is cut at its first dot. A name without a dot is
                             // kept whole.
                             std::string name = file.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(AboutCorlane, OpensTheDataFolderOnTheDesktopOnlyWhenTheUserSaysYes)
{
    HostTestProgram test;
    // The answers are used in this order: No for the first call, Yes for the second.
    test.messages.expect("Open the data folder?", "No").expect("Open the data folder?", "Yes");

    // A lower-case literal here and the constant in the second call both have to reach the
    // procedure.
    ASSERT_TRUE(test.program.call("aboutcorlane"));
    // Checked between the two calls, since afterwards an opening caused by No could not be told
    // from the one caused by Yes.
    EXPECT_TRUE(test.desktop.opened.empty());
    ASSERT_TRUE(test.program.call(AboutCorlaneName));

    EXPECT_EQ(test.desktop.opened, std::vector<std::string>{test.dataFolder().string()});
    const Message& about = test.messages.shown().front();
    EXPECT_EQ(about.caption, "About Corlane");
    EXPECT_NE(about.text.find("Company: Darnmoor Demonstration Builders"), std::string::npos) << about.text;
}

TEST(AboutCorlane, TellsTheUserWhenTheDesktopCannotOpenTheFolder)
{
    HostTestProgram test;
    // Makes the scripted desktop report failure, which the procedure has to pass on to the user.
    test.desktop.result = false;
    test.messages.expect("Open the data folder?", "Yes").expect("could not be opened", 1);

    ASSERT_TRUE(test.program.call(AboutCorlaneName));
    // A message that was expected but not shown would stay in the script, so zero left proves that
    // the failure was reported.
    EXPECT_EQ(test.messages.remaining(), 0U);
}

} // namespace
} // namespace corlane::host
