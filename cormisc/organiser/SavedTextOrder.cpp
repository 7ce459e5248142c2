#include "cormisc/organiser/SavedTextOrder.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/View.h"
#include "cordata/tables/NOTES.h"

#include <optional>

namespace corlane::cormisc {

namespace {

using data::NOTES;

// Where the moved row waits while the rows between the two places shift; never a stored number.
constexpr std::int32_t ParkingSortID = 1000000000;
constexpr int WaitSeconds = 5;

// The first saved text of `kind` in the order asked, among those `within` admits: its SortID.
int firstOfKind(data::Session& session, const std::string& kind, const data::Predicate& within, bool descending,
                std::optional<std::int32_t>& sortId)
{
    using namespace data::filter;
    const data::TableDef& notes = NOTES::def();
    data::View view(session, notes);
    view.setOrder({{.table = &notes, .field = NOTES::F::SortID, .descending = descending}});
    view.setFilter(field(notes, NOTES::F::EntityID) == "" && field(notes, NOTES::F::Filename) == ""
                   && field(notes, NOTES::F::Heading) == kind && within);
    int code = view.open();
    if (code == data::ErrorCode::Ok) {
        code = view.next();
        if (code == data::ErrorCode::Ok)
            sortId = session.rec<NOTES>().SortID;
        else if (code == data::ErrorCode::RecordNotAvailable)
            code = data::ErrorCode::Ok;
    }
    view.close();
    return code;
}

int targetOf(data::Session& session, const std::string& kind, std::int32_t c, SavedTextMove move,
             std::optional<std::int32_t>& d)
{
    using namespace data::filter;
    const data::TableDef& notes = NOTES::def();
    const data::Operand sortId = field(notes, NOTES::F::SortID);
    switch (move) {
    case SavedTextMove::Top:
        if (const int code = firstOfKind(session, kind, data::Predicate(), false, d))
            return code;
        if (d && *d >= c)
            d.reset();
        return data::ErrorCode::Ok;
    case SavedTextMove::Up:
        return firstOfKind(session, kind, sortId < c, true, d);
    case SavedTextMove::Down:
        return firstOfKind(session, kind, sortId > c, false, d);
    case SavedTextMove::Bottom:
        if (const int code = firstOfKind(session, kind, data::Predicate(), true, d))
            return code;
        if (d && *d <= c)
            d.reset();
        return data::ErrorCode::Ok;
    }
    return data::ErrorCode::Ok;
}

// Reads the row numbered `from` by KeySortID, gives it `to` and writes it.
int renumber(data::Session& session, std::int32_t from, std::int32_t to)
{
    data::Table<NOTES>& notes = session.access<NOTES>();
    notes.clear();
    notes.rec().SortID = from;
    if (const int code = notes.tryFetch(NOTES::KeySortID))
        return code;
    notes.rec().SortID = to;
    return notes.tryUpdate();
}

// Gives every row, of any kind, numbered from `low` to `high` the next number up (towards the
// top) or down (towards the bottom), in one walk of KeySortID inside the caller's transaction.
// The walk starts at the end whose neighbour number is free (the moved row is parked), so no
// write ever meets a number still held; each row is read once by the walk's pages and written
// by its changed number alone, rather than fetched again by its number.
int shiftBetween(data::Session& session, std::int32_t low, std::int32_t high, bool towardsTop)
{
    data::Table<NOTES>& notes = session.access<NOTES>();
    notes.clear();
    notes.rec().SortID = towardsTop ? high : low;
    if (const int code = notes.set(NOTES::KeySortID))
        return code;
    for (;;) {
        const int read = towardsTop ? notes.tryPrevious() : notes.tryNext();
        if (read == data::ErrorCode::RecordNotAvailable)
            return data::ErrorCode::Ok;
        if (read != data::ErrorCode::Ok)
            return read;
        NOTES::Record& row = notes.rec();
        if (towardsTop ? row.SortID < low : row.SortID > high)
            return data::ErrorCode::Ok;
        row.SortID = towardsTop ? row.SortID + 1 : row.SortID - 1;
        if (const int code = notes.tryUpdate())
            return code;
    }
}

std::string failedWrite(data::Session& session, int step)
{
    return std::to_string(step) + " - " + session.errorText() + " Saving Notes";
}

} // namespace

SavedTextMoveResult MoveSavedText(data::Session& session, const std::string& kind, std::int32_t c,
                                  SavedTextMove move)
{
    SavedTextMoveResult result;
    if ((result.code = session.access<NOTES>().tryOpen()) != data::ErrorCode::Ok) {
        result.message = session.errorText();
        return result;
    }
    data::Transaction transaction(session);
    // The rows are collected inside the transaction, so that no other station renumbers them
    // between the reading and the writing.
    if ((result.code = transaction.begin(WaitSeconds, {&NOTES::def()})) != data::ErrorCode::Ok) {
        result.message = session.errorText();
        return result;
    }
    std::optional<std::int32_t> target;
    if ((result.code = targetOf(session, kind, c, move, target)) != data::ErrorCode::Ok) {
        result.message = session.errorText();
        return result;
    }
    if (!target)
        return result;
    const std::int32_t d = *target;
    const bool towardsTop = d < c;
    // Towards the top the rows from d to below c shift down by one; towards the bottom the rows
    // above c up to d pull up by one.
    const int firstStep = towardsTop ? 4 : 1;
    if ((result.code = renumber(session, c, ParkingSortID)) != data::ErrorCode::Ok) {
        result.message = failedWrite(session, firstStep);
        return result;
    }
    result.code = towardsTop ? shiftBetween(session, d, c - 1, true) : shiftBetween(session, c + 1, d, false);
    if (result.code != data::ErrorCode::Ok) {
        result.message = failedWrite(session, firstStep + 1);
        return result;
    }
    if ((result.code = renumber(session, ParkingSortID, d)) != data::ErrorCode::Ok) {
        result.message = failedWrite(session, firstStep + 2);
        return result;
    }
    if ((result.code = transaction.commit()) != data::ErrorCode::Ok) {
        result.message = session.errorText();
        return result;
    }
    result.moved = true;
    return result;
}

int RowAfterMove(SavedTextMove move, int row, int rows, bool moved)
{
    switch (move) {
    case SavedTextMove::Top:
        return 1;
    case SavedTextMove::Bottom:
        return rows;
    case SavedTextMove::Up:
        return moved ? row - 1 : row;
    case SavedTextMove::Down:
        return moved ? row + 1 : row;
    }
    return row;
}

} // namespace corlane::cormisc
