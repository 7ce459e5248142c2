// Find over the rows of a tab (from the row after the selected one, wrapping, the selected row
// last), the tag view and the tags of "tag All" and "Rev tags", and the column orders.

#include "cormisc/utilities/logtools/PostLogSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Tests the functions that search, tag and sort a tab's rows, all on lists held in memory. Each
// test starts from the same four rows, whose record ids deliberately differ from their positions:
// searches answer with a position, while tags and sort results are compared by record id. The
// functions that pick or tag rows return new lists, but sortPostLogRows rearranges the list it is
// given.
PostLogListRow postLogSearchRow(std::int32_t id, Date date, Time time, const char* user, const char* description,
                                const char* journal, const char* confirmation, bool tagged = false)
{
    PostLogListRow row;
    row.recordId = id;
    row.dateValue = date;
    row.timeValue = time;
    row.userId = user;
    row.description = description;
    // "Completed" stands only here and not in the description, which lets a search show whether it
    // looked at the whole text.
    row.text = std::string("0002  ") + description + " Completed";
    row.journalCheck = journal;
    row.confirmationAmount = confirmation;
    row.tagged = tagged;
    return row;
}

// Positions 0 to 3 hold ids 5, 3, 9 and 1, from the newest to the oldest; ids 3 and 1 are tagged.
std::vector<PostLogListRow> postLogSearchRows()
{
    return {postLogSearchRow(5, makeDate(6, 3, 2027), makeTime(9, 0, 0), "DEM", "AP Invoice Posting", "1042", "24B5E07ZQ"),
            postLogSearchRow(3, makeDate(6, 2, 2027), makeTime(17, 0, 0), "BKP", "Payroll Check Posting", "1041", "1PR000001", true),
            postLogSearchRow(9, makeDate(6, 2, 2027), makeTime(8, 0, 0), "DEM", "ap check posting", "1040", "1CK9D4E44"),
            postLogSearchRow(1, makeDate(5, 30, 2027), makeTime(8, 0, 0), "BKP", "GL Posting", "1039", "1GL000001", true)};
}

TEST(PostLogSearchTest, FindStartsAfterTheSelectedRowWrapsAndEndsWithIt)
{
    const std::vector<PostLogListRow> rows = postLogSearchRows();
    struct Case {
        PostLogSearchKind kind;
        const char* text;
        Date date;
        std::optional<std::size_t> selected;
        bool backups;
        std::optional<std::size_t> found;
    };
    // With row 2 selected, "AP " is looked for in rows 3, 0, 1 and 2 and found at 0. "Payroll"
    // with row 1 selected goes through 2, 3 and 0 before it comes back to 1. Without a selection
    // the search starts at the first row. On the backups tab, journal and confirmation searches
    // find nothing even where a row would match.
    const std::vector<Case> cases{
        {PostLogSearchKind::Description, "ap ", 0, 0, false, 2},          // after the selected row, ignoring case
        {PostLogSearchKind::Description, "AP ", 0, 2, false, 0},          // wraps to the first
        {PostLogSearchKind::Description, "Payroll", 0, 1, false, 1},      // the selected row last
        {PostLogSearchKind::Description, "Purge", 0, 0, false, std::nullopt},
        {PostLogSearchKind::UserId, "bkp", 0, std::nullopt, false, 1},
        {PostLogSearchKind::Date, "", makeDate(6, 2, 2027), 1, false, 2},
        {PostLogSearchKind::Journal, "1039", 0, 0, false, 3},
        {PostLogSearchKind::Journal, "103", 0, 0, false, std::nullopt},   // the whole journal number
        {PostLogSearchKind::Confirmation, "9d4", 0, 0, false, 2},          // a part, ignoring case
        {PostLogSearchKind::Journal, "1039", 0, 0, true, std::nullopt},    // never on the backups tab
        {PostLogSearchKind::Confirmation, "9D4", 0, 0, true, std::nullopt},
        {PostLogSearchKind::Description, "Completed", 0, 0, true, 1},      // the backups' whole text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(static_cast<int>(c.kind)));
        EXPECT_EQ(findPostLogRow(rows, c.selected, {c.kind, c.text, c.date}, c.backups), c.found);
    }
    // An empty list is a search without result, with no row to start from.
    EXPECT_EQ(findPostLogRow({}, std::nullopt, {PostLogSearchKind::Description, "AP", 0}, false), std::nullopt);
    EXPECT_EQ(postLogSearchKind("Confirmation #"), PostLogSearchKind::Confirmation);
    // A caption that names no kind of search gives no value instead of a default kind.
    EXPECT_EQ(postLogSearchKind("Amount"), std::nullopt);
}

TEST(PostLogSearchTest, TheTagViewCyclesAndTagAllOrReverseTagTheListedRowsOnly)
{
    const std::vector<PostLogListRow> rows = postLogSearchRows();
    PostLogTagView view = PostLogTagView::All;
    std::vector<std::string> captions;
    std::vector<std::size_t> counts;
    // Three steps go from All to Tagged, to untagged and back to All, so the last count is the
    // full four rows.
    for (int i = 0; i < 3; ++i) {
        view = nextTagView(view);
        captions.push_back(tagViewCaption(view));
        counts.push_back(rowsInTagView(rows, view).size());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Showing Tagged", "Showing UnTagged", "Show All"}));
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 2, 4}));
    // The ids come back in ascending order, not in the list's order of 5, 3, 9, 1.
    EXPECT_EQ(tagAllRows(rows), (std::vector<std::int32_t>{1, 3, 5, 9}));
    // Gives the ids of the rows that were not tagged: 5 and 9 from the full list, and none when
    // the list holds only the tagged rows 3 and 1.
    EXPECT_EQ(reverseTags(rows), (std::vector<std::int32_t>{5, 9}));
    // Listed are only the untagged rows: the tags of the others are dropped.
    EXPECT_EQ(reverseTags(rowsInTagView(rows, PostLogTagView::Tagged)), (std::vector<std::int32_t>{}));
}

TEST(PostLogSearchTest, TheDateOrdersByDateAndTimeTheDescriptionByTheWholeTextIgnoringCaseAndTheTimeNotAtAll)
{
    struct Case {
        int column;
        bool ascending;
        std::vector<std::int32_t> ids;
    };
    // Column 1 puts id 9 before id 3, as both are of June 2 but 8:00 comes before 17:00. Column 3
    // sorts by user and keeps equal rows in their earlier order, so BKP gives 3, 1 and DEM gives
    // 5, 9. Column 2 leaves the list untouched, and column 5 follows the journal numbers 1039 to
    // 1042.
    for (const Case& c : {Case{1, true, {1, 9, 3, 5}}, Case{1, false, {5, 3, 9, 1}}, Case{4, true, {9, 5, 1, 3}},
                          Case{3, true, {3, 1, 5, 9}}, Case{2, true, {5, 3, 9, 1}}, Case{5, true, {1, 9, 3, 5}}}) {
        SCOPED_TRACE(c.column);
        // Taken afresh for each case, because the sort works in place and equal rows keep the
        // order they had.
        std::vector<PostLogListRow> rows = postLogSearchRows();
        sortPostLogRows(rows, c.column, c.ascending);
        std::vector<std::int32_t> ids;
        for (const PostLogListRow& row : rows)
            ids.push_back(row.recordId);
        EXPECT_EQ(ids, c.ids);
    }
    EXPECT_FALSE(postLogColumnSorts(PostLogTimeColumn));
}

} // namespace
} // namespace corlane::cormisc
