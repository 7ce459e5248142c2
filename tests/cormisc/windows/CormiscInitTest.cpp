// The library's start-up and shutdown: what INIT adopts, the order in which INIT and KILL reach
// the nine libraries, that each runs once, that every session's table failures reach the
// error handler in force, and what the library's load and unload set up and write.

#include "cormisc/CormiscInit.h"

#include "areas/LinkedLibraries.h"
#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "framework/core/RunRegistry.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using areas::LibraryCall;

// Both INIT and KILL are compared with this one list, and vectors compare element by element, so a
// library that is missing, repeated or out of place fails the test.
const std::vector<std::string> startingOrder{"cordata", "corgl", "corap", "corar", "coreq",
                                             "corjc",   "corpr", "corin", "corm2"};

// Gives the full record expected of one INIT or one KILL: nine calls of one kind, each carrying
// the same two pointers. The KILL expectations pass null for both.
std::vector<LibraryCall> callsInStartingOrder(LibraryCall::Kind kind, fw::ErrorClass* errors, fw::INIClass* settings)
{
    std::vector<LibraryCall> calls;
    for (const std::string& library : startingOrder)
        calls.push_back({library, kind, errors, settings});
    return calls;
}

// The first list is taken by value, so the second is appended to a copy and the caller's list
// stays as it was.
std::vector<LibraryCall> joined(std::vector<LibraryCall> first, const std::vector<LibraryCall>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Members are built in the order declared. The folder and the two objects the library is given
// must therefore stand above the library, which also makes them outlive it.
class CormiscInitTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    ScriptedMessagePort libraryMessages; // what the library's own error handler shows
    ScriptedMessagePort programMessages; // what the program's error handler shows
    areas::LinkedLibraries libraries;
    // The explicit path keeps the library's own settings file in the temporary folder. Left out,
    // the path falls back to the working folder, as CormiscSettingsFile checks.
    CormiscLibrary library{libraryMessages, libraries, folder / "cormisc.INI"};
    fw::ErrorClass programErrors{programMessages};
    fw::INIClass programSettings{folder / "Corlane.ini"};
};

TEST_F(CormiscInitTest, InitAdoptsBothObjectsAndStartsTheNineLibrariesInOrderWithThem)
{
    CORMISC_INIT(library, &programErrors, &programSettings);

    EXPECT_TRUE(library.initDone());
    // Addresses are compared, not contents: the library must use the caller's very object, not a
    // copy of it.
    EXPECT_EQ(&library.errorHandler(), &programErrors);
    EXPECT_EQ(&library.settings(), &programSettings);
    EXPECT_EQ(libraries.calls(), callsInStartingOrder(LibraryCall::Kind::Init, &programErrors, &programSettings));
}

// Holds flags instead of pointers because the cases are made before any fixture, and so before the
// objects that the pointers would name.
struct NullCase {
    const char* name;
    bool giveErrors;
    bool giveSettings;
};

class CormiscInitNullTest : public CormiscInitTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(CormiscInitNullTest, ANullObjectLeavesTheLibrarysOwnInForceAndReachesTheLibrariesAsNull)
{
    fw::ErrorClass* errors = GetParam().giveErrors ? &programErrors : nullptr;
    fw::INIClass* settings = GetParam().giveSettings ? &programSettings : nullptr;

    CORMISC_INIT(library, errors, settings);

    // Each object is judged by itself: passing only settings must still leave the library's own
    // error handler in force, and the other way round.
    EXPECT_EQ(&library.errorHandler(), errors != nullptr ? errors : &library.ownErrorHandler());
    EXPECT_EQ(&library.settings(), settings != nullptr ? settings : &library.ownSettings());
    // The nine libraries must see the null as it was passed. The library's own object must not be
    // put in its place on the way.
    EXPECT_EQ(libraries.calls(), callsInStartingOrder(LibraryCall::Kind::Init, errors, settings));
}

