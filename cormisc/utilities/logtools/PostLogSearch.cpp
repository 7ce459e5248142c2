/*
 * Searches, filters, tags and sorts the posting log rows already held in memory. postLogRowMatches
 * alone decides what a match is, and findPostLogRow only sets the order in which rows are tried.
 * The tag functions rely on the tagged flag that the caller put in each row, and return new lists
 * of rows or ids; sortPostLogRows instead reorders the caller's own vector.
 */
#include "cormisc/utilities/logtools/PostLogSearch.h"

#include "runtime/Strings.h"

#include <algorithm>
#include <tuple>

namespace corlane::cormisc {

bool postLogRowMatches(const PostLogListRow& row, const PostLogSearch& search, bool backups)
{
    // Blank search text is not refused: a description search then matches every row, since an
    // empty text is found in any other, while a user or journal search matches the rows where that
    // field is blank.
    const std::string wanted = upper(clip(search.text));
    switch (search.kind) {
    case PostLogSearchKind::Date:
        return row.dateValue == search.date;
    case PostLogSearchKind::UserId:
        return upper(clip(row.userId)) == wanted;
    case PostLogSearchKind::Description:
        return upper(backups ? row.text : row.description).find(wanted) != std::string::npos;
    case PostLogSearchKind::Journal:
        return !backups && clip(row.journalCheck) == clip(search.text);
    case PostLogSearchKind::Confirmation:
        return !backups && upper(row.confirmationAmount).find(wanted) != std::string::npos;
    }
    return false;
}

const std::vector<std::string>& postLogSearchKindNames()
{
    // The names stand in the order of the PostLogSearchKind enumerators, because postLogSearchKind
    // casts the position found straight to the enum: "Journal" is at 3 and so is its enumerator.
    static const std::vector<std::string> names{"Date", "User ID", "Description", "Journal", "Confirmation #"};
    return names;
}

std::optional<PostLogSearchKind> postLogSearchKind(const std::string& name)
{
    const std::vector<std::string>& names = postLogSearchKindNames();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<PostLogSearchKind>(found - names.begin());
}

std::optional<std::size_t> findPostLogRow(const std::vector<PostLogListRow>& rows, std::optional<std::size_t> selected,
                                          const PostLogSearch& search, bool backups)
{
    if (rows.empty())
        return std::nullopt;
    // With 5 rows and row 3 selected the order tried is 4, 0, 1, 2, 3. A selection beyond the
    // list, perhaps left from a longer one, counts as none and starts at 0.
    const std::size_t start = selected && *selected < rows.size() ? *selected + 1 : 0;
    for (std::size_t step = 0; step < rows.size(); ++step) {
        const std::size_t at = (start + step) % rows.size();
        if (postLogRowMatches(rows[at], search, backups))
            return at;
    }
    return std::nullopt;
}

PostLogTagView nextTagView(PostLogTagView view)
{
    // Steps from all to tagged to untagged and back; the 3 is the number of enumerators and must
    // grow with them.
    return static_cast<PostLogTagView>((static_cast<int>(view) + 1) % 3);
}

std::string tagViewCaption(PostLogTagView view)
{
    switch (view) {
    case PostLogTagView::Tagged:
        return "Showing Tagged";
    case PostLogTagView::Untagged:
        return "Showing UnTagged";
    case PostLogTagView::All:
        break;
    }
    return "Show All";
}

std::vector<PostLogListRow> rowsInTagView(std::vector<PostLogListRow> rows, PostLogTagView view)
{
    if (view == PostLogTagView::All)
        return rows;
    const bool wanted = view == PostLogTagView::Tagged;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [wanted](const PostLogListRow& row) { return row.tagged != wanted; }),
               rows.end());
    return rows;
}

std::vector<std::int32_t> tagAllRows(const std::vector<PostLogListRow>& rows)
{
    std::vector<std::int32_t> ids;
    for (const PostLogListRow& row : rows)
        ids.push_back(row.recordId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<std::int32_t> reverseTags(const std::vector<PostLogListRow>& rows)
{
    std::vector<std::int32_t> ids;
    for (const PostLogListRow& row : rows)
        if (!row.tagged)
            ids.push_back(row.recordId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool postLogColumnSorts(int column)
{
    return column > 0 && column != PostLogTimeColumn && column <= 7;
}

void sortPostLogRows(std::vector<PostLogListRow>& rows, int column, bool ascending)
{
    // Without this return the time and tag columns would fall to the key's default case and be
    // ordered by ACH state.
    if (!postLogColumnSorts(column))
        return;
    // Only the fields that the column uses are filled, so the others compare equal. Journal and
    // check numbers are compared as text, which puts "10" before "9".
    const auto key = [column](const PostLogListRow& row) -> std::tuple<Date, Time, std::string> {
        switch (column) {
        case 1:
            return {row.dateValue, row.timeValue, {}};
        case 3:
            return {0, 0, row.userId};
        case 4:
            return {0, 0, upper(row.text)};
        case 5:
            return {0, 0, row.journalCheck};
        case 6:
            return {0, 0, row.confirmationAmount};
        default:
            return {0, 0, std::to_string(static_cast<int>(row.ach))};
        }
    };
    // Descending order swaps the operands instead of negating the result: equal keys must compare
    // as not less either way, or the ordering would be invalid for the sort and ties would lose
    // their earlier order.
    std::stable_sort(rows.begin(), rows.end(), [&](const PostLogListRow& a, const PostLogListRow& b) {
        return ascending ? key(a) < key(b) : key(b) < key(a);
    });
}

} // namespace corlane::cormisc
