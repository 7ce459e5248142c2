// Envelopes and labels printed by call on the demonstration company: each PDF is sound and holds
// the addresses, the forced #10 envelope is a page of its own size, the queues of a contact group
// and a check run are handed over on the command line, and a run killed before its PDF is
// written leaves none.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/ProgramRun.h"

#include "support/CommandOutput.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;

using testsupport::commandOutput;

// Runs corlane on a company built anew for each test, then judges the printed PDFs with
// command-line tools. Most tests go through call(), which gives back the exit status and output,
// and then through soundPdfText(), which reads the file the run left in the data folder. The
// status is asserted first, because a failed run may leave no PDF to read. The kill test starts
// the program directly instead, as it needs the signal that ended it.
class EnvelopeCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(test.dataFolder().string()), "--user",
                                               "DEM", "call"} +
                                   arguments + QStringList{"--set", "GLO:PRINTPREVIEW=0"});
    }

    // Only builds the path, so it also serves to check that a file is absent.
    fs::path pdf(const char* name) const { return test.dataFolder() / "PDF" / name; }

    // The PDF's text, once qpdf finds it sound.
    std::string soundPdfText(const fs::path& file)
    {
        // Starts at -1 so that a status never filled in cannot pass for success. The path stands
        // in single quotes for the shell and so must not contain one itself. A failed check is
        // recorded but does not stop the test, and the text is still returned.
        int status = -1;
        commandOutput("qpdf --check '" + file.string() + "' >/dev/null 2>&1", status);
        EXPECT_EQ(status, 0) << "qpdf --check " << file;
        return commandOutput("pdftotext -layout '" + file.string() + "' - 2>/dev/null", status);
    }

    HostTestProgram test;
};

TEST_F(EnvelopeCallTest, TheForcedTenPrintsTheVendorWithTheReturnAddressOnItsOwnPaper)
{
    const auto [status, output] =
        call({"PRINTENVELOPE", "--set", "DECIMALVARIABLE=740", "--set", "REPORTFILTER=APVendor  1"});
    ASSERT_EQ(status, 0) << output;
    const std::string text = soundPdfText(pdf("Envelope.pdf"));
    EXPECT_NE(text.find("Prairie Ready Mix Concrete"), std::string::npos) << text;
    EXPECT_NE(text.find("Darnmoor Demonstration Builders"), std::string::npos) << text;
    int infoStatus = -1;
    const std::string info = commandOutput("pdfinfo '" + pdf("Envelope.pdf").string() + "'", infoStatus);
    // pdfinfo reports points, 72 to the inch: 9.5 x 72 = 684 and 4.125 x 72 = 297.
    EXPECT_NE(info.find("684 x 297 pts"), std::string::npos) << info; // 9.5 x 4.125 inches
    const std::string images = commandOutput("pdfimages -list '" + pdf("Envelope.pdf").string() + "'", infoStatus);
    // Width and height as pdfimages pads its columns, hence the three spaces between them.
    EXPECT_NE(images.find("210   280"), std::string::npos) << images; // the stored logo
}

TEST_F(EnvelopeCallTest, AContactGroupsMembersFillTheLabelsOneEach)
{
    // Each --queue adds one entry, three in all. The texts checked below are two members' names;
    // entry 999 has no check of its own, but the run must still end with 0 when it is handed over.
    const auto [status, output] = call({"PRINTLABEL", "--set", "DECIMALVARIABLE=743", "--set", "REPORTFILTER=CMGroup",
                                        "--row", "CMGROUP:740", "--queue", "GLOGROUPQUE=740", "--queue",
                                        "GLOGROUPQUE=741", "--queue", "GLOGROUPQUE=999"});
    ASSERT_EQ(status, 0) << output;
    const std::string text = soundPdfText(pdf("Labels.pdf"));
    EXPECT_NE(text.find("BRAMWELL ARCHITECTS"), std::string::npos) << text; // the format prints capitals
    EXPECT_NE(text.find("FIRST BUILDERS BANK"), std::string::npos) << text;
}

