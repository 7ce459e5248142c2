#pragma once
// The system password of the installation's control record, kept only as a salted hash: it can
// be replaced but never shown.

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Whether the control record holds a system password.
bool systemPasswordIsSet(data::Session& session);

// Stores the hash of `password` (compared without regard to case) in the first control row,
// adding the row when there is none; the text is wiped. 0, or the data layer's error code (told
// through the session); a blank password or a hash that cannot be made changes nothing (-1).
int replaceSystemPassword(data::Session& session, std::string& password);

} // namespace corlane::cormisc
