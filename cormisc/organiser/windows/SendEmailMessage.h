#pragma once
// SendEmailMessage: the window "Send an Email Message". The user writes a message (From, To,
// CC, subject, attachments, a plain or HTML text with merge fields) and sends it through his own
// mail server (his USERFILE settings); the mail kit sends on a worker thread and answers between
// the window's events. A message the server took is logged (EMAILLOG, its attachments as IMAGES
// rows "EmailLog") and the window closes after "Email(s) Sent Successfully"; a failure is shown
// and the window stays open for another try. Callers open it through REPORTFILTER (and
// DECIMALVARIABLE): "Email to" a recipient, "Email FileCabinet", "Resend" or "Forward" a logged
// message (EmailSending.h).

#include <filesystem>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* SendEmailMessageName = "SendEmailMessage";

void SendEmailMessage(data::Session& session, fw::WindowEnvironment& environment);
// With the key file that opens the mail password (the tests' own).
void SendEmailMessage(data::Session& session, fw::WindowEnvironment& environment,
                      const std::filesystem::path& keyFile);

} // namespace corlane::cormisc
