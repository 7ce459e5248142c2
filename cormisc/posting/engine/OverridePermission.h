#pragma once
// What the override window shows and how RollbackCommit judges what was typed in it, over
// USERFILE: the finish-with-errors right USR:FinishWithErrors is 0 (may not finish a posting that
// logged errors), 1 (may, with the consent of a user whose right is 2) or 2 (may).

#include "runtime/FixedText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// What the window hands back (OVERRIDE_UN and OVERRIDE_PW of the posting module).
struct OverrideCredentials {
    String<3> OVERRIDE_UN;  // the user ID typed
    String<10> OVERRIDE_PW; // the password typed, until it has been compared
    // Overwrites the password's characters before emptying it.
    void forgetPassword();
};

// How the window ended when it was not by OK.
namespace OverrideWindow {
inline constexpr std::uint8_t Cancelled = 4;
inline constexpr std::uint8_t Aborted = 5;
} // namespace OverrideWindow

inline constexpr std::uint8_t MayNotFinishWithErrors = 0;
inline constexpr std::uint8_t MayFinishWithConsent = 1;
inline constexpr std::uint8_t MayFinishWithErrors = 2;

// A user who may consent, as the window lists them.
struct AuthorizedUser {
    std::string displayName; // first name, the middle initial and ". " when there is one, last name
    std::string sortName;    // USR:FullName, by which the list is sorted
};

// The window's explanation for the current user (USERID); reads that user's USERFILE row.
std::string overrideExplanation(data::Session& session);

// Every user whose right is 2, sorted by full name; empty when USERFILE cannot be read.
std::vector<AuthorizedUser> authorizedUsers(data::Session& session);

// Whether the user ID typed names a user whose right is 2 and the password typed is that user's
// (both compared without regard to case). Leaves that user's row in the USERFILE buffer.
bool overrideGranted(data::Session& session, const OverrideCredentials& credentials);

} // namespace corlane::cormisc
