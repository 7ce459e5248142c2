#include "cormisc/utilities/logtools/PostLogPages.h"

#include "cordata/OrderTerm.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/logtools/PostLogList.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

using PostLogField = data::POSTLOG::F;

// One term of the list's order and the value a row has for it.
struct PostLogPageTerm {
    int field;
    bool descending;
    bool upper;
};

std::vector<PostLogPageTerm> postLogPageTerms(PostLogTab tab, int column, bool ascending)
{
    std::vector<PostLogPageTerm> terms;
    switch (column) {
    case 1:
        terms = {{PostLogField::Date, !ascending, false}, {PostLogField::Time, !ascending, false}};
        break;
    case 3:
        terms = {{PostLogField::UserID, !ascending, false}};
        break;
    case 4:
        terms = {{PostLogField::Error, !ascending, true}};
        break;
    default:
        break;
    }
    // Then the tab's own order; the record id, which no two rows share, settles the rest.
    if (postLogTabNewestFirst(tab)) {
        terms.push_back({PostLogField::Date, true, false});
        terms.push_back({PostLogField::Time, true, false});
    }
    terms.push_back({PostLogField::RecordID, false, false});
    return terms;
}

data::Operand postLogTermField(const PostLogPageTerm& term)
{
    data::Operand field = data::filter::field(data::POSTLOG::def(), term.field);
    if (term.upper)
        return data::filter::upper(field);
    // A number as a sum, so that the store reads the rows in one pass rather than through the
    // key of the date, row by row, for half the log.
    if (term.field != PostLogField::UserID && term.field != PostLogField::Error)
        return field + 0;
    return field;
}

data::Operand postLogTermValue(const PostLogPageTerm& term, const PostLogListRow& row)
{
    switch (term.field) {
    case PostLogField::Date:
        return data::Operand(static_cast<long long>(row.dateValue));
    case PostLogField::Time:
        return data::Operand(static_cast<long long>(row.timeValue));
    case PostLogField::UserID:
        return data::Operand(clip(row.userId));
    case PostLogField::Error:
        return data::Operand(term.upper ? upper(row.text) : row.text);
    default:
        return data::Operand(static_cast<long long>(row.recordId));
    }
}

// The row as far as the order needs it, without the look-ups of a listed row.
PostLogListRow postLogKeyRow(const data::POSTLOG::Record& record)
{
    PostLogListRow row;
    row.recordId = record.RecordID;
    row.dateValue = record.Date;
    row.timeValue = record.Time;
    row.userId = record.UserID.str();
    row.text = clip(record.Error.str());
    return row;
}

// The rows the store hands to the search: every row that can match and some that cannot,
// which the search's own rule then sets aside.
data::Predicate postLogSearchNarrower(const PostLogSearch& search, bool backups)
{
    using data::filter::contains;
    using data::filter::field;
    using data::filter::upper;
    const data::TableDef& log = data::POSTLOG::def();
    const std::string wanted = corlane::upper(clip(search.text));
    const data::Predicate checkRow = field(log, PostLogField::Type) == "C";
    switch (search.kind) {
    case PostLogSearchKind::Date:
        return field(log, PostLogField::Date) == static_cast<long long>(search.date);
    case PostLogSearchKind::UserId:
        return upper(field(log, PostLogField::UserID)) == wanted;
    case PostLogSearchKind::Description:
        // An abandoned posting shows the description of its type, not its text.
        if (backups)
            return contains(upper(field(log, PostLogField::Error)), wanted);
        return contains(upper(field(log, PostLogField::Error)), wanted) || field(log, PostLogField::Type) == "A";
    case PostLogSearchKind::Journal: {
        if (backups)
            return data::filter::always(false);
        const std::string journal = clip(search.text);
        if (journal.empty())
            return data::filter::always(true);
        return (field(log, PostLogField::Type) == "P" && field(log, PostLogField::JournalID) == journal)
               || (checkRow && contains(field(log, PostLogField::Error), journal));
    }
    case PostLogSearchKind::Confirmation:
        if (backups)
            return data::filter::always(false);
        return contains(upper(field(log, PostLogField::ConfirmationNo)), wanted)
               || (checkRow && contains(upper(field(log, PostLogField::Error)), wanted));
    }
    return data::filter::always(true);
}

} // namespace

bool postLogColumnPages(int column)
{
    return column <= 0 || column == 1 || column == 3 || column == 4;
}

