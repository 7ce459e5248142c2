// The posting log browser's paged list against the tab's rows read whole: the same rows in the
// same order on every tab and in every order the pages follow, across page ends, and the same
// row found by every kind of search from every selected row.

#include "cormisc/utilities/logtools/LogToolsCompany.h"

#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/logtools/PostLogList.h"
#include "cormisc/utilities/logtools/PostLogPages.h"
#include "cormisc/utilities/logtools/PostLogSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace post_log_pages_test {

// Compares PostLogPages, which reads a tab page by page, with the same tab read whole by
// postLogTabRows and sorted or searched in memory. The company fills one log with a few rows of
// every kind and enough postings to cross page ends. Each test builds the paged list and the whole
// list from the same session, tab and column, then compares counts, record ids and find results.
// The user's payroll right is set before the lists are built, because it decides which rows they
// hold.
class PostLogPagesCompany : public LogToolsCompany {
public:
    PostLogPagesCompany()
    {
        row("P", "0002  AP Invoice Posting Completed", 9, 1, 9, "24B5E07ZQ", 812);
        row("P", "0003  Payroll Posting Completed", 1, 2, 9, "1PR000001", 813);
        row("P", "0002  ap check posting Completed", 6, 2, 15, "1CK9D4E44", 814);
        // Ties with the row before it on date and time, so the two lists must also agree on the
        // order of equal rows.
        row("P", "0002  GL Posting Completed", 4, 2, 15, "1GL000001", 815); // same date and time
        // Has the confirmation number and journal of the first posting but no "Completed" in its
        // text, which keeps it off the Postings tab.
        row("P", "0001  Start AP Invoice Posting", 9, 2, 16, "24B5E07ZQ", 812); // a run's log line
        row("M", "Month end closed", 0, 3, 8, "", 0);
        // The system's text is 24 characters long, so 196 blanks bring it to 220, where the user's
        // own description starts.
        row("B", std::string("Backup of all data files").append(220 - 24, ' ') + "Before year end", 0, 3, 7, "", 0);
        row("R", "Restore of APINV", 0, 1, 7, "", 0);
        row("G", "Purge two", 0, 3, 9, "", 0);
        row("G", "Purge one", 0, 1, 9, "", 0);
        row("C", "PR Instant Check  Check No: 5521  Check Date: 06/02/27  Amount: 812.40  Payee: Dana Emery", 7, 2, 11, "", 0);
        row("C", "Instant Chk: AP Check#: 10452  Date: 06/01/27  Amt: 1,250.00  Payee: Acme", 6, 1, 11, "", 0);
        row("D", "Instant check deleted", 6, 3, 11, "", 0);
        row("A", "Undone", 6, 3, 12, "1CK000009", 0);
        row("A", "Undone payroll", 1, 2, 12, "1PR000009", 0);
        // Post type 40 has no description of its own, so the row is listed under its own text.
        row("A", "Undone of no known type", 40, 1, 12, "", 0);
        // More postings than a page holds, two to a day.
        for (int n = 0; n < 70; ++n)
            row("P", "0002  Bulk Posting " + std::to_string(n) + " Completed", 9, 4 + n / 2, 8 + n % 2,
                "BULK" + std::to_string(n), 900 + n);
    }

    // Even days belong to user BKP and odd days to DEM, so a search by user has rows to find and
    // rows to pass over.
    void row(const char* type, const std::string& text, int postType, int day, int hour, const std::string& confirmation,
             std::int32_t journal)
    {
        add<data::POSTLOG>([&](data::POSTLOG::Record& r) {
            r.Type = type;
            r.Error = text;
            r.PostType = static_cast<std::uint8_t>(postType);
            r.ConfirmationNo = confirmation;
            r.JournalID = journal;
            r.UserID = day % 2 == 0 ? "BKP" : "DEM";
            r.Date = makeDate(6, day, 2027);
            r.Time = makeTime(hour, 0, 0);
        });
    }

