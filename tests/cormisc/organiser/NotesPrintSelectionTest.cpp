/*
 * Checks which notes are printed and the texts that go with them. SelectNotesToPrint picks the
 * notes by print type: all of an owner's notes, those between two dates, the highlighted one or
 * the tagged ones. NotesKindOfMode first turns the caller's word into the kind stored in the
 * notes. The remaining functions build the date range line, the owner line, and the head and lines
 * of the export, where columns are separated by tabs.
 */
#include "cormisc/organiser/NotesPrintSelection.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/NOTES.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Evenly spaced days, so that a range can include or leave out each note by itself.
const Date March1 = makeDate(3, 1, 2027);
const Date March5 = makeDate(3, 5, 2027);
const Date March9 = makeDate(3, 9, 2027);

// Three notes of customer 1042 dated 1, 5 and 9 March, and a note of another customer.
class NotesPrintSelectionTest : public ::testing::Test {
protected:
    NotesPrintSelectionTest() : company({&data::NOTES::def(), &data::ARCUST::def()})
    {
        // Only the ids of customer 1042's notes are kept, for the tagged case. The other
        // customer's note shares 5 March with Second, so a selection by date alone would pick up
        // one note too many.
        ids.push_back(add("ARCust", "1042", March1, "First"));
        ids.push_back(add("ARCust", "1042", March5, "Second"));
        ids.push_back(add("ARCust", "1042", March9, "Third"));
        add("ARCust", "77", March5, "Other");
    }

    // Returns the record id that primeAutoInc assigned, which is what the tags refer to.
    std::int32_t add(const char* kind, const char* id, Date date, const char* heading)
    {
        data::Table<data::NOTES>& notes = company.session().access<data::NOTES>();
        EXPECT_EQ(notes.open(), 0);
        notes.clear();
        EXPECT_EQ(notes.primeAutoInc(), 0);
        notes.rec().Filename = kind;
        notes.rec().EntityID = id;
        notes.rec().Date = date;
        notes.rec().Heading = heading;
        notes.rec().Note = std::string(heading) + " text";
        EXPECT_EQ(notes.insert(), 0);
        return notes.rec().RecordID;
    }

    // Runs the selection for customer 1042. options is passed by reference because the selection
    // may exchange its dates, and a test looks at them afterwards.
    std::vector<std::string> headings(NotesPrintOptions& options, const char* mode, std::vector<std::int32_t> tags = {})
    {
        std::vector<data::NOTES::Record> notes;
        // The highlighted note is handed in as a record and never stored in the table, so finding
        // its heading in the result shows that the record itself was used.
        data::NOTES::Record highlighted;
        highlighted.Heading = "Highlighted";
        EXPECT_EQ(SelectNotesToPrint(company.session(), options, mode, "1042", tags, highlighted, notes), 0);
        std::vector<std::string> result;
        for (const data::NOTES::Record& note : notes)
            result.push_back(note.Heading.str());
        return result;
    }

    data::testing::TestCompany company;
    std::vector<std::int32_t> ids;
};

TEST_F(NotesPrintSelectionTest, DatesGivenTheWrongWayRoundAreExchangedAndAllThreePrint)
{
    NotesPrintOptions options{NotesPrintType::Dates, March9, March1};
    EXPECT_EQ(headings(options, "ARCust"), (std::vector<std::string>{"First", "Second", "Third"}));
    // The exchange is written back into the caller's options, so the range text built from them
    // afterwards reads from 1 to 9 March and not the other way round.
    EXPECT_EQ(options.dateFrom, March1);
    EXPECT_EQ(options.dateTo, March9);
    EXPECT_EQ(NotesDateRangeText(options.dateFrom, options.dateTo), "   Notes Entered Between 03/01/27 and 03/09/27");
}

// The range includes both ends, so equal dates select that one day, and the text changes from
// Between to On.
TEST_F(NotesPrintSelectionTest, OneDateSelectsTheNotesOfThatDay)
{
    NotesPrintOptions options{NotesPrintType::Dates, March5, March5};
    EXPECT_EQ(headings(options, "ARCust"), (std::vector<std::string>{"Second"}));
    EXPECT_EQ(NotesDateRangeText(March5, March5), "   Notes Entered On 03/05/27");
}