PostLogPages::PostLogPages(data::Session& session, PostLogTab tab, int column, bool ascending)
    : session_(session), tab_(tab), column_(postLogColumnPages(column) ? column : 0), ascending_(ascending),
      viewPayroll_(userViewsPayrollPostings(session)), lookups_(postLogLookups(session))
{
}

PostLogPages::~PostLogPages() = default;

data::Predicate PostLogPages::tabRows() const
{
    using data::filter::contains;
    using data::filter::field;
    const data::TableDef& log = data::POSTLOG::def();
    const data::Operand type = field(log, PostLogField::Type);
    data::Predicate rows;
    switch (tab_) {
    case PostLogTab::Postings:
        rows = (type == "P" && contains(field(log, PostLogField::Error), "Completed")) || type == "M";
        break;
    case PostLogTab::Backups:
        return type == "B" || type == "R";
    case PostLogTab::Purges:
        rows = type == "G";
        break;
    case PostLogTab::InstantChecks:
        rows = type == "C" || type == "D";
        break;
    case PostLogTab::Abandoned:
        rows = type == "A";
        break;
    }
    if (viewPayroll_)
        return rows;
    const data::Operand postType = field(log, PostLogField::PostType);
    return rows && !(postType == 1 || postType == 7);
}

data::Predicate PostLogPages::comesBefore(const PostLogListRow& row) const
{
    data::Predicate before = data::filter::always(false);
    data::Predicate sameSoFar = data::filter::always(true);
    for (const PostLogPageTerm& term : postLogPageTerms(tab_, column_, ascending_)) {
        const data::Operand field = postLogTermField(term);
        const data::Operand value = postLogTermValue(term, row);
        before = before || (sameSoFar && (term.descending ? field > value : field < value));
        sameSoFar = sameSoFar && field == value;
    }
    return before;
}

data::Predicate PostLogPages::comesAfter(const PostLogListRow& row) const
{
    return !comesBefore(row) && data::filter::field(data::POSTLOG::def(), PostLogField::RecordID) != row.recordId;
}

std::unique_ptr<data::View> PostLogPages::openView(const std::optional<PostLogListRow>& after,
                                                   const data::Predicate& narrower)
{
    auto view = std::make_unique<data::View>(session_, data::POSTLOG::def());
    std::vector<data::OrderTerm> order;
    for (const PostLogPageTerm& term : postLogPageTerms(tab_, column_, ascending_))
        order.push_back({&data::POSTLOG::def(), term.field, 0, term.descending, term.upper});
    view->setOrder(std::move(order));
    data::Predicate rows = tabRows() && narrower;
    if (after)
        rows = rows && comesAfter(*after);
    view->setFilter(rows);
    if (view->open() != 0)
        return nullptr;
    return view;
}

PostLogListRow PostLogPages::readRow()
{
    return postLogListRow(session_.rec<data::POSTLOG>(), false, lookups_);
}

std::int64_t PostLogPages::count()
{
    if (!count_) {
        data::View view(session_, data::POSTLOG::def());
        view.setFilter(tabRows());
        count_ = view.records();
    }
    return *count_;
}

void PostLogPages::refresh()
{
    count_.reset();
    pages_.clear();
    ends_.clear();
}

const PostLogPages::Page& PostLogPages::page(std::int64_t number)
{
    const auto held = std::find_if(pages_.begin(), pages_.end(), [number](const Page& one) { return one.number == number; });
    if (held != pages_.end()) {
        if (held != pages_.begin())
            std::rotate(pages_.begin(), held, std::next(held));
        return pages_.front();
    }
    // Go on from the last row of the nearest page before it that was read.
    std::optional<PostLogListRow> after;
    std::int64_t from = 0;
    if (auto end = ends_.lower_bound(number); end != ends_.begin()) {
        --end;
        from = end->first + 1;
        after = end->second;
    }
    Page read;
    read.number = number;
    std::unique_ptr<data::View> view = openView(after, data::filter::always(true));
    for (std::int64_t at = from; view && at <= number; ++at) {
        std::int64_t rows = 0;
        while (rows < PageRows && view->next() == 0) {
            ++rows;
            if (at == number)
                read.rows.push_back(readRow());
            else if (rows == PageRows)
                ends_[at] = postLogKeyRow(session_.rec<data::POSTLOG>());
        }
        if (rows < PageRows)
            break;
    }
    if (!read.rows.empty() && static_cast<std::int64_t>(read.rows.size()) == PageRows)
        ends_[number] = read.rows.back();
    pages_.push_front(std::move(read));
    constexpr std::size_t PagesHeld = 4;
    if (pages_.size() > PagesHeld)
        pages_.pop_back();
    return pages_.front();
}

