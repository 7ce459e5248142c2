#pragma once
// SetupEmailMessage: the window "Server Information", in which the signed-on user chooses how
// the suite sends e-mail (his own mail server, "User", or his default e-mail program, "None")
// and enters the outgoing server's settings. OK writes the mail fields of his USERFILE row, the
// password in its protected form; any other close stores nothing. The password is shown
// masked, never in the clear.

#include <filesystem>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* SetupEmailMessageName = "SetupEmailMessage";

void SetupEmailMessage(data::Session& session, fw::WindowEnvironment& environment);
// With the key file that protects the password (the tests' own).
void SetupEmailMessage(data::Session& session, fw::WindowEnvironment& environment,
                       const std::filesystem::path& keyFile);

} // namespace corlane::cormisc
