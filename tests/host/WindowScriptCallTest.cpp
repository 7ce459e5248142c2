// `corlane call ... --window-script FILE` end to end, as a user runs it: the report limit list
// editor (UpdateLimList) of the demonstration company's payables limit "Concrete Suppliers",
// whose vendor list holds vendor 1, worked by a script file through the real program. The
// program runs as its own process in the test's folder; afterwards the test reads the company's
// limit lists and the picture the script saved. Each way a script stops ends the call with the
// script's file and line and leaves the lists as they were.

#include "cordata/Session.h"
#include "cordata/tables/CRHEADER.h"
#include "cordata/tables/LIMLIST.h"
#include "host/HostTestProgram.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace corlane::host {
namespace window_script_call_test {

using testing::HostTestProgram;

// Generous: the programs share the machine with the rest of the test run.
constexpr int CallMilliseconds = 90'000;

// The demonstration's payables limit, and the vendors its vendor list holds.
constexpr std::uint32_t PayablesLimit = 1;
const std::vector<std::uint32_t> DemoVendorList{1};
// The first vendor of the editor's Available list (sorted by name): Ace Lumber and Millwork.
constexpr std::uint32_t FirstAvailableVendor = 71;

// How a call ended: its exit code, what it printed, and its error output (where Qt's own
// warnings go too).
struct CallEnd {
    int status = -1;
    std::string out;
    std::string errors;
};

class WindowScriptCallTest : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return test.folder.path(); }

    // Writes the script file `name` in the test's folder.
    void writeScript(const std::string& name, const std::string& text)
    {
        std::ofstream(folder() / name, std::ios::binary) << text;
    }

    // Runs `corlane --data DIR --user DEM call UpdateLimList` on the payables limit's vendor list
    // with the script file, in the test's folder. A display is named that does not exist: a
    // scripted call must draw offscreen whatever display there is.
    CallEnd callEditor(const std::string& script, const QStringList& more = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("DISPLAY", ":97");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(folder().string()));
        program.start(QString::fromStdString(std::string(CORLANE_BUILD_DIR) + "/host/corlane"),
                      QStringList{"--data", QString::fromStdString(test.dataFolder().string()), "--user", "DEM", "call",
                                  "UpdateLimList", "--set", "JOBFIELD=APLimits", "--set", "REPORTFILTER=VendorID",
                                  "--set", "GLO:RECORDCOUNTS=1", "--row", "APLIMITS:1", "--window-script",
                                  QString::fromStdString(script)} +
                          more);
        CallEnd end;
        if (!program.waitForFinished(CallMilliseconds)) {
            program.kill();
            program.waitForFinished(CallMilliseconds);
            end.errors = "the call did not end\n";
        } else {
            end.status = program.exitCode();
        }
        end.out = program.readAllStandardOutput().toStdString();
        end.errors += program.readAllStandardError().toStdString();
        return end;
    }

    // The values of one limit list in LIMLIST, in ascending order.
    std::vector<std::uint32_t> limitList(const char* owner, std::uint32_t id)
    {
        data::Table<data::LIMLIST>& lists = test.program.session().access<data::LIMLIST>();
        EXPECT_EQ(lists.tryOpen(), 0);
        EXPECT_EQ(lists.setStored(), 0);
        std::vector<std::uint32_t> values;
        while (lists.tryNext() == 0)
            if (lists.rec().LimitFile == owner && lists.rec().LimitID == id && lists.rec().LimitType == "VendorID")
                values.push_back(lists.rec().NUMERICVALUE);
        std::sort(values.begin(), values.end());
        return values;
    }

    // The id of the saved list of that title; 0 when there is none.
    std::uint32_t savedList(const char* title)
    {
        data::Table<data::CRHEADER>& headers = test.program.session().access<data::CRHEADER>();
        EXPECT_EQ(headers.tryOpen(), 0);
        EXPECT_EQ(headers.setStored(), 0);
        while (headers.tryNext() == 0)
            if (headers.rec().ReportTitle == title)
                return static_cast<std::uint32_t>(headers.rec().REPORTID);
        return 0;
    }

    HostTestProgram test;
};

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(WindowScriptCallTest, AScriptAddsAVendorToTheLimitsListAndKeepsAPictureOfTheWindow)
{
    writeScript("add vendor.txt", "# Add the first vendor of the Available list.\n"
                                  "window UpdateLimList\n"
                                  "expect LOC:RECORDCOUNTDISPLAY2 \"1 Record\"\n"
                                  "select PQLIST 1\n"
                                  "press ADD\n"
                                  "expect \"Included Records\" Included Records\n"
                                  "expect LOC:RECORDCOUNTDISPLAY2 \"2 Records\"\n"
                                  "shot pictures/add vendor.png\n"
                                  "press OK\n");
    const CallEnd call = callEditor("add vendor.txt");

    EXPECT_EQ(call.status, 0) << call.errors;
    EXPECT_EQ(call.out, "Window: UpdateLimList \"Select Vendors\"\n"
                        "Picture: pictures/add vendor.png\n"
                        "UpdateLimList ran to its end.\n");
    EXPECT_EQ(limitList("APLimits", PayablesLimit), (std::vector<std::uint32_t>{1, FirstAvailableVendor}));

    const std::filesystem::path picture = folder() / "pictures" / "add vendor.png";
    std::ifstream file(picture, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << picture;
    const QImage image(QString::fromStdString(picture.string()), "PNG");
    EXPECT_FALSE(image.isNull()) << picture;
    EXPECT_GT(image.width(), 100);
    EXPECT_GT(image.height(), 100);
}

TEST_F(WindowScriptCallTest, ANestedWindowIsWorkedByItsOwnBlockWhileTheOuterBlockGoesOn)
{
    // Save This List opens the name window over the editor; the memorized list is told by a
    // message, answered with Ok; the editor is then cancelled, so the limit keeps its list.
    writeScript("memorize.txt", "select PQLIST 1\n"
                                "press ADD\n"
                                "press Save This List for Future Use\n"
                                "expect LOC:RECORDCOUNTDISPLAY2 \"2 Records\"\n"
                                "press Cancel\n"
                                "\n"
                                "window GetSavedListName\n"
                                "set \"Provide a Name for this Memorized List\" \"Ready Mix and Lumber\"\n"
                                "press OK\n");
    const CallEnd call = callEditor("memorize.txt", {"--answer", "1"});

    EXPECT_EQ(call.status, 0) << call.errors;
    EXPECT_EQ(call.out, "Window: UpdateLimList \"Select Vendors\"\n"
                        "Window: GetSavedListName \"Saving a Report Limit List\"\n"
                        "Message: Process Complete\n"
                        "  This list has now been memorized for future use.\n"
                        "  Buttons: OK\n"
                        "Answer: 1 (OK)\n"
                        "UpdateLimList ran to its end.\n");
    const std::uint32_t saved = savedList("Ready Mix and Lumber");
    ASSERT_NE(saved, 0U) << call.errors;
    EXPECT_EQ(limitList("CRHeader", saved), (std::vector<std::uint32_t>{1, FirstAvailableVendor}));
    EXPECT_EQ(limitList("APLimits", PayablesLimit), DemoVendorList);
}

struct StopCase {
    const char* script;
    QStringList answers;
    int status;
    const char* message;
    bool ranToItsEnd = false; // the procedure did, but the script was not used up
};

TEST_F(WindowScriptCallTest, AScriptThatCannotBeCarriedOutStopsTheCallAtItsFileAndLine)
{
    const std::vector<StopCase> cases{
        {"select PQLIST 1\npress Pst\npress OK\n", {}, 3,
         "corlane: stop.txt:2: no control named \"Pst\" in window UpdateLimList\n"},
        // The saved-list picker, opened to retrieve a list, offers no maintenance.
        {"press Retrieve a Saved List\npress OK\nwindow BrowseSavedLists\npress Add\n", {"--answer", "1"}, 3,
         "corlane: stop.txt:4: the button \"Add\" in window BrowseSavedLists is disabled\n"},
        {"select PQLIST 1\npress ADD\nexpect LOC:RECORDCOUNTDISPLAY2 \"3 Records\"\npress OK\n", {}, 3,
         "corlane: stop.txt:3: the label \"LOC:RECORDCOUNTDISPLAY2\" in window UpdateLimList shows \"2 Records\", "
         "not \"3 Records\"\n"},
        {"select PQLIST 1\nset ADD 1\npress OK\n", {}, 3,
         "corlane: stop.txt:2: the button \"ADD\" in window UpdateLimList cannot be set: set takes an entry, a spin "
         "box, a drop list, a list or a check box\n"},
        {"select PQLIST 1\npress ADD\npress SAVE\npress OK\n", {}, 3,
         "corlane: stop.txt:3: the window GetSavedListName opened, and the script has no block left for it\n"},
        // Nobody would ever close the window: the call stops instead of waiting.
        {"select PQLIST 1\npress ADD\n", {}, 3,
         "corlane: stop.txt:2: the window UpdateLimList is still open after the last line of its block; end the "
         "block with a line that closes it (press OK, close ...)\n"},
        {"close\nwindow BrowseSavedLists\nclose\n", {}, 3,
         "corlane: stop.txt:2: no window BrowseSavedLists opened for this block\n", true},
        // The whole file is read before the company is worked: the lines before the fault do not run.
        {"select PQLIST 1\npress ADD\npress OK\nprss OK\n", {}, 2,
         "corlane: stop.txt:4: unknown action \"prss\"; a line is window, set, press, select, click, double-click, "
         "click-header, edit, tab, expect, expect-rows, expect-cell, expect-icon, file, clipboard, shot, close or wait\n"},
        {"select PQLIST 1\npress ADD\npress OK\nwindow GetSavedListName\n", {}, 2,
         "corlane: stop.txt:4: the window GetSavedListName has no actions\n"},
    };
    for (const StopCase& stop : cases) {
        SCOPED_TRACE(stop.script);
        writeScript("stop.txt", stop.script);
        const CallEnd call = callEditor("stop.txt", stop.answers);
        EXPECT_EQ(call.status, stop.status) << call.out << call.errors;
        EXPECT_TRUE(contains(call.errors, stop.message)) << call.errors;
        // A script that cannot be read stops the call before any window opens.
        EXPECT_EQ(contains(call.out, "Window: UpdateLimList \"Select Vendors\"\n"), stop.status != 2) << call.out;
        EXPECT_EQ(contains(call.out, "UpdateLimList ran to its end.\n"), stop.ranToItsEnd) << call.out;
        EXPECT_EQ(limitList("APLimits", PayablesLimit), DemoVendorList);
    }

    const CallEnd call = callEditor("none.txt");
    EXPECT_EQ(call.status, 2) << call.errors;
    EXPECT_TRUE(contains(call.errors, "corlane: cannot read the window script none.txt: there is no such file\n"))
        << call.errors;
    EXPECT_EQ(call.out, "");
}

} // namespace window_script_call_test
} // namespace corlane::host
