#pragma once
// BrowseText: the saved texts of the kind in REPORTFILTER, in their own order, with Add, Change
// and Delete through UpdateText and the four move buttons. Opened to select (GLOBALREQUEST 4),
// Select leaves the chosen text in the NOTES buffer and answers completed, Close cancelled;
// otherwise Close answers completed. The kind is read once, when the list opens.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void BrowseText(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
