#pragma once
// The small pictures that the overview lists name by the runtime's icon names: "~attach.ico"
// (a paper clip: the row has attachments), "~redlist.ico" (a red list: held), "~void.ico" (a
// struck circle: voided) and "~checkon.ico" (a check). "~checkoff.ico" is no picture at all.

namespace corlane::fw {
class BrowseModel;
}

namespace corlane::cormisc {

// Makes the pictures known to a list's model.
void loadOverviewListIcons(fw::BrowseModel& model);

} // namespace corlane::cormisc
