// The notes report end to end: the notes the options select, the description line with its
// date range, the export lines, and a PDF that reads back and passes qpdf's check.

#include "cormisc/organiser/PrintNotes.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/NotesPrintSelection.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// The command's standard output comes back as text, and the caller gets the closing status only
// when it passes a pointer. A pipe that can't be opened gives an empty text and the status -1.
std::string run(const std::string& command, int* status = nullptr)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    // A line longer than 4,095 characters arrives in several pieces. Appending each piece as it
    // comes joins them again, so nothing is cut.
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    // Releasing the pointer before closing keeps the deleter from closing the same pipe a second
    // time. The value is the wait status of the shell, which is 0 only when the command itself
    // ended with 0.
    const int code = pipe ? ::pclose(pipe.release()) : -1;
    if (status != nullptr)
        *status = code;
    return text;
}

// The PDF's text as pdftotext reads it, every run of blanks made one: a text reader drops the
// blank glyphs and spaces the words by their places, so the three blanks before the date range
// read back as one.
std::string collapsedPdfText(const std::string& pdf)
{
    std::string text;
    // A blank is kept only after a character that is not a blank, so "a   b" becomes "a b" and
    // blanks at the very start go. Line ends stay, and an indented line keeps one blank.
    for (const char c : run("pdftotext -layout '" + pdf + "' - 2>/dev/null"))
        if (c != ' ' || (!text.empty() && text.back() != ' '))
            text += c;
    return text;
}

// The queue counts its records from 1, and get() brings one record at a time into the shared
// buffer. The line must therefore be copied out before the next get().
std::vector<std::string> exportLines(data::Globals& globals)
{
    std::vector<std::string> lines;
    for (std::size_t i = 1; i <= globals.RXQUEUE.records(); ++i) {
        globals.RXQUEUE.get(i);
        lines.push_back(globals.RXQUEUE.buffer.line.str());
    }
    return lines;
}

class PrintNotesTest : public ::testing::Test {
protected:
    PrintNotesTest()
        : company({&data::NOTES::def(), &data::ARCUST::def(), &data::SYSTEMS::def(), &data::USERFILE::def()})
    {
        data::Session& session = company.session();
        company.globals.USERID = "DEM";
        company.globals.COMPANYNAME = "Darnmoor Builders";
        company.globals.PDFPATH = pdfFolder.path().string();
        company.globals.REPORTSHADINGCOLOR = -1;
        company.globals.JOBFIELD = "Customer";
        company.globals.REPORTFILTER = "1042";
        company.context.setToday(makeDate(3, 20, 2027));
        data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
        EXPECT_EQ(systems.open(), 0);
        systems.clear();
        systems.rec().CompanyName = "Darnmoor Builders";
        EXPECT_EQ(systems.insert(), 0);
        // The three dates lie four days apart, so a test can pick the outer two as a range or the
        // middle one alone.
        for (const auto& [date, heading] : {std::pair{makeDate(3, 1, 2027), "First"}, std::pair{makeDate(3, 5, 2027), "Second"},
                                            std::pair{makeDate(3, 9, 2027), "Third"}})
            addNote(date, heading);
        // The customer is filled into the session's own record and no row is inserted. The number
        // has to agree with REPORTFILTER and with the notes' EntityID, all 1042.
        data::ARCUST::Record& customer = session.rec<data::ARCUST>();
        customer.CUSTOMERID = 1042;
        customer.CustomerName = "Acme Paving";
    }
    // The options outlive the fixture, so they go back to their defaults here. Otherwise one
    // test's dates or print type would still be set when the next one starts.
    ~PrintNotesTest() override { ProgramNotesPrintOptions() = {}; }

    // A failed ASSERT leaves only this helper, and the caller goes on with its next statement.
    void addNote(Date date, const char* heading)
    {
        data::Table<data::NOTES>& notes = company.session().access<data::NOTES>();
        ASSERT_EQ(notes.open(), 0);
        notes.clear();
        ASSERT_EQ(notes.primeAutoInc(), 0);
        notes.rec().Filename = "ARCust";
        notes.rec().EntityID = "1042";
        notes.rec().Date = date;
        notes.rec().Heading = heading;
        notes.rec().Note = std::string(heading) + " note";
        ASSERT_EQ(notes.insert(), 0);
    }

    std::string pdf() const { return (pdfFolder.path() / "Notes.pdf").string(); }

    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // company is made and is removed after the company is gone.
    testsupport::TempFolder pdfFolder;
    data::testing::TestCompany company;
};

TEST_F(PrintNotesTest, DatesTheWrongWayRoundPrintAllThreeUnderTheirRange)
{
    // The range is given as 9 March to 1 March. The report is expected to swap the ends and to
    // count both, since "First" lies on one of them and "Third" on the other.
    ProgramNotesPrintOptions() = {NotesPrintType::Dates, makeDate(3, 9, 2027), makeDate(3, 1, 2027)};
    ASSERT_FALSE(PrintNotes(company.session(), nullptr).failed());
    const std::string text = collapsedPdfText(pdf());
    EXPECT_NE(text.find("Customer (1042) Acme Paving Notes Entered Between 03/01/27 and 03/09/27"), std::string::npos)
        << text;
    for (const char* heading : {"First", "Second", "Third"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    int status = -1;
    run("qpdf --check '" + pdf() + "' >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    // Five heading lines come before the notes: company, report name, customer, an empty line and
    // the column names. Each note adds one line with its fields parted by tabs, and here the year
    // has four digits where the PDF shows two.
    EXPECT_EQ(exportLines(company.globals),
              (std::vector<std::string>{"Darnmoor Builders", "Notes", "Customer (1042) Acme Paving", "",
                                        "Date\tHeading\tNote Body", "03/01/2027\tFirst\tFirst note",
                                        "03/05/2027\tSecond\tSecond note", "03/09/2027\tThird\tThird note"}));
}

// Equal ends select a single day and change the wording from "Between ... and ..." to "On ...".
TEST_F(PrintNotesTest, OneDayPrintsItsNoteOnly)
{
    ProgramNotesPrintOptions() = {NotesPrintType::Dates, makeDate(3, 5, 2027), makeDate(3, 5, 2027)};
    ASSERT_FALSE(PrintNotes(company.session(), nullptr).failed());
    const std::string text = collapsedPdfText(pdf());
    EXPECT_NE(text.find("Customer (1042) Acme Paving Notes Entered On 03/05/27"), std::string::npos) << text;
    EXPECT_NE(text.find("Second"), std::string::npos) << text;
    EXPECT_EQ(text.find("First"), std::string::npos);
    // Five heading lines and one note make 6, which also rules out "Third", a heading the text
    // checks above don't look for.
    EXPECT_EQ(exportLines(company.globals).size(), 6u);
}

TEST_F(PrintNotesTest, TaggedWithoutTagsPrintsNothing)
{
    ProgramNotesPrintOptions() = {NotesPrintType::Tagged, 0, 0};
    // The 3 in the message is the count of notes the constructor added, so adding a note there
    // changes this text.
    company.port.expect("Nothing to Print...|Your Limits have excluded all 3 records!", 1);
    ASSERT_FALSE(PrintNotes(company.session(), nullptr).failed());
    // Nothing left to expect means the message was really shown. An empty selection is no failure,
    // and the export still holds its five heading lines.
    EXPECT_EQ(company.port.remaining(), 0u);
    EXPECT_EQ(exportLines(company.globals).size(), 5u);
}

} // namespace
} // namespace corlane::cormisc
