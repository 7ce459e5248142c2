#pragma once
// Reading and writing limit lists in LIMLIST: a list is the rows that share LimitFile, LimitID
// and LimitType. A replacement happens whole or not at all: inside one transaction, which is
// rolled back when a row cannot be written; when the transaction cannot be taken the list is
// left as it was and the user is told which tables another station holds.

#include "cormisc/limits/LimitListEntry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
class TableManager;
}

namespace corlane::cormisc {

struct LimitListOwner;

// One stored value: the text of a text kind, or the number of a numeric kind.
struct LimitListValue {
    std::string type; // LL:LimitType
    std::string text; // LL:StringValue
    std::uint32_t number = 0; // LL:NUMERICVALUE
};

// The rows of one list, in LL:KEYLIMIT order. A blank `type` reads the rows of every kind under
// the owner (a saved list's rows).
std::vector<LimitListValue> readLimitList(data::Session& session, std::string_view file, std::uint32_t id,
                                          std::string_view type);

// The value a list entry is stored as: numeric kinds keep the number, text kinds the whole id.
LimitListValue limitListValue(std::string_view type, bool numeric, const LimitListEntry& entry);

// Replaces the owner's list of `type` (every kind under the owner when `everyKind`) by `values`,
// in one transaction on LIMLIST; `header`, when given, is the saved list's CRHEADER row in its
// buffer, written back in the same transaction. Answers 0 when the list was replaced; otherwise
// the error code, with the user told why and the list (and header) left as they were.
int replaceLimitList(data::Session& session, const LimitListOwner& owner, std::string_view type, bool everyKind,
                     const std::vector<LimitListValue>& values, data::TableManager* header = nullptr);

// Memorizes `values` as a new saved list named `name` of the kind `type` (its list type name
// `listType`): one CRHEADER row and its LIMLIST rows, in one transaction. Answers the new list's
// id, or 0 when nothing was written (the user has been told why).
std::uint32_t memorizeLimitList(data::Session& session, std::string_view name, std::string_view type,
                                std::string_view listType, const std::vector<LimitListValue>& values);

} // namespace corlane::cormisc
