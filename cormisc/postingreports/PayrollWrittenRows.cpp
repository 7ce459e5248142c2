#include "cormisc/postingreports/PayrollWrittenRows.h"

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/PRDETAILALIAS.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <numeric>
#include <utility>

namespace corlane::cormisc {

namespace {

// Whether the store gives the real back bit for bit: SQLite keeps no "not a number" (it stores
// none) and gives a negative zero back as zero; an infinity is left to the walk as well.
bool givenBackAsWritten(double value)
{
    return std::isfinite(value) && !(value == 0 && std::signbit(value));
}

bool realsGivenBack(const PayrollDetailLine& line)
{
    for (const double value :
         {line.REGRATE, line.OVTRATE, line.PREMIUMRATE, line.WCEmplrRate, line.WCEmpleRate, line.LBEmplrRate,
          line.LBEmpleRate, line.StateWith, line.LocWith, line.LocWith2, line.SocialSecurity, line.EmployerMedicare})
        if (!givenBackAsWritten(value))
            return false;
    return true;
}

// Whether a row added now, `rowId`, lies above every row kept: the store numbers the rows it adds
// upwards, so a row id at or below a kept one is a row written again (or a numbering this class
// does not follow).
bool risingAfter(const std::vector<std::int64_t>& rowIds, std::int64_t rowId)
{
    return rowIds.empty() || rowId > rowIds.back();
}

// The highest value of `key` among the rows of the alias (so that the run's own buffer stays as it
// is), or `none` for an empty table. False when the table cannot be read.
template <class Alias, class ValueOf>
bool highestOf(data::Session& session, int key, ValueOf valueOf, std::int64_t none, std::int64_t& highest)
{
    data::Table<Alias>& rows = session.access<Alias>();
    if (!rows.manager().isOpen() && rows.tryOpen() != 0)
        return false;
    const typename Alias::Record kept = rows.rec();
    rows.clear();
    const int code = rows.last(key);
    if (code == 0)
        highest = valueOf(rows.rec());
    else if (code == data::ErrorCode::RecordNotAvailable)
        highest = none;
    rows.rec() = kept;
    return code == 0 || code == data::ErrorCode::RecordNotAvailable;
}

// Whether the indexes 0 to count - 1 are in the order `before` gives, and that order.
template <class Before>
bool inOrder(std::size_t count, Before before)
{
    for (std::size_t index = 1; index < count; ++index)
        if (before(index, index - 1))
            return false;
    return true;
}

template <class Before>
std::vector<std::size_t> orderOf(std::size_t count, Before before)
{
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

// The lines at `order`, copied in that order.
template <class Line>
std::deque<Line> reordered(const KeptLineBlocks<Line>& lines, const std::vector<std::size_t>& order)
{
    std::deque<Line> result;
    for (const std::size_t index : order)
        result.push_back(lines[index]);
    return result;
}

template <class Line>
std::deque<Line> copied(const KeptLineBlocks<Line>& lines)
{
    std::deque<Line> result;
    for (std::size_t index = 0; index < lines.size(); ++index)
        result.push_back(lines[index]);
    return result;
}

} // namespace

bool PayrollWrittenRows::WriteFollow::start(data::Session& session)
{
    session_ = nullptr;
    data::Company& company = session.company();
    const data::TableDef* stored = company.table(def_.storedName());
    if (stored == nullptr)
        return false;
    store_ = &company.store(stored->store);
    {
        const std::lock_guard lock(store_->mutex());
        writes_ = &store_->writeCount(def_.storedName());
    }
    session_ = &session;
    stand_ = now();
    if (stand_.transaction == 0)
        session_ = nullptr;
    return following();
}

PayrollWrittenRows::Stand PayrollWrittenRows::WriteFollow::now() const
{
    const std::lock_guard lock(store_->mutex());
    return {*writes_, store_->undoneCount(), store_->transactionOf(session_)};
}

bool PayrollWrittenRows::WriteFollow::oneMore(data::Session& session)
{
    if (&session != session_)
        return false;
    const Stand stand = now();
    if (stand.writes != stand_.writes + 1 || stand.undone != stand_.undone || stand.transaction != stand_.transaction)
        return false;
    stand_ = stand;
    return true;
}

bool PayrollWrittenRows::WriteFollow::standing(data::Session& session) const
{
    return &session == session_ && now() == stand_;
}

void PayrollWrittenRows::start(data::Session& session)
{
    letDetailsGo();
    letLinesGo();
    std::int64_t highest = 0;
    if (highestOf<data::PRDETAILALIAS>(
            session, data::PRDETAILALIAS::KeyTransID,
            [](const data::PRDETAIL::Record& row) { return static_cast<std::int64_t>(row.TransID); }, 0, highest)
        && detailWrites_.start(session))
        checksAbove_ = static_cast<std::uint32_t>(highest);
    if (highestOf<data::GLTRANSALIAS>(
            session, data::GLTRANSALIAS::KeyJournalNo,
            [](const data::GLTRANS::Record& row) { return static_cast<std::int64_t>(row.JournalNo.toInt()); },
            NoJournal, highest)
        && lineWrites_.start(session))
        highestJournal_ = highest;
}

void PayrollWrittenRows::detailWritten(data::Session& session, int code)
{
    if (!detailWrites_.following())
        return;
    if (code != 0 || !detailWrites_.oneMore(session)) {
        letDetailsGo();
        return;
    }
    data::Table<data::PRDETAIL>& details = session.access<data::PRDETAIL>();
    const std::int64_t rowId = details.manager().rowId();
    PayrollDetailLine line = payrollDetailLineOf(details.rec());
    if (!risingAfter(detailRowIds_, rowId) || !realsGivenBack(line)) {
        letDetailsGo();
        return;
    }
    details_.push_back(std::move(line));
    detailRowIds_.push_back(rowId);
}

void PayrollWrittenRows::lineWritten(data::Session& session, int code)
{
    if (!lineWrites_.following())
        return;
    if (code != 0 || !lineWrites_.oneMore(session)) {
        letLinesGo();
        return;
    }
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    const std::int64_t rowId = lines.manager().rowId();
    if (!risingAfter(lineRowIds_, rowId)) {
        letLinesGo();
        return;
    }
    lines_.push_back(payrollJournalLineOf(lines.rec()));
    lineRowIds_.push_back(rowId);
    lineJournals_.push_back(lines.rec().JournalNo.toInt());
}

std::optional<PayrollWrittenRows::DetailLines> PayrollWrittenRows::takeDetailLines(data::Session& session)
{
    if (!detailWrites_.following() || !detailWrites_.standing(session)) {
        letDetailsGo();
        return std::nullopt;
    }
    DetailLines taken{checksAbove_, {}};
    // A walk of the key gives the rows of one check in the order of their row ids.
    const auto before = [&](std::size_t a, std::size_t b) {
        const std::uint32_t first = details_[a].TransID;
        const std::uint32_t second = details_[b].TransID;
        return first != second ? first < second : detailRowIds_[a] < detailRowIds_[b];
    };
    if (inOrder(details_.size(), before))
        taken.lines = copied(details_);
    else
        taken.lines = reordered(details_, orderOf(details_.size(), before));
    letDetailsGo();
    return taken;
}

std::optional<std::deque<PayrollJournalLine>> PayrollWrittenRows::takeJournalLines(data::Session& session,
                                                                                   std::uint32_t journal)
{
    const auto asked = static_cast<std::int64_t>(journal);
    if (!lineWrites_.following() || !lineWrites_.standing(session) || highestJournal_ >= asked) {
        letLinesGo();
        return std::nullopt;
    }
    // The journal's lines in the order of their row ids, as a walk of the journal key gives the
    // lines of one journal.
    std::vector<std::size_t> chosen;
    for (std::size_t index = 0; index < lines_.size(); ++index)
        if (lineJournals_[index] == asked)
            chosen.push_back(index);
    const auto before = [&](std::size_t a, std::size_t b) { return lineRowIds_[a] < lineRowIds_[b]; };
    std::deque<PayrollJournalLine> taken;
    if (chosen.size() == lines_.size() && std::is_sorted(chosen.begin(), chosen.end(), before)) {
        taken = copied(lines_);
    } else {
        std::stable_sort(chosen.begin(), chosen.end(), before);
        taken = reordered(lines_, chosen);
    }
    letLinesGo();
    return taken;
}

void PayrollWrittenRows::letDetailsGo()
{
    detailWrites_.stop();
    details_.clear();
    detailRowIds_ = {};
}

void PayrollWrittenRows::letLinesGo()
{
    lineWrites_.stop();
    lines_.clear();
    lineRowIds_ = {};
    lineJournals_ = {};
}

} // namespace corlane::cormisc
