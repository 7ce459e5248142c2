#pragma once
// Find, the tag view and the column order of the posting log browser, over the rows a tab
// lists. Find searches the rows one after another from the row after the selected one, wraps
// to the first after the last and ends with the selected row; the search values are compared
// with the rows in memory, never put into a query.

#include "cormisc/utilities/logtools/PostLogRows.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

enum class PostLogSearchKind { Date, UserId, Description, Journal, Confirmation };

// The search kinds as the browser lists them: "Date", "User ID", "Description", "Journal",
// "Confirmation #".
const std::vector<std::string>& postLogSearchKindNames();
std::optional<PostLogSearchKind> postLogSearchKind(const std::string& name);

struct PostLogSearch {
    PostLogSearchKind kind = PostLogSearchKind::Description;
    std::string text; // every kind but the date
    Date date = 0;
};

// Whether the row matches the search: the date, the user id (ignoring case), the description
// holding the text (ignoring case; on the backups tab the whole text), the journal or check
// number equal to it, the confirmation number or amount holding it.
bool postLogRowMatches(const PostLogListRow& row, const PostLogSearch& search, bool backups);

// The index of the first row that matches, or none. On the backups tab ("backups") neither a
// journal nor a confirmation number is searched: they find nothing.
std::optional<std::size_t> findPostLogRow(const std::vector<PostLogListRow>& rows, std::optional<std::size_t> selected,
                                          const PostLogSearch& search, bool backups);

// "sho&W tags": 0 every row, 1 the tagged rows, 2 the untagged rows.
enum class PostLogTagView { All = 0, Tagged = 1, Untagged = 2 };
PostLogTagView nextTagView(PostLogTagView view);
// The button's caption of the view: "Show All", "Showing Tagged", "Showing UnTagged".
std::string tagViewCaption(PostLogTagView view);
std::vector<PostLogListRow> rowsInTagView(std::vector<PostLogListRow> rows, PostLogTagView view);

// "tag &All": the ids of every row listed, in id order. "&Rev tags": the ids of the rows listed
// that are not tagged; tags of rows not listed are dropped.
std::vector<std::int32_t> tagAllRows(const std::vector<PostLogListRow>& rows);
std::vector<std::int32_t> reverseTags(const std::vector<PostLogListRow>& rows);

// The columns of the postings list, in order: the tag, "Date", "Time", "User ID",
// "Description", "Journal", "Confirmation", "ACH".
inline constexpr int PostLogTimeColumn = 2;
// Whether the column can order the list: every one but the time (and the tag's icon).
bool postLogColumnSorts(int column);
// Orders the rows by the column: the date by date and time together, the description by the
// row's whole text ignoring letter case, the others by their text; a stable order.
void sortPostLogRows(std::vector<PostLogListRow>& rows, int column, bool ascending);

} // namespace corlane::cormisc
