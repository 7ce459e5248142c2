#pragma once
// "View Source Document" of the job overview's transactions: which viewer shows the document
// behind a general-ledger line (its AP invoice, its AR invoice or its payroll check), or the
// message that tells why none opens. A payroll check needs the user's wage right, and an
// executive employee's check also the executive right; an employee that cannot be found is
// treated as an executive, so that the right is never skipped.

#include "cordata/tables/GLTRANS.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JobSourceDocument {
    std::string viewer; // "OVViewAPInv", "OVViewARInv", "OVViewPRTrans"; blank: none opens
    Message refusal;    // shown when no viewer opens
};

// Reads the document into its table's buffer when one is found. The user is the session's
// USERFILE buffer (ReadCurrentUser).
JobSourceDocument locateJobSourceDocument(data::Session& session, const data::GLTRANS::Record& line);

} // namespace corlane::cormisc
