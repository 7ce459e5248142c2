#pragma once
// The signed-on user's USERFILE row: the one place that reads it, and the rule by which a right
// that belongs to an area counts only together with that area's access right.

#include "cordata/tables/USERFILE.h"

#include <cstdint>
#include <functional>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Reads the row of USERID into the session's USERFILE buffer. A row that cannot be read leaves
// the buffer blank but for the user id, so that the caller sees a user with no rights and no
// settings rather than whichever user the buffer held before. Answers 0 or the error code.
int ReadCurrentUser(data::Session& session);

// A right read "with" its access right: granted only when both are non-zero.
constexpr bool RightWithAccess(std::uint8_t access, std::uint8_t right)
{
    return access != 0 && right != 0;
}

// Changes the current user's own fields named by `change` and writes the row back. The row is
// read again just before the write, inside one transaction on USERFILE, so a change made
// meanwhile to the row's other fields (by another window or station) is kept. Answers 0 or the
// error code; on failure nothing is written and the session's error text says why.
int WriteCurrentUserFields(data::Session& session, const std::function<void(data::USERFILE::Record&)>& change);

} // namespace corlane::cormisc
