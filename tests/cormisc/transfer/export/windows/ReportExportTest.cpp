// The window "Report Export Options": a choice writes the report's lines into its file and
// opens it; Cancel writes nothing.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Session.h"
#include "cormisc/transfer/export/windows/ReportExport.h"
#include "framework/WindowBase.h"
#include "support/TempFolder.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

class ReportExportTest : public ::testing::Test {
protected:
    ReportExportTest()
    {
        program.globals().USERID = "DEM";
        program.globals().GLO_TEMPPATH = folder.path().string();
        program.globals().RXQUEUE.free();
        for (const char* line : {"Darnmoor Builders", "Notes", "Date\tHeading\tNote Body"}) {
            program.globals().RXQUEUE.buffer.line = line;
            program.globals().RXQUEUE.add();
        }
    }

    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    testsupport::TempFolder folder;
    WindowTestProgram program{{}};
};

TEST_F(ReportExportTest, AChoiceWritesItsFileAndOpensIt)
{
    struct Case {
        const char* button;
        const char* name;
    };
    const Case cases[] = {{"?NOTEPAD", "DEM-Export.txt"},
                          {"?WORDPROCESSOR", "DEM-Export.doc"},
                          {"?SPREADSHEET", "DEM-Export.xlsx"}};
    for (const Case& c : cases) {
        program.desktop.opened.clear();
        program.script.on("ReportExport", [&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle().toStdString(), "Report Export Options");
            if (std::string(c.button) == "?NOTEPAD")
                testing::keepScreenshot(window.window(), "ReportExport");
            window.press(c.button);
        });
        ReportExport(program.session(), program.environment);
        const std::filesystem::path file = folder.path() / c.name;
        EXPECT_TRUE(std::filesystem::exists(file)) << c.name;
        EXPECT_EQ(program.desktop.opened, std::vector<std::string>{file.string()}) << c.name;
        EXPECT_EQ(program.globals().PDFFILENAME.str(), file.string());
    }
}

TEST_F(ReportExportTest, CancelWritesNothing)
{
    program.script.on("ReportExport", [](fw::WindowBase& window) { window.press("?CANCEL"); });
    ReportExport(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(program.desktop.opened.empty());
}

} // namespace
} // namespace corlane::cormisc
