#include "cormisc/organiser/SavedTextOrder.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/View.h"
#include "cordata/tables/NOTES.h"

#include <optional>
#include <vector>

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

// The numbers of every row, of any kind, from `low` to `high`, in the order they are rewritten.
int collectBetween(data::Session& session, std::int32_t low, std::int32_t high, bool descending,
                   std::vector<std::int32_t>& numbers)
{
    using namespace data::filter;
    const data::TableDef& notes = NOTES::def();
    data::View view(session, notes);
    view.setOrder({{.table = &notes, .field = NOTES::F::SortID, .descending = descending}});
    view.setFilter(field(notes, NOTES::F::SortID) >= low && field(notes, NOTES::F::SortID) <= high);
    int code = view.open();
    while (code == data::ErrorCode::Ok && (code = view.next()) == data::ErrorCode::Ok)
        numbers.push_back(session.rec<NOTES>().SortID);
    view.close();
    return code == data::ErrorCode::RecordNotAvailable ? data::ErrorCode::Ok : code;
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
    // Towards the top the rows from d to below c shift down by one, the highest first; towards
    // the bottom the rows above c up to d pull up by one, the lowest first.
    std::vector<std::int32_t> between;
    result.code = towardsTop ? collectBetween(session, d, c - 1, true, between)
                             : collectBetween(session, c + 1, d, false, between);
    if (result.code != data::ErrorCode::Ok) {
        result.message = session.errorText();
        return result;
    }
    const int firstStep = towardsTop ? 4 : 1;
    if ((result.code = renumber(session, c, ParkingSortID)) != data::ErrorCode::Ok) {
        result.message = failedWrite(session, firstStep);
        return result;
    }
    for (const std::int32_t number : between)
        if ((result.code = renumber(session, number, towardsTop ? number + 1 : number - 1)) != data::ErrorCode::Ok) {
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