TEST_F(EnvelopeCallTest, ACheckRunsBlocksPrintAsTheyAreHandedOver)
{
    // One queue entry carries the whole address block, its lines separated by "|". The second of
    // them is looked for below.
    const auto [status, output] =
        call({"PRINTLABEL", "--set", "DECIMALVARIABLE=744", "--set", "REPORTFILTER=APCheckPrinting", "--queue",
              "RXQUEUE=Sangamon Steel and Supply|18 Iron Way|Springfield, IL  62702"});
    ASSERT_EQ(status, 0) << output;
    const std::string text = soundPdfText(pdf("Labels.pdf"));
    EXPECT_NE(text.find("18 Iron Way"), std::string::npos) << text;
}

TEST_F(EnvelopeCallTest, TheListPrintsTheHighlightedFormatAndAddsALabelThroughItsForm)
{
    const fs::path script = test.dataFolder() / "envelopes.txt";
    const fs::path shot = test.dataFolder() / "envelopes.png";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the program reads it. Lines are grouped by window: those after "window PickType"
    // and "window UpdateLabel" answer the windows that follow Insert, although "press Close"
    // stands above them.
    std::ofstream(script) << "select BROWSE:1 1\n"
                             "shot " + shot.string() + "\n"
                             "press Print\n"
                             "press Insert\n"
                             "press Close\n"
                             "window PickType\n"
                             "press Label\n"
                             "window UpdateLabel\n"
                             "set APL:ReportTitle Crew labels\n"
                             "press OK\n";
    const auto [status, output] = call({"BrowseEnvelope", "--set", "REPORTFILTER=APVendor  1", "--window-script",
                                        QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_NE(soundPdfText(pdf("Envelope.pdf")).find("Prairie Ready Mix Concrete"), std::string::npos);
    // A second process prints the new label, which shows that the form stored it in the company's
    // data. This run bypasses call() and so turns the preview off itself.
    const auto [listed, rows] = testing::runCorlane(
        {"--data", QString::fromStdString(test.dataFolder().string()), "--user", "DEM", "call", "PRINTLABEL", "--set",
         "DECIMALVARIABLE=745", "--set", "REPORTFILTER=APVendor  1", "--set", "GLO:PRINTPREVIEW=0"});
    ASSERT_EQ(listed, 0) << rows;
    EXPECT_NE(soundPdfText(pdf("Labels.pdf")).find("Prairie Ready Mix Concrete"), std::string::npos)
        << "the label added through the form is format 745";
}

TEST_F(EnvelopeCallTest, AnEnvelopeRunKilledBeforeItsPdfIsWrittenLeavesNone)
{
    // The environment names the step at which the run is killed, and the offscreen platform lets
    // it run without a display.
    const testsupport::ProgramRun killed = testsupport::runProgram(
        {std::string(CORLANE_BUILD_DIR) + "/host/corlane", "--data", test.dataFolder().string(), "--user", "DEM", "call",
         "PRINTENVELOPE", "--set", "DECIMALVARIABLE=740", "--set", "REPORTFILTER=APVendor  1", "--set",
         "GLO:PRINTPREVIEW=0"},
        {"CORLANE_TEST_FAULT=kill:step:EnvelopeFormatPrinted:1", "QT_QPA_PLATFORM=offscreen"});
    // Shows that the run really died by the kill; one that ended early for another reason would
    // leave no PDF either.
    EXPECT_EQ(killed.signal, SIGKILL) << killed.output;
    EXPECT_FALSE(fs::exists(pdf("Envelope.pdf")));
    const fs::path folder = test.dataFolder() / "PDF";
    // The folder may not exist yet, and is_empty throws on a missing path, so existence is tested
    // first.
    EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder)) << "no partial PDF is left";
}

} // namespace
} // namespace corlane::host
