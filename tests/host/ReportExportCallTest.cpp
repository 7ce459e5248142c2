// The report export and the send-to window from the command line: each writes its file whole
// and hands it to the desktop, and an export killed before its file is in place leaves none.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;

class ReportExportCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(test.dataFolder().string()), "--user",
                                               "DEM", "call"} +
                                   arguments);
    }

    fs::path script(const std::string& name, const std::string& lines)
    {
        const fs::path file = work.path() / name;
        std::ofstream(file) << lines;
        return file;
    }

    HostTestProgram test;
    testsupport::TempFolder work;
};

TEST_F(ReportExportCallTest, TheTextChoiceWritesTheUsersExportFileAndOpensIt)
{
    const fs::path lines = script("export.txt", "press NOTEPAD\n");
    const auto [status, output] = call({"ReportExport", "--set", QString::fromStdString("GLO_TEMPPATH=" + work.path().string()),
                                        "--window-script", QString::fromStdString(lines.string())});
    ASSERT_EQ(status, 0) << output;
    const fs::path file = work.path() / "DEM-Export.txt";
    EXPECT_NE(output.find("Desktop opens: " + file.string()), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(ReportExportCallTest, AnExportKilledBeforeItsFileIsInPlaceLeavesNone)
{
    const fs::path lines = script("export.txt", "press NOTEPAD\n");
    const testsupport::ProgramRun killed = testsupport::runProgram(
        {std::string(CORLANE_BUILD_DIR) + "/host/corlane", "--data", test.dataFolder().string(), "--user", "DEM", "call",
         "ReportExport", "--set", "GLO_TEMPPATH=" + work.path().string(), "--window-script", lines.string()},
        {"CORLANE_TEST_FAULT=kill:step:ExportFileWritten:1", "QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(killed.signal, SIGKILL) << killed.output;
    EXPECT_FALSE(fs::exists(work.path() / "DEM-Export.txt"));
}

TEST_F(ReportExportCallTest, TheJobsNotesGoThroughTheSendToWindowIntoAWorkbook)
{
    const fs::path lines = script("send-to.txt", "press SENDTO\n"
                                                 "press Close\n"
                                                 "window SendTo_Window\n"
                                                 "set FORMATXLSX on\n"
                                                 "expect LISTTITLE Notes\n"
                                                 "press OK\n");
    const auto [status, output] =
        call({"BrowseNote", "--set", "JOBFIELD=JCHeader", "--set", "REPORTFILTER=2701", "--set",
              QString::fromStdString("APPDATAFOLDER=" + work.path().string()), "--window-script",
              QString::fromStdString(lines.string())});
    ASSERT_EQ(status, 0) << output;
    const fs::path file = work.path() / "Darnmoor" / "Notes" / "Notes.xlsx";
    EXPECT_NE(output.find("Desktop opens: " + file.string()), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(file));
}

} // namespace
} // namespace corlane::host
