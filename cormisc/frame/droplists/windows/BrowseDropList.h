#pragma once
// BrowseDropList: the setup window "Dropdown List Values". Its first tab lists the values of the
// drop-down lists (DROPLIST) by list name and value; Add, Change and Delete run UpdateDropList,
// and REPORTFILTER holds afterwards what the last Add (blank) or Change (the row's list name)
// put there. Its second tab, "Auto-Fill Values", lists every value of the auto-fill history, read
// when the window opens, and corrects (UpdateEAEQueue) or deletes them. Close answers completed,
// or cancelled when the window was opened for select.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class PopupMenu;
class WindowEnvironment;
}

namespace corlane::cormisc {

using fw::PopupMenu;

// `menu` shows the popups of the value form.
void BrowseDropList(data::Session& session, fw::WindowEnvironment& environment, PopupMenu& menu);

} // namespace corlane::cormisc
