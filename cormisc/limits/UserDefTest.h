#pragma once
// USERDEFTEST: whether the record a report is about to print passes every condition of one
// user-defined kind ("JCHeaderUD", "APVendorUD" ...) in one report limit. A condition is a LIMLIST
// row under the limits table's name and the limit's id, of that kind, holding the number of a
// user-defined field (1 to 15) and the pattern its value must match. The conditions of one kind
// are joined by AND; a limit without any passes. Kinds that name no table with user-defined
// fields the test knows ("EQHeaderUD" among them) pass whatever their conditions say.
//
// The record is the one in the kind's table's buffer of `session`. The test moves the session's
// LIMLIST buffer and reading position.

#include <cstdint>
#include <string_view>

namespace corlane::data {
class Session;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

// 1 when the record passes, 0 when a condition fails.
std::uint8_t USERDEFTEST(data::Session& session, std::string_view kind, std::int64_t limitId,
                         std::string_view limitsTable);

// The table whose records a user-defined kind filters (JCHEADER for "JCHeaderUD"); null for a
// kind that names none.
const data::TableDef* userDefinedKindTable(std::string_view kind);

// The match of a value against a condition's pattern, both in upper case with trailing blanks
// ignored: equal without an asterisk; with one, the text before the first asterisk (leading
// blanks dropped) must begin the value (its leading blanks dropped) and the text after it must
// end the value, each tested on its own so that they may overlap.
bool userDefinedValueMatches(std::string_view value, std::string_view pattern);

} // namespace corlane::cormisc
