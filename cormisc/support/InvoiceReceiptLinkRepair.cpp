/*
 * Restores the identifying fields of ARINVREC links from a backup held in memory. The guard fills
 * the shared state with the backed-up links before the walk compares the current ones with them.
 * For a link that changes, the visit leaves its number of changes in the state, and the write step
 * adds it to the total once the update has succeeded. The completion text reports that total
 * instead of the tally it is handed.
 */
#include "cormisc/support/InvoiceReceiptLinkRepair.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

struct LinkRepairState {
    BackupGenerationPicker pick;
    std::vector<data::ARINVREC::Record> backedUp;
    // Set by the visit and used by the write that follows it, so the two must run in turn for the
    // same link.
    int pending = 0; // changes to the link being written
    std::int64_t changes = 0;
};

} // namespace

// The three fields to be restored are left out of the comparison, since they are the ones that may
// differ. The job is compared after clipping, so padding does not matter.
bool sameLinkContent(const data::ARINVREC::Record& link, const data::ARINVREC::Record& backedUp)
{
    return link.InvoiceID == backedUp.InvoiceID && link.CustomerID == backedUp.CustomerID &&
           link.AmountReceived == backedUp.AmountReceived && link.Discount == backedUp.Discount &&
           link.RetentionReceived == backedUp.RetentionReceived && link.TaxReceived == backedUp.TaxReceived &&
           link.ChargesReceived == backedUp.ChargesReceived && link.WriteOffAmount == backedUp.WriteOffAmount &&
           link.LinkFlag2 == backedUp.LinkFlag2 && link.JournalNo == backedUp.JournalNo &&
           clip(link.JobID.str()) == clip(backedUp.JobID.str());
}

int takeBackedUpLinkIds(data::ARINVREC::Record& link, const std::vector<data::ARINVREC::Record>& backedUp)
{
    if (link.LinkFlag1 == 0)
        return 0;
    int changes = 0;
    for (const data::ARINVREC::Record& entry : backedUp) {
        if (!sameLinkContent(link, entry))
            continue;
        // Compared with the link as changed so far. If a link has receipt 0 and two matching
        // entries have receipts 5 and 9, it goes to 5, then to 9, and the answer is 2. The match
        // itself is unaffected, because sameLinkContent does not look at these fields.
        if (entry.RECORDID == link.RECORDID && entry.ReceiptNumber == link.ReceiptNumber &&
            entry.FiscalPeriod == link.FiscalPeriod)
            continue;
        link.RECORDID = entry.RECORDID;
        link.ReceiptNumber = entry.ReceiptNumber;
        link.FiscalPeriod = entry.FiscalPeriod;
        ++changes;
    }
    return changes;
}

RepairDescriptor invoiceReceiptLinkRepair(BackupGenerationPicker pick)
{
    auto state = std::make_shared<LinkRepairState>();
    state->pick = std::move(pick);
    RepairDescriptor repair;
    repair.title = "51. Repair ARInvRec File";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm Repairing ARInvRec File";
    repair.confirmation.text = "This procedure will take the records from a backed up|ARInvRec.tps file and use them "
                               "to repair the current file.|Are you sure you want to proceed?";
    repair.taken = {&data::ARINVREC::def()};
    repair.guard = [state](data::Session& session) {
        return readPickedBackupTable<data::ARINVREC>(session, state->pick, "ARInvRec.tps", state->backedUp);
    };
    RepairWalk walk = repairWalkInFileOrder<data::ARINVREC>(
        " Saving ARInvRec", [state](data::Session&, data::ARINVREC::Record& link) {
            state->pending = takeBackedUpLinkIds(link, state->backedUp);
            return state->pending > 0 ? RowVerdict::Write : RowVerdict::Leave;
        });
    // Replaces the walk's write so that a failed update adds nothing; its code is handed back to
    // the caller.
    walk.write = [state](data::Session& session) {
        const int code = session.access<data::ARINVREC>().tryUpdate();
        if (code == 0)
            state->changes += state->pending;
        return code;
    };
    repair.walks = {std::move(walk)};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = [state](const RepairTally&) {
        return state->changes > 0
                   ? "The program has found and fixed " + std::to_string(state->changes) + " records."
                   : std::string("The program did not find any records in need of repair.");
    };
    return repair;
}

} // namespace corlane::cormisc
