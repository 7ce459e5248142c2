#pragma once
// The posting log browser's list read a page at a time: the tab's rows in the tab's order or in
// the order of a column that the log's own fields give (the date, the user, the description),
// counted by the store, fetched by pages that go on from the last row of a page read before,
// and searched by a keyed Find that the store narrows and the rows decide. Only a few pages,
// and the last row of each page read, are ever held, however long the log grows.

#include "cormisc/utilities/logtools/PostLogRows.h"
#include "cormisc/utilities/logtools/PostLogSearch.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace corlane::data {
class Predicate;
class Session;
class View;
} // namespace corlane::data

namespace corlane::cormisc {

// Whether the column (0 the tab's own order) orders the list by the log's fields, so that the
// pages can follow it; the journal, confirmation and ACH columns are texts the rows make.
bool postLogColumnPages(int column);

class PostLogPages {
public:
    static constexpr std::int64_t PageRows = 20; // the rows of the store's first read of a view

    // The rows of `tab` in the order of `column` (see postLogColumnPages; 0 or less: the tab's
    // order), a stable order: rows that the column does not tell apart keep the tab's order.
    PostLogPages(data::Session& session, PostLogTab tab, int column = 0, bool ascending = true);
    ~PostLogPages();
    PostLogPages(const PostLogPages&) = delete;
    PostLogPages& operator=(const PostLogPages&) = delete;

    // The rows listed, counted by the store once and kept until refresh().
    std::int64_t count();
    // The row at `index` (from 0, below count()); its tag flag is left false.
    const PostLogListRow& row(std::int64_t index);
    // Forgets the count and the pages: the log may have changed.
    void refresh();

    // The index of the first row from the one after `selected` that matches, wrapping to the
    // first row and ending with the selected one; none when no row matches.
    std::optional<std::int64_t> find(const PostLogSearch& search, std::optional<std::int64_t> selected);

    // The record ids of every row listed, in id order ("tag &All").
    std::vector<std::int32_t> recordIds();

private:
    struct Page {
        std::int64_t number = 0;
        std::vector<PostLogListRow> rows;
    };

    const Page& page(std::int64_t number);
    std::unique_ptr<data::View> openView(const std::optional<PostLogListRow>& after, const data::Predicate& narrower);
    data::Predicate tabRows() const;
    data::Predicate comesBefore(const PostLogListRow& row) const;
    data::Predicate comesAfter(const PostLogListRow& row) const;
    PostLogListRow readRow();
    bool precedes(const PostLogListRow& a, const PostLogListRow& b) const;
    std::optional<PostLogListRow> firstMatch(const PostLogSearch& search, const data::Predicate& rows);
    std::int64_t rowsBefore(const PostLogListRow& row);

    data::Session& session_;
    PostLogTab tab_;
    int column_;
    bool ascending_;
    bool viewPayroll_;
    PostLogLookups lookups_;
    std::optional<std::int64_t> count_;
    std::deque<Page> pages_;                       // the few pages read last, newest first
    std::map<std::int64_t, PostLogListRow> ends_;  // the last row of each page read, by page
};

} // namespace corlane::cormisc
