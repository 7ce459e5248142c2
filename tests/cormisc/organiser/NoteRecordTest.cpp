/*
 * Checks the life of a note record and the hand-over of its owner. PrimeNewNote fills the
 * session's record buffer, InsertNote stores that buffer with a sort number, and NoteIsEmpty
 * decides whether there is anything worth keeping. NoteOwnerFromHandOver splits the text by which
 * a caller names the owner.
 */
#include "cormisc/organiser/NoteRecord.h"
#include "cormisc/organiser/NoteOwner.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/USERFILE.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

// The user and the day are fixed because PrimeNewNote takes both from the session and not from its
// arguments.
class NoteRecordTest : public ::testing::Test {
protected:
    NoteRecordTest() : company({&data::NOTES::def(), &data::USERFILE::def()})
    {
        company.globals.USERID = "DEM";
        company.context.setToday(makeDate(3, 5, 2027));
    }
    data::testing::TestCompany company;
};

TEST_F(NoteRecordTest, ANewNoteIsPrimedWithTodayTheUserTheKindAndTwentyCharactersOfTheId)
{
    data::NOTES::Record& note = company.session().rec<data::NOTES>();
    // A leftover from an earlier note, to show that priming clears the buffer before filling it.
    note.Heading = "left over";
    PrimeNewNote(company.session(), "JCCost", "1042-ELM STREET 0100-200 trailing");
    EXPECT_EQ(note.Date, makeDate(3, 5, 2027));
    EXPECT_EQ(note.UserID.str(), "DEM");
    EXPECT_EQ(note.Filename.str(), "JCCost");
    // The id is cut after twenty characters, so two owners that differ only beyond that point
    // would share their notes.
    EXPECT_EQ(note.EntityID.str(), "1042-ELM STREET 0100");
    EXPECT_EQ(note.Heading.str(), "");
    EXPECT_EQ(note.Behaviors.str(), "");
}

// One filled field of the three is enough to keep a note. Blanks alone do not count as text, and a
// date of 0 counts as none.
TEST(NoteIsEmpty, OnlyANoteWithoutDateSubjectAndTextIsRefused)
{
    struct Case {
        Date date;
        const char* heading;
        const char* text;
        bool empty;
    };
    const Case cases[] = {{0, "", "", true},
                          {0, "   ", "  ", true},
                          {82563, "", "", false},
                          {0, "Subject", "", false},
                          {0, "", "Text", false}};
    for (const Case& c : cases) {
        data::NOTES::Record note;
        note.Date = c.date;
        note.Heading = c.heading;
        note.Note = c.text;
        EXPECT_EQ(NoteIsEmpty(note), c.empty) << c.date << " '" << c.heading << "' '" << c.text << "'";
    }
}

// The sort number is given by InsertNote and not by priming, and the buffer holds it after the
// insert. Three inserts into an empty table give 1, 2 and 3.
TEST_F(NoteRecordTest, EveryNewRowTakesTheNextSortNumber)
{
    for (int i = 0; i < 3; ++i) {
        PrimeNewNote(company.session(), "", "");
        ASSERT_EQ(company.session().access<data::NOTES>().open(), 0);
        ASSERT_EQ(InsertNote(company.session()), 0);
        EXPECT_EQ(company.session().rec<data::NOTES>().SortID, i + 1);
    }
}

// A note may outlive its user. An id without a row gives an empty text, not the bare id, so the
// caller must allow for a blank.
TEST_F(NoteRecordTest, EnteredByNamesTheUserOrNobodyWhenTheUserIsGone)
{
    data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
    ASSERT_EQ(users.open(), 0);
    users.clear();
    users.rec().UserID = "DEM";
    users.rec().FirstName = "Dana";
    users.rec().LastName = "Marsh";
    ASSERT_EQ(users.insert(), 0);
    EXPECT_EQ(NoteEnteredBy(company.session(), "DEM"), "DEM - Dana Marsh");
    EXPECT_EQ(NoteEnteredBy(company.session(), "OLD"), "");
}

TEST(NoteOwner, TheHandOverSplitsIdAndCaptionAtTheSixteenthCharacter)
{
    struct Case {
        const char* filter;
        const char* id;
        const char* caption;
    };
    // The id takes the first fifteen characters without trailing blanks, and the caption starts at
    // the sixteenth. In the third case, 1042 and eleven blanks fill the fifteen. The last case
    // fills them with digits and leaves no caption.
    const Case cases[] = {
        {"12345", "12345", ""},
        {"12345          ", "12345", ""},
        {"1042           Notes for Customer (1042) Acme Paving", "1042", "Notes for Customer (1042) Acme Paving"},
        {"123456789012345", "123456789012345", ""},
    };
    for (const Case& c : cases) {
        const NoteOwner owner = NoteOwnerFromHandOver("ARCust", c.filter);
        EXPECT_EQ(owner.kind, "ARCust");
        EXPECT_EQ(owner.id, c.id) << c.filter;
        EXPECT_EQ(owner.caption, c.caption) << c.filter;
    }
}

} // namespace
} // namespace corlane::cormisc
