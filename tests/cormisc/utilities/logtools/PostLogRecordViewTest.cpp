// What the posting log's record viewers show of a row, and which notes belong to it.

#include "cormisc/utilities/logtools/LogToolsCompany.h"

#include "cordata/tables/NOTES.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/logtools/PostLogRecordView.h"
#include "cormisc/utilities/logtools/PostLogRows.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace post_log_record_view_test {

// Checks what the record viewers show of a posting log row: its date and time, numbers, window
// caption, notes title, and the two halves of a backup's text. These checks call the formatting
// functions directly, without a store. The tests of notes use a company filled with notes that
// differ in owner or id, and compare the headings postLogNotes returns for a confirmation number.
TEST(PostLogRecordViewTest, TheDateAndTimeAreOneTextWithTwoBlanksBetween)
{
    EXPECT_EQ(postLogDateTimeString(makeDate(6, 3, 2027), makeTime(17, 30, 0)), "06/03/27  5:30 PM");
    EXPECT_EQ(postLogDateTimeString(makeDate(12, 31, 2026), makeTime(9, 5, 0)), "12/31/26  9:05 AM");
}

TEST(PostLogRecordViewTest, NumbersAreBlankWhenZero)
{
    EXPECT_EQ(postLogNumberText(0), "");
    EXPECT_EQ(postLogNumberText(812), "812");
    EXPECT_EQ(postLogRevisionText(Decimal(0)), "");
    // Revisions are shown with two decimals, so 1.5 becomes "1.50". parse gives an optional, which
    // is read without a test because the literals here are valid numbers.
    EXPECT_EQ(postLogRevisionText(*Decimal::parse("1.5")), "1.50");
    EXPECT_EQ(postLogRevisionText(*Decimal::parse("-2.25")), "-2.25");
}

struct ViewerTitleCase {
    bool backup;
    int request;
    const char* title;
};

// Request 6 has the same caption in both viewers, while requests 1 and 2 depend on the viewer.
// Request 0 shows the caption used for a request with no text of its own.
TEST(PostLogRecordViewTest, TheCaptionFollowsTheRequestAndTheViewer)
{
    const std::vector<ViewerTitleCase> cases{
        {false, 6, "View Record"},
        {true, 6, "View Record"},
        {false, 1, "Adding a PostLog Record"},
        {true, 1, "Adding a Backup or Restore Record"},
        {false, 2, "Viewing a Posting or Backup Record"},
        {true, 2, "Viewing a Backup or Restore R"},
        {false, 0, "Update the PostLog File"},
    };
    for (const ViewerTitleCase& c : cases)
        EXPECT_EQ(postLogViewerTitle(c.backup, c.request), c.title) << c.backup << " " << c.request;
}

TEST(PostLogRecordViewTest, TheNotesTitleNamesTheJournalAndTheConfirmation)
{
    data::POSTLOG::Record row;
    row.JournalID = 812;
    row.ConfirmationNo = "24B5E07ZQ";
    EXPECT_EQ(postLogNotesTitle(row), "Notes for Posting Journal No. 812, Confirmation No. 24B5E07ZQ");
}

// Notes of the posting log and of other owners, some sharing an id, one blank.
class PostLogNotesCompany : public LogToolsCompany {
public:
    PostLogNotesCompany()
    {
        // All notes have the same date, so the expected order of the headings can only come from
        // the order they were added. The ARCust note shares the id but has another owner, and the
        // longer id begins with the same nine characters; neither may be returned for "24B5E07ZQ".
        note("PostLog", "24B5E07ZQ", "First");
        note("ARCust", "24B5E07ZQ", "Customer's");
        note("PostLog", "24B5E07ZQ1", "Longer id");
        note("PostLog", "", "Blank one");
        note("PostLog", "24B5E07ZQ", "Second");
        note("PostLog", "", "Blank two");
    }

    void note(const char* kind, const char* entity, const char* heading)
    {
        add<data::NOTES>([&](data::NOTES::Record& row) {
            row.Filename = kind;
            row.EntityID = entity;
            row.Heading = heading;
            row.Date = makeDate(6, 3, 2027);
        });
    }

    std::vector<std::string> headings(const char* confirmation)
    {
        std::vector<std::string> found;
        // clip() takes off the blanks that fill the field, and each heading is copied into a
        // string of its own, so it outlives the row.
        for (const data::NOTES::Record& row : postLogNotes(session(), confirmation))
            found.emplace_back(row.Heading.clip());
        return found;
    }
};

TEST(PostLogRecordViewTest, ARowsNotesAreThePostingLogNotesOfItsConfirmationNumberOnly)
{
    PostLogNotesCompany company;
    EXPECT_EQ(company.headings("24B5E07ZQ"), (std::vector<std::string>{"First", "Second"}));
    // A number without notes gives an empty list, not the blank notes.
    EXPECT_EQ(company.headings("99999999Z"), std::vector<std::string>{});
}

// An empty number is matched like any other id, so every posting without a confirmation number
// shows these same two notes.
TEST(PostLogRecordViewTest, RowsWithABlankConfirmationNumberShareTheBlankNotes)
{
    PostLogNotesCompany company;
    EXPECT_EQ(company.headings(""), (std::vector<std::string>{"Blank one", "Blank two"}));
}

TEST(PostLogRecordViewTest, ABackupTextShorterThanTheUsersPartLeavesTheUserDescriptionEmpty)
{
    // This text has 27 characters and the user's part starts after 220, so there is nothing to cut
    // out for it. The three leading blanks are dropped from the system's part.
    const BackupTexts shortText = backupTexts("   Backup of all data files");
    EXPECT_EQ(clip(shortText.system), "Backup of all data files");
    EXPECT_EQ(clip(shortText.user), "");
    const std::string full = std::string(220, 'S') + "Before year end";
    EXPECT_EQ(clip(backupTexts(full).user), "Before year end");
}

} // namespace post_log_record_view_test
} // namespace corlane::cormisc::testing
