#pragma once
// The capitalization window (CapitalizeProcess): the mode, the six groups of records, and
// "&Proceed", which after its confirmation either runs the processes of the ticked groups one
// after the other, each in its progress window, or converts the ticked groups to capitals, one
// transaction per group. The choices live in the globals, so the window reopens as it was left.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int CapitalizeProcess(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
