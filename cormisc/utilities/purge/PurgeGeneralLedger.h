#pragma once
// The history purge of the general ledger: up to and including the cut-off fiscal period, and
// optionally only for a range of accounts, the posted journal lines move into the archive
// (GLTARC, and after the commit the day's archive file "GT" + MMDDYY + ".arc"), their notes and
// attachments go, entries left without a line go, and every period up to the cut-off is locked.
// A line stays when it is not posted, lies outside the account range, belongs to a job that still
// exists, or is an uncleared line of a checking account. Before anything is removed the stored
// balances must agree with the journal (a locked period keeps its stored net change; the first
// period's running balance is the opening balance): any difference, or a balance row missing for
// an account and period, stops the purge with "Purge Failed" and nothing changed.

#include "cormisc/utilities/purge/PurgeAttachedRows.h"
#include "cormisc/utilities/purge/PurgeFrame.h"

#include <set>
#include <string>

namespace corlane::cormisc {

inline constexpr const char* PurgeFailedCaption = "Purge Failed";
inline constexpr const char* PurgeFailedText =
    "Account Balances at the end of the purge do not |match the balances at the beginning of the purge.  |You must "
    "first run the 'Recalculate GL Balances' |program then attempt to purge again.";

class PurgeGeneralLedger : public PurgeModule {
public:
    std::string_view name() const override { return "General Ledger"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "General Ledger Purge and Recalculation has been completed."; }
    std::string_view newRecordPrompt() const override { return "Number of Records Purged:"; }
    std::string auditText(data::Session& session) const override;
    bool recordFileWork(PurgeRun& run) override;
    bool asksExclusiveAccess() const override { return true; }

    // The audit text for the settings, cut-off phrase included.
    static std::string auditTextFor(data::Session& session, const PurgeSettings& settings);

private:
    bool balancesAgree(PurgeRun& run);
    bool archiveLines(PurgeRun& run);
    bool removeOrphanGroups(PurgeRun& run);
    bool lockPeriods(PurgeRun& run);

    PurgeSettings settings_;
    std::string archiveName_;
    // The first 10 characters of each checking account: their uncleared lines stay.
    std::set<std::string> checking_;
    std::set<std::uint16_t> purgedPeriods_;
    PurgedImages removedImages_;
};

} // namespace corlane::cormisc
