#pragma once
// Columns wide enough for what they show: each column of a list is widened, where its width
// falls short, to its header and to the widest value of the rows it holds, measured with the
// fonts the list draws in. Columns are never narrowed: a list whose columns outgrow it scrolls.

class QAbstractItemView;
class QHeaderView;

namespace corlane::fw {

// The width a column needs (from 0) for its header and for its cells in the first `rows` rows.
int columnNeeds(const QAbstractItemView& list, const QHeaderView& header, int column, int rows);

// Widens the columns of `list` that are narrower than they need, as above; columns of no width
// (hidden) stay so.
void fitColumns(QAbstractItemView& list, QHeaderView& header);

// Fits the columns of a list with a header (a table or a tree) now, and again soon after each
// change of its rows or headers; once per list, however often it is called.
void keepColumnsFitted(QAbstractItemView& list);

} // namespace corlane::fw
