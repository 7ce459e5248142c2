/*
 * Mends rows table by table and then rebuilds the keys. run() opens the tables, takes six of them
 * into one transaction and sends a helper over each, which numbers, deletes or keeps rows and
 * counts its reads in the shared progress. What the helpers answer lands in repaired_, and after
 * the commit those flags pick the tables whose keys are rebuilt. The commit has to come first,
 * because each rebuild begins a transaction of its own.
 */
#include "cormisc/utilities/recalculation/UTRepairFiles.h"

#include "cordata/KeyMaintenance.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLDEPR.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PREMPDEP.h"
#include "cordata/tables/PRSTATE.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

const char* const RepairCaption = "Repair Files";

// Gives each row of the table whose id is 0 the next id, one above the table's highest, in
// stored order. Answers whether the table had such rows. `alwaysTwice`: the second pass runs
// (and counts its steps) even without a zero id, as it always does over NOTES.
template <class T, class Id>
bool renumberZeroIds(data::Session& session, UtilityProgress& progress, UtilityTransaction& transaction,
              Id T::Record::*id, const char* tag, bool alwaysTwice)
{
    data::Table<T>& table = session.access<T>();
    // Ids 0, 7, 0, 3 give a highest of 7, so the zero rows become 8 and 9. A table with nothing
    // but zero ids starts at 1.
    std::uint64_t highest = 0;
    bool zeros = false;
    table.setStored();
    while (table.next() == 0) {
        progress.step();
        const auto value = static_cast<std::uint64_t>(table.rec().*id);
        if (value == 0)
            zeros = true;
        else if (value > highest)
            highest = value;
    }
    if (!zeros && !alwaysTwice)
        return false;
    // The first free number is known only once every row has been read, hence a second pass from
    // the start.
    std::uint64_t next = highest + 1;
    table.setStored();
    while (table.next() == 0) {
        // run() counts NOTES twice in the progress total and the other tables once, so only NOTES
        // steps here.
        if (alwaysTwice)
            progress.step();
        if (table.rec().*id != 0)
            continue;
        // The number is used up even if the update then fails. The failure is reported under the
        // tag and the pass goes on with the next row.
        table.rec().*id = static_cast<Id>(next++);
        if (table.tryUpdate() != 0)
            transaction.reportFailure(tag);
    }
    return zeros;
}

// Returns nothing, unlike the other helpers, so run() has no flag for PRSTATE and rebuilds its
// keys every time.
void removeBlankStates(data::Session& session, UtilityProgress& progress)
{
    data::Table<data::PRSTATE>& states = session.access<data::PRSTATE>();
    states.setStored();
    while (states.next() == 0) {
        progress.step();
        if (states.rec().StateID.clip().empty())
            states.tryRemove(); // the repair tells nothing of a failed delete
    }
}

// Reads just the first invoice under vendor id 0 through the vendor key. One is enough to decide.
bool invoicesNameVendorZero(data::Session& session)
{
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.clear();
    invoices.rec().VendorID = 0;
    invoices.setPrefix(data::APINV::KeyVendorID, 1);
    return invoices.next() == 0;
}

// A vendor row with id 0 goes, unless invoices name vendor 0: deleting it would leave them
// without their vendor, so it stays and the user is told.
bool removeZeroVendors(data::Session& session, UtilityProgress& progress)
{
    // Asked once before the loop, since the answer holds for every vendor row with id 0.
    const bool named = invoicesNameVendorZero(session);
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    bool removed = false;
    vendors.setStored();
    while (vendors.next() == 0) {
        progress.step();
        if (vendors.rec().VendorID != 0)
            continue;
        if (named) {
            Message message;
            message.caption = RepairCaption;
            message.icon = MessageIcon::Exclamation;
            message.text = "Vendor 0 (" + std::string(vendors.rec().VendorName.clip()) +
                           ") was kept: invoices are entered for it.|Give them their vendor, then run the repair again.";
            session.context().messages().ask(message);
            continue;
        }
        // One successful delete is enough to have the APVENDOR keys rebuilt. A failed one leaves
        // the answer as it was.
        if (vendors.tryRemove() == 0)
            removed = true;
    }
    return removed;
}

// The table's keys built again from its rows, in a transaction of its own; a table that another
// station holds keeps its keys as they are, without a word.
void rebuildRepairedKeys(data::Session& session, const data::TableDef& table)
{
    data::Transaction transaction(session);
    if (transaction.begin(UtilityWaitSeconds, {&table}) != 0)
        return;
    // Only a complete build is committed. A failure here does not change what run() answers, as
    // the row repairs are already committed.
    if (data::buildKeys(session, table) == 0)
        transaction.commit();
}

} // namespace

bool UTRepairFilesRun::run()
{
    // Clears the flags of an earlier run on the same object.
    repaired_ = {};
    UtilityTransaction transaction(session_, RepairCaption);
    const std::vector<const data::TableDef*> tables{&data::NOTES::def(),    &data::PRSTATE::def(),
                                                    &data::PREMPDEP::def(), &data::APVENDOR::def(),
                                                    &data::GLDEPR::def(),   &data::JCCOD::def()};
    std::vector<const data::TableDef*> opened = tables;
    // APINV is only read, to look for invoices of vendor 0, so it is opened but not taken into the
    // transaction.
    opened.push_back(&data::APINV::def());
    if (!openUtilityTables(session_, opened) || !transaction.begin(tables))
        return false;
    // One step for each row read: with 100 notes and 50 rows in the other five tables the total is
    // 250.
    progress_.start(2 * session_.access<data::NOTES>().records() + session_.access<data::PRSTATE>().records() +
                    session_.access<data::PREMPDEP>().records() + session_.access<data::APVENDOR>().records() +
                    session_.access<data::GLDEPR>().records() + session_.access<data::JCCOD>().records());
    repaired_.notes = renumberZeroIds<data::NOTES>(session_, progress_, transaction, &data::NOTES::Record::RecordID,
                                            " Saving Notes", true);
    repaired_.dependants = renumberZeroIds<data::PREMPDEP>(session_, progress_, transaction,
                                                    &data::PREMPDEP::Record::RecordID, " Saving PREmpDep", false);
    removeBlankStates(session_, progress_);
    repaired_.vendors = removeZeroVendors(session_, progress_);
    repaired_.depreciation = renumberZeroIds<data::GLDEPR>(session_, progress_, transaction, &data::GLDEPR::Record::RecordID,
                                                    " Saving GLDepr", false);
    repaired_.changeOrders = renumberZeroIds<data::JCCOD>(session_, progress_, transaction, &data::JCCOD::Record::CODID,
                                                   " Saving JCCOD", false);
    // The flags are set before this point, so repaired() tells what was saved only when run()
    // answers true.
    if (!transaction.commit())
        return false;
    const std::vector<std::pair<bool, const data::TableDef*>> builds{
        {repaired_.notes, &data::NOTES::def()},         {repaired_.dependants, &data::PREMPDEP::def()},
        {true, &data::PRSTATE::def()},                  {repaired_.vendors, &data::APVENDOR::def()},
        {repaired_.depreciation, &data::GLDEPR::def()}, {repaired_.changeOrders, &data::JCCOD::def()}};
    for (const auto& [build, table] : builds)
        if (build)
            rebuildRepairedKeys(session_, *table);
    return true;
}

} // namespace corlane::cormisc
