// The demonstration company's notes from the command line: the customer's notes print to a PDF
// that passes qpdf's check and reads back, the notes list of the job shows the job's notes, and
// the simple notes list shows the job's and the customer's notes when their type is chosen.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;

// Runs the command through the shell and returns its standard output; error output is included
// only if the command redirects it. The status is -1 when the pipe can't be opened.
std::string toolOutput(const std::string& command, int& status)
{
    // The deleter closes the pipe if growing the text throws before the normal close.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    // A line longer than 4095 characters arrives in several pieces, which the appending joins
    // again.
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    // release() gives up ownership first, so the pipe isn't closed twice. The result is a wait
    // status, not a bare exit code: on Linux an exit of 1 reads as 256, while 0 still means
    // success.
    status = pipe ? ::pclose(pipe.release()) : -1;
    return text;
}

class NotesCallTest : public ::testing::Test {
protected:
    // Puts the company and user in front, so the arguments begin with the name of what is called.
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(test.dataFolder().string()), "--user",
                                               "DEM", "call"} +
                                   arguments);
    }

    HostTestProgram test;
};

TEST_F(NotesCallTest, TheCustomersNotesPrintToAWholePdf)
{
    const auto [status, output] = call({"PrintNotes", "--set", "JOBFIELD=Customer", "--set", "REPORTFILTER=1", "--row",
                                        "ARCUST:1", "--print", "PDFFILENAME"});
    ASSERT_EQ(status, 0) << output;
    const fs::path pdf = test.dataFolder() / "PDF" / "Notes.pdf";
    EXPECT_NE(output.find("PDFFILENAME = \"" + pdf.string() + "\""), std::string::npos) << output;
    int check = -1;
    // Only the status counts, so the tool's output is thrown away. qpdf also exits with a nonzero
    // code for mere warnings, and those fail the test too.
    toolOutput("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1", check);
    EXPECT_EQ(check, 0);
    int read = -1;
    // The dash sends the text to standard output, and -layout keeps words in their printed places
    // so that phrases can be searched for.
    const std::string text = toolOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null", read);
    EXPECT_NE(text.find("Customer (1) Oakwood Public Library District"), std::string::npos) << text;
    EXPECT_NE(text.find("Tax exempt"), std::string::npos) << text;
    EXPECT_NE(text.find("Retainage"), std::string::npos) << text;
    // This absence means something only because the searches above have shown that the text was
    // really read.
    EXPECT_EQ(text.find("Site access"), std::string::npos) << "a job's note is not the customer's";
}

TEST_F(NotesCallTest, TheJobsNotesListUnderTheJob)
{
    const fs::path script = test.dataFolder() / "job-notes.txt";
    const fs::path shot = test.dataFolder() / "job-notes.png";
    // The picture is taken before Close, while the window is still there.
    std::ofstream(script) << "press DASTAGALL\n"
                             "shot " + shot.string() + "\n"
                             "press Close\n";
    // The same two fields that chose the customer for printing choose the job here: JCHeader and
    // 2701.
    const auto [status, output] = call({"BrowseNote", "--set", "JOBFIELD=JCHeader", "--set", "REPORTFILTER=2701",
                                        "--window-script", QString::fromStdString(script.string())});
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: BrowseNote \"Notes\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(NotesCallTest, TheNotesListShowsTheChosenTypeAndCustomer)
{
    const fs::path script = test.dataFolder() / "notes-by-type.txt";
    const fs::path shot = test.dataFolder() / "notes-by-type.png";
    // Each expect follows the press that should bring its note up. Under Radio1 the customer is
    // set first, since the note expected there is that customer's.
    std::ofstream(script) << "press NOTETYPE:Radio4\n"
                             "expect NOTE:NOTE Deliveries by the alley only before 7 a.m.; the clinic's lot stays open. "
                             "Gate code 4412.\n"
                             "press NOTETYPE:Radio1\n"
                             "set ARC:CUSTOMERID Oakwood Public Library District\n"
                             "expect NOTE:NOTE The district is tax exempt: certificate E-4471 on file with the clerk. "
                             "Bill to the board office, attention Mrs. Ferris.\n"
                             "shot " + shot.string() + "\n"
                             "close\n";
    // No field is set on the command line; the type and customer come from the script alone.
    const auto [status, output] = call({"BrowseNotes", "--window-script", QString::fromStdString(script.string())});
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: BrowseNotes \"Caption\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot));
}

} // namespace
} // namespace corlane::host
