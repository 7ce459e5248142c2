#pragma once
// The members of a financial statement line: which kinds of member each type of line takes (the
// check on OK), and the members added one by one, refusing an empty account and a line that
// would end up inside itself (A in B in A), which would make the statement's totals endless.

#include "runtime/MessagePort.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// What the line's members are: "A" an account, "I" another line, one entry per member.
// The refusal of the members on OK for a line of `type` ("H", "S", "M", "T"); none when they fit.
std::optional<Message> statementLineMembersRefusal(const std::string& type, const std::string& description,
                                                   const std::vector<std::string>& memberTypes);

// True when `member` is `line` itself or holds `line` among its members, at any depth.
bool StatementLineWouldCycle(data::Session& session, std::uint16_t line, std::uint16_t member);

// Adds the account, or the line, as a member of `line`. False, after telling the user, for an
// empty account number, for a line that would hold itself, or when the row cannot be added.
bool AddStatementAccountMember(data::Session& session, std::uint16_t line, const std::string& account);
bool AddStatementLineMember(data::Session& session, std::uint16_t line, std::uint16_t member);

} // namespace corlane::cormisc