    // Gives the list the pages are measured against. Column 0 stands for the tab's own order, so
    // nothing is sorted and the direction has no effect.
    std::vector<PostLogListRow> inHand(PostLogTab tab, int column, bool ascending)
    {
        std::vector<PostLogListRow> rows = postLogTabRows(session(), tab, {});
        if (column > 0)
            sortPostLogRows(rows, column, ascending);
        return rows;
    }
};

std::vector<std::int32_t> recordIdsOf(const std::vector<PostLogListRow>& rows)
{
    std::vector<std::int32_t> ids;
    for (const PostLogListRow& row : rows)
        ids.push_back(row.recordId);
    return ids;
}

// Reads row by row and puts each id in front of the earlier ones, so the result is in list order
// although the reading runs backwards. The index is signed: with an empty list it starts at -1 and
// the loop does not run.
std::vector<std::int32_t> pagedIds(PostLogPages& pages)
{
    std::vector<std::int32_t> ids;
    // From the end back to the start, so that each page is reached from the pages read before.
    for (std::int64_t at = pages.count() - 1; at >= 0; --at)
        ids.insert(ids.begin(), pages.row(at).recordId);
    return ids;
}

const std::vector<PostLogTab> postLogPagesTabs{PostLogTab::Postings, PostLogTab::Backups, PostLogTab::Purges,
                                               PostLogTab::InstantChecks, PostLogTab::Abandoned};

// Runs 80 combinations: two payroll rights, five tabs, four columns and two directions. The trace
// names the combination that failed.
TEST(PostLogPagesTest, EveryTabListsTheRowsOfItsTabInEveryOrderThePagesFollow)
{
    PostLogPagesCompany company;
    for (const bool payroll : {false, true}) {
        company.changeUser([payroll](data::USERFILE::Record& user) { user.ViewPayrollPostings = payroll ? 1 : 0; });
        for (const PostLogTab tab : postLogPagesTabs)
            for (const int column : {0, 1, 3, 4})
                for (const bool ascending : {true, false}) {
                    SCOPED_TRACE("payroll " + std::to_string(payroll) + " tab " + std::to_string(static_cast<int>(tab))
                                 + " column " + std::to_string(column) + (ascending ? " up" : " down"));
                    // Only columns the pages can follow belong in the loop above; the journal
                    // column 5, for one, is refused at the end of the test.
                    ASSERT_TRUE(postLogColumnPages(column));
                    PostLogPages pages(company.session(), tab, column, ascending);
                    const std::vector<PostLogListRow> whole = company.inHand(tab, column, ascending);
                    // Stops the test on a wrong count, since the checks below use the count to
                    // index rows.
                    ASSERT_EQ(pages.count(), static_cast<std::int64_t>(whole.size()));
                    EXPECT_EQ(pagedIds(pages), recordIdsOf(whole));
                    // recordIds() answers in ascending id order whatever the list's order, so the
                    // expected ids are sorted before the comparison.
                    std::vector<std::int32_t> sorted = recordIdsOf(whole);
                    std::sort(sorted.begin(), sorted.end());
                    EXPECT_EQ(pages.recordIds(), sorted);
                    if (!whole.empty()) {
                        // Ids alone would not show a row read with wrong contents, so the last
                        // row's shown texts and its red mark are compared as well.
                        const PostLogListRow& last = pages.row(pages.count() - 1);
                        EXPECT_EQ(last.description, whole.back().description);
                        EXPECT_EQ(last.confirmationAmount, whole.back().confirmationAmount);
                        EXPECT_EQ(last.red, whole.back().red);
                    }
                }
    }
    EXPECT_FALSE(postLogColumnPages(5));
    EXPECT_FALSE(postLogColumnPages(7));
}

