#pragma once
// What the reconciliation export needs of its user and of an unattended call: the kinds of
// check the user may see, and the export of the posting log rows that TAGQUE names.

#include "cormisc/transfer/outsidefiles/CheckPostingList.h"
#include "cormisc/transfer/outsidefiles/ReconciliationExport.h"

#include <optional>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class DesktopOpener;
}

namespace corlane::cormisc {

// The signed-on user's rights to AP check and to payroll check information. Neither: the
// message "Insufficient User Access" is shown and nothing is answered.
std::optional<CheckPostingKinds> reconciliationExportKinds(data::Session& session);

// The export of the postings whose POSTLOG row ids TAGQUE holds, among those the user's list
// shows. A tag that names no listed posting is shown and nothing is written; so is an empty
// TAGQUE. Answers whether a file was put in place.
bool exportTaggedCheckPostings(data::Session& session, fw::DesktopOpener& desktop);

} // namespace corlane::cormisc