TEST_F(NotesPrintSelectionTest, EachPrintTypeSelectsItsNotes)
{
    // The dates of 0 play no part for this type, nor for the two below.
    NotesPrintOptions all{NotesPrintType::All, 0, 0};
    EXPECT_EQ(headings(all, "ARCust"), (std::vector<std::string>{"First", "Second", "Third"}));
    // The overview's word for the kind selects the notes filed under the kind.
    EXPECT_EQ(headings(all, "Customer"), (std::vector<std::string>{"First", "Second", "Third"}));
    NotesPrintOptions highlighted{NotesPrintType::Highlighted, 0, 0};
    EXPECT_EQ(headings(highlighted, "ARCust"), (std::vector<std::string>{"Highlighted"}));
    // The tagged notes come in the order of the tags, not by date: ids[2], 9999, ids[0] gives
    // Third and then First. With no tags, nothing is printed.
    NotesPrintOptions tagged{NotesPrintType::Tagged, 0, 0};
    EXPECT_EQ(headings(tagged, "ARCust"), (std::vector<std::string>{}));
    // A tagged id whose note is gone prints nothing for it.
    EXPECT_EQ(headings(tagged, "ARCust", {ids[2], 9999, ids[0]}), (std::vector<std::string>{"Third", "First"}));
}

TEST(NotesKindOfMode, TheOverviewsWordsMeanTheKindsTheirNotesCarry)
{
    struct Case {
        const char* mode;
        const char* kind;
    };
    // The last two cases have no word of their own: they already are stored kinds and come back
    // unchanged.
    const Case cases[] = {{"Customer", "ARCust"}, {"Vendor", "APVendor"}, {"Employee", "PREmp"},
                          {"Job", "JCHeader"},    {"PO", "POMaster"},     {"GLTransGro", "GLTG"},
                          {"ARInv", "ARInv"},     {"JCCost", "JCCost"}};
    for (const Case& c : cases)
        EXPECT_EQ(NotesKindOfMode(c.mode), c.kind) << c.mode;
}

TEST_F(NotesPrintSelectionTest, TheDescriptionAndExportLinesNameTheOwner)
{
    // The customer is only set in the record buffer and not stored, so the owner line is built
    // from whatever record the session holds. A caller must have the right customer loaded.
    data::ARCUST::Record& customer = company.session().rec<data::ARCUST>();
    customer.CUSTOMERID = 1042;
    customer.CustomerName = "Acme Paving";
    const std::string description = NotesDescriptionLine(company.session(), "Customer");
    EXPECT_EQ(description, "Customer (1042) Acme Paving");
    // Five lines come back: company, title, owner, a blank line and the column names. The two
    // checks by index below rely on this order.
    EXPECT_EQ(NotesExportHead("Darnmoor Builders", "Customer", description),
              (std::vector<std::string>{"Darnmoor Builders", "Notes", "Customer (1042) Acme Paving", "",
                                        "Date\tHeading\tNote Body"}));
    // Employment history has its own title and two more columns, Type and New Wage.
    EXPECT_EQ(NotesExportHead("X", "EmployeeH", "").at(4), "Date\tHeading\tType\tNew Wage\tNote Body");
    EXPECT_EQ(NotesExportHead("X", "EmployeeH", "").at(1), "Employment History");
    EXPECT_EQ(NotesDescriptionLine(company.session(), "Unknown"), "");

    data::NOTES::Record note;
    note.Date = March5;
    note.Heading = "Call first  ";
    note.Note = "Gate code 4412  ";
    // The export writes the year with four digits, unlike the range text above, and cuts the
    // trailing blanks of heading and text.
    EXPECT_EQ(NoteExportLine(note), "03/05/2027\tCall first\tGate code 4412");
    note.Date = 0;
    // A note without a date gives an empty first column. The tab stays, so heading and text remain
    // in their columns.
    EXPECT_EQ(NoteExportLine(note), "\tCall first\tGate code 4412");
}

} // namespace
} // namespace corlane::cormisc
