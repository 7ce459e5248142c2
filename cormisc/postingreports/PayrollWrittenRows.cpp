#include "cormisc/postingreports/PayrollWrittenRows.h"

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/SqliteStore.h"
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

// Whether the reals of the kept line are what the store gives back: it keeps no "not a number"
// (it stores none) and an infinity is left to the walk as well. SQLite gives a negative zero back
// as zero (a reversed line's zero withholding is one): with `zeroAsStored` the kept line then
// holds that zero, otherwise a negative zero lets the lines go too.
bool realsGivenBack(PayrollDetailLine& line, bool zeroAsStored)
{
    for (double* value :
         {&line.REGRATE, &line.OVTRATE, &line.PREMIUMRATE, &line.WCEmplrRate, &line.WCEmpleRate, &line.LBEmplrRate,
          &line.LBEmpleRate, &line.StateWith, &line.LocWith, &line.LocWith2, &line.SocialSecurity,
          &line.EmployerMedicare}) {
        if (!std::isfinite(*value))
            return false;
        if (*value == 0 && std::signbit(*value)) {
            if (!zeroAsStored)
                return false;
            *value = 0;
        }
    }
    return true;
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

// The lines at `order`, copied in that order into a `Lines`.
template <class Lines, class Line>
Lines reordered(const KeptLineBlocks<Line>& lines, const std::vector<std::size_t>& order)
{
    Lines result;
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
    negativeZeroAsZero_ = dynamic_cast<data::SqliteStore*>(store_) != nullptr;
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
    // The store numbers the rows it adds upwards: a row id at or below the last kept is a row
    // written again (or a numbering not followed here).
    if (rowId <= lastDetailRowId_ || !realsGivenBack(line, detailWrites_.givesNegativeZeroAsZero())) {
        letDetailsGo();
        return;
    }
    details_.push_back(std::move(line));
    lastDetailRowId_ = rowId;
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
    if (rowId <= lastLineRowId_) { // as for the detail lines
        letLinesGo();
        return;
    }
    lines_.push_back(payrollJournalLineOf(lines.rec()));
    lastLineRowId_ = rowId;
    lineJournals_.push_back(lines.rec().JournalNo.toInt());
}

void PayrollWrittenRows::earlierLineWritten(data::Session& session, int code, std::int64_t journal)
{
    if (!lineWrites_.following())
        return;
    if (code != 0 || highestJournal_ == NoJournal || journal > highestJournal_ || !lineWrites_.oneMore(session))
        letLinesGo();
}

std::optional<PayrollWrittenRows::DetailLines> PayrollWrittenRows::takeDetailLines(data::Session& session)
{
    if (!detailWrites_.following() || !detailWrites_.standing(session)) {
        letDetailsGo();
        return std::nullopt;
    }
    DetailLines taken{checksAbove_, {}};
    // A walk of the key gives the rows of one check in the order of their row ids, which is the
    // order they were kept in: a stable order by check.
    const auto before = [&](std::size_t a, std::size_t b) { return details_[a].TransID < details_[b].TransID; };
    std::vector<std::size_t> order(details_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (std::is_sorted(order.begin(), order.end(), before)) {
        taken.lines = std::move(details_);
    } else {
        std::stable_sort(order.begin(), order.end(), before);
        taken.lines = reordered<KeptLineBlocks<PayrollDetailLine>>(details_, order);
    }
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
    // The journal's lines in the order of their row ids (the order they were kept in), as a walk
    // of the journal key gives the lines of one journal.
    std::vector<std::size_t> chosen;
    for (std::size_t index = 0; index < lines_.size(); ++index)
        if (lineJournals_[index] == asked)
            chosen.push_back(index);
    std::deque<PayrollJournalLine> taken =
        chosen.size() == lines_.size() ? copied(lines_) : reordered<std::deque<PayrollJournalLine>>(lines_, chosen);
    letLinesGo();
    return taken;
}

void PayrollWrittenRows::letDetailsGo()
{
    detailWrites_.stop();
    details_.clear();
    lastDetailRowId_ = NoRow;
}

void PayrollWrittenRows::letLinesGo()
{
    lineWrites_.stop();
    lines_.clear();
    lastLineRowId_ = NoRow;
    lineJournals_ = {};
}

} // namespace corlane::cormisc
