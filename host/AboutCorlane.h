#pragma once
// "About Corlane" of the Help menu: the suite's name, the company and its data folder, and an
// offer to open the data folder on the desktop.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::host {

void AboutCorlane(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::host