// Uses findPostLogRow on the whole list as the reference for PostLogPages::find. Payroll postings
// are made visible first, so that they take part in the searches.
TEST(PostLogPagesTest, FindAgreesWithTheSearchOverTheTabsRowsFromEverySelectedRow)
{
    PostLogPagesCompany company;
    const std::vector<PostLogSearch> searches{
        {PostLogSearchKind::Description, "ap ", 0},
        {PostLogSearchKind::Description, "Completed", 0},        // never in a posting's description
        {PostLogSearchKind::Description, "abandoned", 0},        // the abandoned types' descriptions
        {PostLogSearchKind::Description, "undone of", 0},        // an abandoned row of no known type
        {PostLogSearchKind::Description, "year end", 0},         // a backup's user description
        {PostLogSearchKind::Description, "bulk posting 6", 0},
        {PostLogSearchKind::Description, "%", 0},                // no wildcard
        {PostLogSearchKind::UserId, "bkp", 0},
        {PostLogSearchKind::Date, "", makeDate(6, 2, 2027)},
        {PostLogSearchKind::Journal, "814", 0},
        {PostLogSearchKind::Journal, "81", 0},                   // the whole number only
        {PostLogSearchKind::Journal, "5521", 0},                 // an instant check's number
        {PostLogSearchKind::Journal, "", 0},                     // rows without a number
        {PostLogSearchKind::Confirmation, "9d4", 0},
        {PostLogSearchKind::Confirmation, "1,250", 0},           // an instant check's amount
        {PostLogSearchKind::Confirmation, "bulk6", 0},
        {PostLogSearchKind::Confirmation, "x' OR '1'='1", 0},    // only ever a value
    };
    company.changeUser([](data::USERFILE::Record& user) { user.ViewPayrollPostings = 1; });
    for (const PostLogTab tab : postLogPagesTabs)
        for (const int column : {0, 4}) {
            PostLogPages pages(company.session(), tab, column, true);
            const std::vector<PostLogListRow> whole = company.inHand(tab, column, true);
            // The reference search has to be told that it is on the backups tab, where it looks
            // through the whole text; the pages know their tab from the constructor.
            const bool backups = tab == PostLogTab::Backups;
            // An empty selection means that no row is selected. Every seventh row and the last one
            // follow: for a list of 75 rows that is 0, 7 and so on up to 70, then 74. The last row
            // matters because a search from there has to wrap at once.
            std::vector<std::optional<std::int64_t>> selections{std::nullopt};
            for (std::int64_t at = 0; at < static_cast<std::int64_t>(whole.size()); at += 7)
                selections.push_back(at);
            if (!whole.empty())
                selections.push_back(static_cast<std::int64_t>(whole.size()) - 1);
            for (const PostLogSearch& search : searches)
                for (const std::optional<std::int64_t>& selected : selections) {
                    SCOPED_TRACE("tab " + std::to_string(static_cast<int>(tab)) + " column " + std::to_string(column) + " '"
                                 + search.text + "' kind " + std::to_string(static_cast<int>(search.kind)) + " from "
                                 + (selected ? std::to_string(*selected) : std::string("none")));
                    const std::optional<std::size_t> expected = findPostLogRow(
                        whole, selected ? std::optional<std::size_t>(static_cast<std::size_t>(*selected)) : std::nullopt,
                        search, backups);
                    const std::optional<std::int64_t> found = pages.find(search, selected);
                    // Both must find a row or both find none. This has to stop the test, because
                    // the next step reads both values.
                    ASSERT_EQ(found.has_value(), expected.has_value());
                    if (found) {
                        EXPECT_EQ(*found, static_cast<std::int64_t>(*expected));
                    }
                }
        }
}

// The new row has the latest date of the three and still comes last, as this tab lists its purges
// in the order they were added.
TEST(PostLogPagesTest, ARefreshSeesRowsAddedAndTheCountIsTheStoresOwn)
{
    PostLogPagesCompany company;
    PostLogPages pages(company.session(), PostLogTab::Purges);
    ASSERT_EQ(pages.count(), 2);
    EXPECT_EQ(pages.row(1).description, "Purge one");
    company.row("G", "Purge three", 0, 4, 9, "", 0);
    EXPECT_EQ(pages.count(), 2); // counted once, until refreshed
    pages.refresh();
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.row(2).description, "Purge three");
}

} // namespace post_log_pages_test
} // namespace corlane::cormisc::testing
