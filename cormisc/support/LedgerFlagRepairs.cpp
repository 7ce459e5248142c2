/*
 * Builds two repairs that work directly on the rows they walk: one fills blank flags in the two
 * ledger tables, the other clears leftover open-order fields on purchase orders whose Reconciled
 * is 2. Each rule answers Leave for a row that needs nothing, so a second run rewrites only rows
 * that have changed since.
 */
#include "cormisc/support/LedgerFlagRepairs.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/POMASTER.h"
#include "cormisc/support/RepairWalks.h"

namespace corlane::cormisc {

namespace {

// The same two fields in both tables: a blank one is filled, the row written when one was.
template <class T>
RowVerdict fillBlankLedgerFlags(data::Session&, typename T::Record& line)
{
    // Clipping makes a field of nothing but blanks count as empty. Both tests are taken before
    // either field is filled, and each field is filled on its own, so an existing journal id
    // survives when only the status was blank.
    const bool blankStatus = line.ClearedStatus.clip().empty();
    const bool blankJournal = line.JournalID.clip().empty();
    if (!blankStatus && !blankJournal)
        return RowVerdict::Leave;
    if (blankStatus)
        line.ClearedStatus = "N";
    if (blankJournal)
        line.JournalID = "G/J";
    return RowVerdict::Write;
}

RepairDescriptor buildResetLedgerFlagsRepair()
{
    RepairDescriptor repair;
    repair.title = "11. Reset flags in GLTrans && GLTransB";
    repair.confirmation.form = RepairConfirmation::Form::Warning;
    repair.confirmation.text = "This program will fill any blank ClearedStatus and JournalID |fields in both the "
                               "GLTrans and GLTransB files.  |YOU SHOULD ONLY PERFORM THIS PROCEDURE IF YOU HAVE "
                               "BEEN |INSTRUCTED TO DO SO BY A DARNMOOR SUPPORT TECHNICIAN!||Proceed?";
    repair.taken = {&data::GLTRANS::def(), &data::GLTRANSB::def()};
    // One rule serves both tables through the template, so a change to the default values reaches
    // the two alike.
    repair.walks = {
        repairWalkInFileOrder<data::GLTRANS>(" Saving GLTrans", fillBlankLedgerFlags<data::GLTRANS>),
        repairWalkInFileOrder<data::GLTRANSB>(" Saving GLTransB", fillBlankLedgerFlags<data::GLTRANSB>),
    };
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

RowVerdict clearOpenOrderMarks(data::Session&, data::POMASTER::Record& order)
{
    // Either field being set is enough to clear both; an order with neither is not written.
    if (order.OpenVendorID == 0 && order.OpenPONumber.clip().empty())
        return RowVerdict::Leave;
    order.OpenVendorID = 0;
    order.OpenPONumber = "";
    return RowVerdict::Write;
}

RepairDescriptor buildResetOrderReconciliationRepair()
{
    RepairDescriptor repair;
    repair.title = "12. Reset Purchase Order Reconciliation";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Reconciled Purchase Order Modification";
    repair.confirmation.text = "This program will modify fully reconciled Purchase Orders so |that they do not show "
                               "up on the Purchase Order Entry browse |window when they're not supposed to.||Proceed?";
    repair.taken = {&data::POMASTER::def()};
    // The walk covers only orders with Reconciled equal to 2. The rule leaves that field alone, so
    // a rewritten order keeps its place under the key being read.
    RepairWalk walk = repairWalkByKeyPrefix<data::POMASTER>(
        " Saving POMaster", data::POMASTER::KeyReconciled, 1,
        [](data::POMASTER::Record& order) { order.Reconciled = 2; }, clearOpenOrderMarks);
    // The row count is taken over the same key prefix as the walk, not the whole table. The value
    // 2 here and in the walk above must stay equal, or the count no longer fits the rows read.
    walk.rows = [](data::Session& session) {
        data::Table<data::POMASTER>& orders = session.access<data::POMASTER>();
        orders.clear();
        orders.rec().Reconciled = 2;
        return orders.prefixEntries(data::POMASTER::KeyReconciled, 1);
    };
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

} // namespace

// The descriptor is built on the first call and the same object is returned afterwards; its
// functions keep no state of a run, so runs can share it.
const RepairDescriptor& resetOrderReconciliationRepair()
{
    static const RepairDescriptor repair = buildResetOrderReconciliationRepair();
    return repair;
}

const RepairDescriptor& resetLedgerFlagsRepair()
{
    static const RepairDescriptor repair = buildResetLedgerFlagsRepair();
    return repair;
}

} // namespace corlane::cormisc
