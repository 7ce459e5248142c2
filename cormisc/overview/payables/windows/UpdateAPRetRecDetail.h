#pragma once
// "Form APDetail": one AP invoice line with every field, viewed (request 6) or deleted (3); the
// form never adds or changes a line, and refuses those requests with the framework's messages.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* UpdateAPRetRecDetailName = "UpdateAPRetRecDetail";

void UpdateAPRetRecDetail(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
