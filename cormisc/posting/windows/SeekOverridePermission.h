#pragma once
// SeekOverridePermission: the window "Authorization Required". When a user whose right is 1
// chooses to finish a posting that logged errors, RollbackCommit opens it (up to three attempts)
// to take the user ID and password of a user whose right is 2. The window lists those users and
// checks nothing: RollbackCommit reads what was typed and decides (overrideGranted).
//
// OK leaves OverrideState as it was; Abort sets 5; Cancel, Esc or the close box set 4. The user
// ID typed stays for the next attempt; the password never does: RollbackCommit forgets it once
// it has been compared, and the window's entry opens empty.

#include "cormisc/posting/engine/OverridePermission.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void SeekOverridePermission(data::Session& session, fw::WindowEnvironment& environment,
                            OverrideCredentials& credentials, std::uint8_t& overrideState);

} // namespace corlane::cormisc
