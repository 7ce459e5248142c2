#pragma once
// The rows of a detail table that belong to each document, read alongside a walk of the
// documents in the same id order: one pass over each table, with only the columns the sums need,
// and nothing kept but the row in hand.

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Table.h"

#include <cstdint>
#include <functional>
#include <span>

namespace corlane::cormisc {

template <class T>
class BalanceBackLinkWalk {
public:
    using IdOf = std::function<std::int64_t(const typename T::Record&)>;

    BalanceBackLinkWalk(data::Session& session, int key, std::span<const int> fields, IdOf idOf)
        : table_(session.access<T>()), idOf_(std::move(idOf))
    {
        if (!table_.manager().isOpen())
            table_.tryOpen();
        table_.clear();
        code_ = table_.setFirst(key);
        if (code_ == 0)
            code_ = table_.narrowWalk(fields);
        advance();
    }

    // Calls take(row) for each row of the document `id`; the ids must come in rising order.
    // Answers 0 or the walk's error code.
    int forEachOf(std::int64_t id, const std::function<void(const typename T::Record&)>& take)
    {
        while (code_ == 0 && idOf_(table_.rec()) < id)
            advance();
        while (code_ == 0 && idOf_(table_.rec()) == id) {
            take(table_.rec());
            advance();
        }
        return code_ == data::ErrorCode::RecordNotAvailable ? 0 : code_;
    }

private:
    void advance()
    {
        if (code_ == 0)
            code_ = table_.tryNext();
    }

    data::Table<T>& table_;
    IdOf idOf_;
    int code_ = 0;
};

} // namespace corlane::cormisc
