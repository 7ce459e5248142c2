// The report export's files: each choice writes the report's lines (their first CR LF pair taken
// out) into the user's export file in the temporary folder and names it in PDFFILENAME; the
// notes report hands its lines over only when the user asked for an export while it ran.

#include "cormisc/transfer/reportexport/ReportExportFile.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/NotesPrintSelection.h"
#include "cormisc/organiser/PrintNotes.h"
#include "cormisc/postingreports/RecordingReportOutput.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Tests the export at two levels. ExportReportLines is called directly on lines placed in RXQUEUE,
// and the files are read back byte by byte or, for a workbook, through unzip. PrintNotes is run
// with a recording output and a callback that stands in for the export, to see whether the
// callback is reached. Both levels share the company's globals: the user id and temporary folder
// decide the file name, and EXPORTME decides whether the notes report exports.
std::string fileText(const std::filesystem::path& file)
{
    // Binary mode returns the CR LF pairs as they are in the file. A file that cannot be opened
    // gives an empty text.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The workbook's texts, in the order it keeps them.
std::string workbookStrings(const std::filesystem::path& file)
{
    // Needs the unzip command on the machine. If it is missing or the file is no archive, the text
    // comes back empty and the caller's searches fail. The unique_ptr closes the pipe on return
    // and does nothing when popen gave null.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        ::popen(("unzip -p '" + file.string() + "' xl/sharedStrings.xml 2>/dev/null").c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    // fgets hands over at most 4095 characters a time, so the pieces are joined until the end; the
    // XML may be one very long line.
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    return text;
}

class ReportExportFileTest : public ::testing::Test {
protected:
    ReportExportFileTest() : company({&data::NOTES::def(), &data::SYSTEMS::def(), &data::USERFILE::def()})
    {
        // The user id starts the file name: DEM gives DEM-Export.txt.
        company.globals.USERID = "DEM";
        company.globals.GLO_TEMPPATH = folder.path().string();
    }

    // Empties the queue first, so a test can call this in a loop without the lines of the round
    // before turning up in the next file.
    void queue(const std::vector<std::string>& lines)
    {
        company.globals.RXQUEUE.free();
        for (const std::string& line : lines) {
            company.globals.RXQUEUE.buffer.line = line;
            company.globals.RXQUEUE.add();
        }
    }

    testsupport::TempFolder folder;
    data::testing::TestCompany company;
};

TEST_F(ReportExportFileTest, EachChoiceWritesTheLinesIntoItsOwnFile)
{
    struct Case {
        ReportExportChoice choice;
        const char* name;
    };
    const Case cases[] = {{ReportExportChoice::Text, "DEM-Export.txt"},
                          {ReportExportChoice::Document, "DEM-Export.doc"},
                          {ReportExportChoice::Spreadsheet, "DEM-Export.xlsx"}};
    for (const Case& c : cases) {
        // The first CR LF of a line goes, a second one stays.
        queue({"Darnmoor Builders", "Date\tHeading\tNote Body", "03/01/2027\tGate\tline one\r\nline two\r\nthree"});
        std::string errorText;
        const std::filesystem::path file = ExportReportLines(company.session(), c.choice, errorText);
        ASSERT_EQ(file, folder.path() / c.name) << errorText;
        EXPECT_EQ(company.globals.PDFFILENAME.str(), file.string());
        if (c.choice == ReportExportChoice::Spreadsheet) {
            const std::string strings = workbookStrings(file);
            for (const char* cell : {"Darnmoor Builders", "Heading", "Note Body", "03/01/2027", "line oneline two"})
                EXPECT_NE(strings.find(cell), std::string::npos) << cell << " in " << strings;
        } else {
            // Of "line one CR LF line two CR LF three" the first pair goes, which joins the first
            // two parts, and the second pair stays. Each queued line then gets its own CR LF at
            // the end, and the tabs are kept in both formats.
            EXPECT_EQ(fileText(file), "Darnmoor Builders\r\nDate\tHeading\tNote Body\r\n"
                                      "03/01/2027\tGate\tline oneline two\r\nthree\r\n")
                << c.name;
        }
    }
}

// A report line is longer than the export table's 512 characters: it reaches the file whole.
TEST_F(ReportExportFileTest, ALineOfSevenHundredCharactersIsWrittenWhole)
{
    std::string line;
    // The pieces grow from 6 to 8 characters with their number: up to cell100 they make 698,
    // cell101 takes the line to 706, and the resize cuts it back to exactly 700.
    for (int column = 0; line.size() < 700; ++column)
        line += "cell" + std::to_string(column) + "\t";
    line.resize(700);
    for (const ReportExportChoice choice : {ReportExportChoice::Text, ReportExportChoice::Document}) {
        queue({line});
        std::string errorText;
        const std::filesystem::path file = ExportReportLines(company.session(), choice, errorText);
        ASSERT_FALSE(file.empty()) << errorText;
        EXPECT_EQ(fileText(file), line + "\r\n") << file;
    }
}

TEST_F(ReportExportFileTest, AFolderThatIsNotThereWritesNothingAndSaysWhy)
{
    // The folder is named but not created, so opening the file has to fail.
    company.globals.GLO_TEMPPATH = (folder.path() / "gone").string();
    queue({"Notes"});
    std::string errorText;
    EXPECT_TRUE(ExportReportLines(company.session(), ReportExportChoice::Text, errorText).empty());
    EXPECT_NE(errorText.find((folder.path() / "gone" / "DEM-Export.txt").string()), std::string::npos) << errorText;
    // The name is set by a successful export alone; after a failure it must still be empty, as it
    // was in the new company.
    EXPECT_TRUE(company.globals.PDFFILENAME.str().empty());
}

// An output whose user asks for an export while the pages are shown, as the previewer may.
class ExportingReportOutput : public testing::RecordingReportOutput {
public:
    explicit ExportingReportOutput(data::Globals& globals) : globals_(globals) {}

    PostingReportAnswer deliver(const report::PageModel& pages, const PostingReportDelivery& delivery) override
    {
        // The flag is raised during delivery, after the report has started, and so after the point
        // where the run clears an older request.
        globals_.EXPORTME = 1;
        return RecordingReportOutput::deliver(pages, delivery);
    }

private:
    data::Globals& globals_;
};

// The note's file name and entity match JOBFIELD and REPORTFILTER, so the report has one note to
// print in each of the three runs.
TEST_F(ReportExportFileTest, TheNotesReportHandsItsLinesOverOnlyWhenAnExportWasAskedWhileItRan)
{
    data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.open(), 0);
    systems.clear();
    ASSERT_EQ(systems.insert(), 0);
    data::Table<data::NOTES>& notes = company.session().access<data::NOTES>();
    ASSERT_EQ(notes.open(), 0);
    notes.clear();
    ASSERT_EQ(notes.primeAutoInc(), 0);
    notes.rec().Filename = "ARCust";
    notes.rec().EntityID = "1042";
    notes.rec().Date = makeDate(3, 1, 2027);
    notes.rec().Heading = "Gate";
    ASSERT_EQ(notes.insert(), 0);
    company.globals.COMPANYNAME = "Darnmoor Builders";
    company.globals.PDFPATH = folder.path().string();
    company.globals.JOBFIELD = "ARCust";
    company.globals.REPORTFILTER = "1042";
    // The print options outlive a single report, so they are put back to their defaults before the
    // runs.
    ProgramNotesPrintOptions() = {};
    struct Case {
        bool askedBefore; // EXPORTME 1 before the run: the run clears it
        bool askedWhileShown;
        int exports;
    };
    for (const Case c : {Case{true, false, 0}, Case{false, true, 1}, Case{false, false, 0}}) {
        company.globals.EXPORTME = c.askedBefore ? 1 : 0;
        int exports = 0;
        std::size_t lines = 0;
        // The queue is counted inside the callback, while the report's lines are known to be in
        // it.
        const auto exportLines = [&] {
            ++exports;
            lines = company.globals.RXQUEUE.records();
        };
        testing::RecordingReportOutput plain;
        ExportingReportOutput exporting(company.globals);
        // The same report runs with either output; what differs is whether EXPORTME is raised
        // during delivery.
        EXPECT_FALSE(PrintNotes(company.session(), c.askedWhileShown ? &exporting : &plain, exportLines).failed());
        EXPECT_EQ(exports, c.exports);
        if (c.exports == 1) {
            EXPECT_EQ(lines, 6u); // the five head lines and the note's
        }
    }
}

} // namespace
} // namespace corlane::cormisc
