#pragma once
// BrowseEmailLog ("Email Messages Sent"): the logged messages of one sender or of all users,
// a preview of the highlighted one, tags of the window's own, the deletion of messages with all
// their attachments, and "&Forward" and "&Resend" through the e-mail sender.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

int BrowseEmailLog(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
