#pragma once
// UpdateText: the form of one saved text (a NOTES row without owner, its kind in Heading). A new
// text takes its kind from the first 20 characters of REPORTFILTER and the next sort number, so
// it sorts after the texts already there.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void UpdateText(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