const PostLogListRow& PostLogPages::row(std::int64_t index)
{
    static const PostLogListRow none;
    const Page& found = page(index / PageRows);
    const auto at = static_cast<std::size_t>(index % PageRows);
    return at < found.rows.size() ? found.rows[at] : none;
}

std::int64_t PostLogPages::rowsBefore(const PostLogListRow& row)
{
    data::View view(session_, data::POSTLOG::def());
    view.setFilter(tabRows() && comesBefore(row));
    return view.records();
}

// Whether row `a` comes before row `b` in the list's order.
bool PostLogPages::precedes(const PostLogListRow& a, const PostLogListRow& b) const
{
    for (const PostLogPageTerm& term : postLogPageTerms(tab_, column_, ascending_)) {
        int order = 0;
        switch (term.field) {
        case PostLogField::Date:
            order = a.dateValue < b.dateValue ? -1 : (a.dateValue > b.dateValue ? 1 : 0);
            break;
        case PostLogField::Time:
            order = a.timeValue < b.timeValue ? -1 : (a.timeValue > b.timeValue ? 1 : 0);
            break;
        case PostLogField::UserID:
            order = clip(a.userId).compare(clip(b.userId));
            break;
        case PostLogField::Error:
            order = upper(a.text).compare(upper(b.text));
            break;
        default:
            order = a.recordId < b.recordId ? -1 : (a.recordId > b.recordId ? 1 : 0);
            break;
        }
        if (order != 0)
            return term.descending ? order > 0 : order < 0;
    }
    return false;
}

std::optional<PostLogListRow> PostLogPages::firstMatch(const PostLogSearch& search, const data::Predicate& rows)
{
    const bool backups = tab_ == PostLogTab::Backups;
    // A search that few rows can match is read in the store's own order, in one pass, keeping
    // the first in the list's order; one that many rows may match, in the list's order, up to
    // the first match.
    constexpr int FewCandidates = 2000;
    const PostLogLookups none;
    {
        data::View view(session_, data::POSTLOG::def());
        view.setFilter(rows);
        std::optional<PostLogListRow> best;
        int candidates = 0;
        if (view.open() == 0) {
            while (candidates < FewCandidates && view.next() == 0) {
                ++candidates;
                PostLogListRow candidate = postLogListRow(session_.rec<data::POSTLOG>(), false, none);
                if (postLogRowMatches(candidate, search, backups) && (!best || precedes(candidate, *best)))
                    best = std::move(candidate);
            }
            if (candidates < FewCandidates)
                return best;
        }
    }
    std::unique_ptr<data::View> view = openView(std::nullopt, rows);
    while (view && view->next() == 0) {
        PostLogListRow candidate = postLogListRow(session_.rec<data::POSTLOG>(), false, none);
        if (postLogRowMatches(candidate, search, backups))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::int64_t> PostLogPages::find(const PostLogSearch& search, std::optional<std::int64_t> selected)
{
    const std::int64_t rows = count();
    if (rows == 0)
        return std::nullopt;
    const data::Predicate narrower = tabRows() && postLogSearchNarrower(search, tab_ == PostLogTab::Backups);
    std::optional<PostLogListRow> from;
    if (selected && *selected >= 0 && *selected < rows)
        from = row(*selected);
    std::optional<PostLogListRow> found = firstMatch(search, from ? narrower && comesAfter(*from) : narrower);
    // Wrapped: from the first row up to the selected one.
    if (!found && from)
        found = firstMatch(search, narrower && !comesAfter(*from));
    if (!found)
        return std::nullopt;
    return rowsBefore(*found);
}

std::vector<std::int32_t> PostLogPages::recordIds()
{
    std::vector<std::int32_t> ids;
    std::unique_ptr<data::View> view = openView(std::nullopt, data::filter::always(true));
    while (view && view->next() == 0)
        ids.push_back(session_.rec<data::POSTLOG>().RecordID);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace corlane::cormisc
