#pragma once
// The account reconciliation file written afterwards for posted check runs: the tagged postings'
// checks of one checking account, in check-number order, through the same run and record writer
// as the check registers' file (cormisc/postingreports/reconciliation/). The file and its dated
// copy are put in place at once, whole or not at all; every message goes through the session's
// message port.

#include "cormisc/transfer/outsidefiles/CheckPostingList.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class DesktopOpener;
}

namespace corlane::cormisc {

enum class ReconciliationExportOutcome {
    Written,          // the file was written (or refused by the run with a message naming why)
    NothingTagged,    // "No Postings Tagged"
    MultipleAccounts, // "Multiple Accounts Selected"
    NoLayout,         // "Incomplete Setup"
};

struct ReconciliationExportResult {
    ReconciliationExportOutcome outcome = ReconciliationExportOutcome::NothingTagged;
    std::string account;                      // the checking account of the tagged postings
    std::vector<std::filesystem::path> files; // the files put in place
};

// Writes the file for the journals of the tagged rows of `rows` (or, with none tagged, of the
// highlighted row `highlighted`, which is then tagged; -1 for none).
ReconciliationExportResult exportAccountReconciliation(data::Session& session, std::vector<CheckPostingRow>& rows,
                                                       int highlighted, fw::DesktopOpener& desktop);

// Writes the file for these journals, in the order given.
ReconciliationExportResult exportAccountReconciliation(data::Session& session,
                                                       const std::vector<std::uint32_t>& journals,
                                                       fw::DesktopOpener& desktop);

} // namespace corlane::cormisc