INSTANTIATE_TEST_SUITE_P(Cases, CormiscInitNullTest,
                         ::testing::Values(NullCase{"BothNull", false, false},
                                           NullCase{"OnlySettings", false, true},
                                           NullCase{"OnlyErrorHandler", true, false}),
                         [](const ::testing::TestParamInfo<NullCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The nulls go first on purpose. Had the second call any effect, the handler in force would become
// programErrors and the record would hold eighteen calls instead of nine.
TEST_F(CormiscInitTest, ASecondInitChangesNothingWhateverItPasses)
{
    CORMISC_INIT(library, nullptr, nullptr);
    CORMISC_INIT(library, &programErrors, &programSettings);

    EXPECT_EQ(&library.errorHandler(), &library.ownErrorHandler());
    EXPECT_EQ(&library.settings(), &library.ownSettings());
    EXPECT_EQ(libraries.calls(), callsInStartingOrder(LibraryCall::Kind::Init, nullptr, nullptr));
}

// The expected record is nine Init calls followed by nine Kill calls. A second KILL that got
// through would make it twenty-seven.
TEST_F(CormiscInitTest, KillStopsTheLibrariesInTheSameOrderAsInitOnceOnly)
{
    CORMISC_INIT(library, &programErrors, &programSettings);
    CORMISC_KILL(library);
    CORMISC_KILL(library);

    EXPECT_TRUE(library.killDone());
    EXPECT_EQ(libraries.calls(),
              joined(callsInStartingOrder(LibraryCall::Kind::Init, &programErrors, &programSettings),
                     callsInStartingOrder(LibraryCall::Kind::Kill, nullptr, nullptr)));
    // KILL leaves the objects in force alone.
    EXPECT_EQ(&library.errorHandler(), &programErrors);
}

// KILL comes first here, so it must reach the libraries without an INIT before it, and must not
// stop the INIT that follows. The last KILL adds nothing, which leaves eighteen calls with the
// Kill calls in front.
TEST_F(CormiscInitTest, InitAndKillKeepFlagsOfTheirOwn)
{
    CORMISC_KILL(library);
    CORMISC_INIT(library, nullptr, &programSettings);
    CORMISC_KILL(library);

    EXPECT_EQ(libraries.calls(), joined(callsInStartingOrder(LibraryCall::Kind::Kill, nullptr, nullptr),
                                        callsInStartingOrder(LibraryCall::Kind::Init, nullptr, &programSettings)));
}

// The constructor gets no path here, so its default is what is tested. With no INIT either, the
// settings in force are the library's own.
TEST(CormiscSettingsFile, TheLibrarysOwnSettingsFileIsCormiscIniInTheWorkingFolder)
{
    ScriptedMessagePort messages;
    areas::LinkedLibraries libraries;
    CormiscLibrary library(messages, libraries);

    EXPECT_EQ(library.ownSettings().path(), std::filesystem::current_path() / "cormisc.INI");
    EXPECT_EQ(&library.settings(), &library.ownSettings());
}

// A session made before INIT: its table managers report a failed read.
class CormiscTableErrorsTest : public CormiscInitTest {
protected:
    // The session receives tableErrors() before either test calls INIT. The tests pass only if the
    // handler is looked up when a failure is reported, not fixed when the session is made.
    CormiscTableErrorsTest()
    {
        const data::CompanyFolders folders{folder.path(), folder.path(), folder / "user"};
        std::string errorText;
        // A fatal gtest assertion cannot be used in a constructor, so a company that does not open
        // is reported by throwing, with the reason in the text.
        if (data::Company::open(folders, {&data::SYSTEMS::def()}, company, errorText) != 0)
            throw std::runtime_error("the test company does not open: " + errorText);
        session = std::make_unique<data::Session>(*company, globals, context, library.tableErrors());
    }
    // The session was built on the company and goes before it. Both are gone before the base
    // fixture destroys the library whose tableErrors() the session was given.
    ~CormiscTableErrorsTest() override
    {
        session.reset();
        company.reset();
    }

    // Looks up a company name that the fixture never stores, so the fetch fails and is reported.
    // The ASSERT leaves only this helper, not the test that called it.
    void failARead()
    {
        auto& systems = session->access<data::SYSTEMS>();
        ASSERT_EQ(systems.open(), 0);
        systems.rec().CompanyName = "Nobody Builds Here";
        EXPECT_NE(systems.fetch(data::SYSTEMS::KEYCOMPANYNAME), 0);
    }

    // The runtime context has a port of its own, so a message sent through it cannot be mistaken
    // for one from the two error handlers under test.
    ScriptedMessagePort contextMessages;
    FixedRuntimeContext context{contextMessages};
    data::Globals globals;
    std::unique_ptr<data::Company> company;
    std::unique_ptr<data::Session> session;
};

TEST_F(CormiscTableErrorsTest, AfterInitTheTableManagersOfEverySessionReportThroughTheAdoptedHandler)
{
    // The message must be scripted before the failing read, because the port is asked while that
    // read is still running.
    programMessages.expect("Systems", 1);
    CORMISC_INIT(library, &programErrors, nullptr);

    failARead();

    // Nothing remaining shows that the scripted message was asked for. The empty list on the other
    // port shows that the failure was not reported a second time there.
    EXPECT_EQ(programMessages.remaining(), 0U);
    EXPECT_TRUE(libraryMessages.shown().empty());
}

TEST_F(CormiscTableErrorsTest, WithoutAnAdoptedHandlerTheTableManagersReportThroughTheLibrarysOwn)
{
    libraryMessages.expect("Systems", 1);
    // Settings are adopted while the handler is null, so the adoption of one object must not
    // disturb the reporting through the other.
    CORMISC_INIT(library, nullptr, &programSettings);

    failARead();

    EXPECT_EQ(libraryMessages.remaining(), 0U);
    EXPECT_TRUE(programMessages.shown().empty());
}

class RecordingTrace : public DebugTrace {
public:
    // The line arrives as a view that need not outlive the call, so its text is copied into a
    // string.
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

const std::vector<std::string> networkLoadLines{
    "[Nettalk Template] NetTalk Template version 12.63",
    "[Nettalk Template] Runtime version 10000",
    "[Nettalk Template] NetTalk Object version 12.63",
    "[Nettalk Template] ABC Template Chain",
};
// The first two lines are the same as at load. The test must therefore empty the trace in between,
// or it could not tell which of them came from the unload.
const std::vector<std::string> networkUnloadLines{
    "[Nettalk Template] NetTalk Template version 12.63",
    "[Nettalk Template] Runtime version 10000",
    "[Nettalk Template] Closing Down NetTalk (Object) version 12.63",
};

// commandLine holds only the arguments after the program name; the test puts "corlane" in front of
// them.
struct TraceCase {
    const char* name;
    std::vector<std::string> commandLine;
    bool traced;
};

class CormiscNetworkTraceTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(CormiscNetworkTraceTest, TheNetworkLinesAreWrittenAtLoadAndUnloadOnlyWhenTheSwitchesAskForThem)
{
    testsupport::TempFolder folder;
    ScriptedMessagePort messages;
    areas::LinkedLibraries libraries;
    RecordingTrace trace;
    std::vector<std::string> commandLine{"corlane"};
    commandLine.insert(commandLine.end(), GetParam().commandLine.begin(), GetParam().commandLine.end());

    // Held by pointer so that reset() runs the unload inside the test, while the trace is still
    // there to be read.
    auto library = std::make_unique<CormiscLibrary>(messages, libraries, folder / "cormisc.INI",
                                                    LibraryLoad{commandLine, &trace});
    EXPECT_EQ(trace.lines, GetParam().traced ? networkLoadLines : std::vector<std::string>{});
    trace.lines.clear();
    library.reset();
    EXPECT_EQ(trace.lines, GetParam().traced ? networkUnloadLines : std::vector<std::string>{});
}

// The cases fix how a switch is read: "/netall=1" counts, "/netall= " with a blank value does not,
// and "/netallx" is not taken for "/netall". "/netnolog" wins whether it stands before or after
// the other switch.
INSTANTIATE_TEST_SUITE_P(
    Cases, CormiscNetworkTraceTest,
    ::testing::Values(TraceCase{"NoSwitch", {"--demo", "data"}, false},
                      TraceCase{"NetTalkLog", {"/nettalklog"}, true},
                      TraceCase{"NetTalkLogErrors", {"/nettalklogerrors"}, true},
                      TraceCase{"NetErrors", {"/neterrors"}, true},
                      TraceCase{"NetAll", {"/netall"}, true},
                      TraceCase{"UpperCaseSwitch", {"/NETALL"}, true},
                      TraceCase{"SwitchWithAValue", {"/netall=1"}, true},
                      TraceCase{"SwitchWithABlankValue", {"/netall= "}, false},
                      TraceCase{"LongerWordIsNoSwitch", {"/netallx"}, false},
                      TraceCase{"NoLogOverridesAll", {"/netall", "/netnolog"}, false},
                      TraceCase{"NoLogBeforeTheSwitch", {"/netnolog", "/neterrors"}, false},
                      TraceCase{"NoLogAlone", {"/netnolog"}, false}),
    [](const ::testing::TestParamInfo<TraceCase>& caseInfo) { return std::string(caseInfo.param.name); });

// No INIT is called: building the library in the fixture must be enough to set these up. The
// history table is expected as a bare relative name, not as a full path.
TEST_F(CormiscInitTest, LoadMakesTheFuzzyMatcherAndOpensTheAutoCompleteHistory)
{
    EXPECT_EQ(library.fuzzyMatcher().option(1), 1);
    EXPECT_EQ(library.fuzzyMatcher().option(2), 0);
    EXPECT_TRUE(library.autoEntry().isOpen());
    EXPECT_EQ(library.autoEntry().historyTable(), std::filesystem::path("EasyAutoEntry.tps"));
}

TEST_F(CormiscInitTest, LoadSetsTheSpellCheckersFolderSettingsFileAndLanguage)
{
    // Paths compare by their text, so a working folder reached through a link would differ from
    // its resolved form. The expected value is resolved before it is compared.
    const std::filesystem::path working = std::filesystem::weakly_canonical(std::filesystem::current_path());

    EXPECT_EQ(library.spellSettings().programFolder, working);
    EXPECT_EQ(library.spellSettings().settingsFile, working / "sol.ini");
    EXPECT_EQ(library.spellSettings().language, "en_US");
}

// Tries applySpellSettings on a window environment alone, without a library. The language is
// en_GB, unlike the en_US that the library sets at load, so a value taken from there would show.
class SpellSettingsTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    ScriptedMessagePort messages;
    fw::ErrorClass errors{messages};
    fw::INIClass settings{folder / "Corlane.ini"};
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    fw::RunRegistry runs;
    fw::WindowEnvironment environment{errors, settings, dialogs, desktop, runs};
    SpellSettings spell{folder.path(), folder / "sol.ini", "en_GB"};
};

TEST_F(SpellSettingsTest, TheWindowsTakeTheProgramFolderWhenTheLanguagesDictionaryLiesThere)
{
    // The stream is a temporary that closes at the end of this statement, so the dictionary is
    // complete on disk before the settings are applied.
    std::ofstream(folder / "en_GB.dic") << "1\nhello\n";

    applySpellSettings(spell, environment);

    EXPECT_EQ(environment.spellFolder(), folder.path());
    EXPECT_EQ(environment.spellLanguage(), "en_GB");
}

TEST_F(SpellSettingsTest, WithoutTheDictionaryInTheProgramFolderTheWindowsKeepTheSystemDictionaries)
{
    // The default folder depends on the machine, so it is read beforehand and not written into the
    // test. Only the folder depends on the dictionary being found; the language is set in both
    // tests.
    const std::filesystem::path systemFolder = environment.spellFolder();

    applySpellSettings(spell, environment);

    EXPECT_EQ(environment.spellFolder(), systemFolder);
    EXPECT_EQ(environment.spellLanguage(), "en_GB");
}

} // namespace
} // namespace corlane::cormisc
