// The posting log's reports printed by call on the demonstration company: the program
// information and the reprint of a posting's direct-deposit lines each leave their sound PDF,
// and a run killed before its PDF is written leaves none.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/CommandOutput.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;
using testsupport::commandOutput;

// Each test gets a fresh `HostTestProgram`, so a PDF found in its folder can only come from that
// test's own run.
class LogToolReportsCallTest : public ::testing::Test {
protected:
    // The arguments begin with the name of the program to call; the pair returned is the exit
    // status, then the output, which the tests show on failure.
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(test.dataFolder().string()), "--user",
                                               "DEM", "call"} +
                                   arguments);
    }

    fs::path pdf(const char* name) const { return test.dataFolder() / "PDF" / name; }

    // The PDF's text, once qpdf finds it sound.
    static std::string soundPdfText(const fs::path& file)
    {
        // Starts at -1 so that it does not read as success before qpdf has run.
        int status = -1;
        commandOutput("qpdf --check '" + file.string() + "' >/dev/null 2>&1", status);
        // EXPECT rather than ASSERT, since a GoogleTest ASSERT cannot be used in a function that
        // returns a value; the text is still extracted after a failure here.
        EXPECT_EQ(status, 0) << "qpdf --check " << file;
        return commandOutput("pdftotext -layout '" + file.string() + "' - 2>/dev/null", status);
    }

    HostTestProgram test;
};

TEST_F(LogToolReportsCallTest, TheProgramInformationPrintsTheCompanysFoldersAndDataFiles)
{
    const auto [status, output] = call({"PRINTSTATISTICS"});
    ASSERT_EQ(status, 0) << output;
    const std::string text = soundPdfText(pdf("Statistics.pdf"));
    for (const char* expected : {"Statistics", "Corlane Program Information", "Computer Information", "Program Files",
                                 "Main Data Files", "apdetail.tps", "postlog.tps", " GB"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Only the first 40 characters of the path are looked for, so a longer path may be cut or
    // wrapped after them; `substr` gives a shorter path whole.
    EXPECT_NE(text.find(test.dataFolder().string().substr(0, 40)), std::string::npos) << text;
}

TEST_F(LogToolReportsCallTest, TheAchLinesOfTheDemoCheckPostingReprintUnderItsNumber)
{
    const auto [status, output] = call({"PRINTACHFILE", "--row", "POSTLOG:4"});
    ASSERT_EQ(status, 0) << output;
    // The file's name is the control number looked for below, 1CK9D4E44, with one more 4 at its
    // end.
    const std::string text = soundPdfText(pdf("1CK9D4E444.pdf"));
    EXPECT_NE(text.find("Direct Deposit ACH Summary"), std::string::npos) << text;
    EXPECT_NE(text.find("Control Number: 1CK9D4E44"), std::string::npos) << text;
    EXPECT_NE(text.find("101 "), std::string::npos) << text; // the file header record
}

TEST_F(LogToolReportsCallTest, TheStatisticsWindowPrintsFromItsPrintButtonUnderAWindowScript)
{
    const fs::path script = test.dataFolder() / "statistics.txt";
    const fs::path shot = test.dataFolder() / "statistics.png";
    // The stream is a temporary, closed at the end of this statement, so the script is fully on
    // disk before the call reads it.
    std::ofstream(script) << "shot " + shot.string() + "\n"
                             "press Print\n"
                             "press OK\n";
    const auto [status, output] = call({"STATSCREEN", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_NE(soundPdfText(pdf("Statistics.pdf")).find("Corlane Program Information"), std::string::npos);
}

TEST_F(LogToolReportsCallTest, AStatisticsRunKilledBeforeItsPdfIsWrittenLeavesNone)
{
    // Run directly rather than through `call`, because the kill point is set in the environment
    // and the test needs the signal that ended the program.
    const testsupport::ProgramRun killed = testsupport::runProgram(
        {std::string(CORLANE_BUILD_DIR) + "/host/corlane", "--data", test.dataFolder().string(), "--user", "DEM", "call",
         "PRINTSTATISTICS"},
        {"CORLANE_TEST_FAULT=kill:step:StatisticsPagePrinted:1", "QT_QPA_PLATFORM=offscreen"});
    // Without this check, a run that failed early for some other reason would also leave no PDF
    // and pass.
    EXPECT_EQ(killed.signal, SIGKILL) << killed.output;
    EXPECT_FALSE(fs::exists(pdf("Statistics.pdf")));
    const fs::path folder = test.dataFolder() / "PDF";
    // The existence test comes first because `fs::is_empty` throws on a missing folder.
    EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder)) << "no partial PDF is left";
}

} // namespace
} // namespace corlane::host
