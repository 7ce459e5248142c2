// The program around an open company: the context globals it sets, the library it starts, the
// procedures it registers, and "About Corlane".

#include "host/HostProgram.h"

#include "areas/LinkedLibraries.h"
#include "host/HostProcedures.h"
#include "host/HostTestProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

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
    EXPECT_TRUE(std::filesystem::is_directory(test.dataFolder() / "PDF"));
    EXPECT_EQ(globals.CURRENTFISCALPERIOD, 2);
    EXPECT_EQ(globals.SELECTEDFISCALPERIOD, 2);
    EXPECT_EQ(globals.CURRENTFPLABEL, "JAN27");
    EXPECT_EQ(globals.ACCNUMLEN, (std::array<std::uint8_t, 3>{4, 0, 0}));
    EXPECT_EQ(globals.USERID.clip().size(), 3U);
}

TEST(HostProgram, StartsTheLibraryWithItsOwnErrorHandlerAndSettingsObject)
{
    HostTestProgram test;
    HostProgram& program = test.program;

    ASSERT_TRUE(program.library().initDone());
    ASSERT_EQ(program.libraries().calls().size(), 9U);
    for (const areas::LibraryCall& call : program.libraries().calls()) {
        EXPECT_EQ(call.kind, areas::LibraryCall::Kind::Init) << call.library;
        EXPECT_EQ(call.errors, &program.errors()) << call.library;
        EXPECT_EQ(call.settings, &program.settings()) << call.library;
    }
    EXPECT_EQ(program.settings().path(), test.dataFolder() / "Corlane.ini");
    EXPECT_EQ(&program.environment().errors(), &program.errors());
    EXPECT_EQ(&program.environment().settings(), &program.settings());
}

TEST(HostProgram, ADataFolderThatCannotBeMadeStopsTheOpening)
{
    testsupport::TempFolder folder;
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

TEST(AboutCorlane, OpensTheDataFolderOnTheDesktopOnlyWhenTheUserSaysYes)
{
    HostTestProgram test;
    test.messages.expect("Open the data folder?", "No").expect("Open the data folder?", "Yes");

    ASSERT_TRUE(test.program.call("aboutcorlane"));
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
    test.desktop.result = false;
    test.messages.expect("Open the data folder?", "Yes").expect("could not be opened", 1);

    ASSERT_TRUE(test.program.call(AboutCorlaneName));
    EXPECT_EQ(test.messages.remaining(), 0U);
}

} // namespace
} // namespace corlane::host
