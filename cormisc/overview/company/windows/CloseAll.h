#pragma once
// Close All: the "Close &All" button of an overview window closes the whole chain of overview
// windows back to and including the root overview window that started it. A root window
// registers its chain while its event loop runs (registerOverviewRoot); startCloseAll opens the
// small "Closing..." window beside the caller, which on every tick of its timer closes the top
// window of the root's chain, innermost first, as its close button would. When the root has
// closed, or no root was registered below the button's window, "Closing..." closes itself. A
// window that stays open when asked (a form whose edits it asks about) stops Close All there:
// nothing is closed behind the user's answer.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowBase;
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* CloseAllName = "CloseAll";
inline constexpr const char* CloseAllButton = "?CLOSEALL";

// The root overview window's chain: from registerOverviewRoot until unregisterOverviewRoot.
void registerOverviewRoot(fw::WindowBase& root);
void unregisterOverviewRoot(fw::WindowBase& root);
bool isOverviewRoot(const fw::WindowBase& window);

// Starts Close All for the chain `from` belongs to; returns at once.
void startCloseAll(fw::WindowBase& from);

// The procedure: Close All for the chain of the caller's top window.
void CloseAll(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
