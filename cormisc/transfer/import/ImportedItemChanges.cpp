/*
 * Renames or deletes an imported item together with its vendor links, in one transaction over
 * INMASTER and INVENDOR. Both changes run alike: take the tables, fetch the item by record id,
 * keep its item id, write the item, then fetch and write each link. Commit comes last, so a return
 * before it leaves the transaction uncommitted.
 */
#include "cormisc/transfer/import/ImportedItemChanges.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INVENDOR.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <vector>

namespace corlane::cormisc {

namespace {

constexpr int ImportedItemWait = 5;

// Takes the two tables; tells the user when another station holds one.
bool beginItemChange(data::Session& session, data::Transaction& transaction)
{
    // Both tables are taken before the item is read, so no other station can change it or its
    // links in between.
    if (transaction.begin(ImportedItemWait, {&data::INMASTER::def(), &data::INVENDOR::def()}) == 0)
        return true;
    Message message;
    message.text = clip(session.errorText()) + " Saving INMaster";
    session.context().messages().ask(message);
    return false;
}

bool fetchImportedItem(data::Session& session, std::uint32_t recordId)
{
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    items.clear();
    items.rec().RecordID = recordId;
    return items.fetch(data::INMASTER::KeyRecordID) == 0;
}

// The record ids of the vendor links of item id `itemId`.
std::vector<std::uint32_t> vendorLinksOf(data::Session& session, const std::string& itemId)
{
    // The ids are gathered before any link is changed: renaming or deleting rows during the walk
    // would alter the very key it follows.
    std::vector<std::uint32_t> links;
    data::Table<data::INVENDOR>& rows = session.access<data::INVENDOR>();
    rows.clear();
    rows.rec().ItemID = itemId;
    if (rows.setPrefix(data::INVENDOR::KeyItemID, 1) == 0)
        for (int read = rows.tryNext(); read == 0; read = rows.tryNext())
            links.push_back(rows.rec().RecordID);
    return links;
}

bool fetchVendorLink(data::Session& session, std::uint32_t recordId)
{
    data::Table<data::INVENDOR>& rows = session.access<data::INVENDOR>();
    rows.clear();
    rows.rec().RecordID = recordId;
    return rows.fetch(data::INVENDOR::KeyRecordID) == 0;
}

} // namespace

bool renameImportedItem(data::Session& session, std::uint32_t recordId, const std::string& itemId)
{
    data::Transaction transaction(session);
    if (!beginItemChange(session, transaction) || !fetchImportedItem(session, recordId))
        return false;
    // The old id must be kept before it is overwritten, as the links are still filed under it.
    const std::string before = session.rec<data::INMASTER>().ItemID.str();
    session.rec<data::INMASTER>().ItemID = itemId;
    if (session.access<data::INMASTER>().update() != 0)
        return false;
    for (const std::uint32_t link : vendorLinksOf(session, before)) {
        // The walk has left the buffer on another row, so each link is fetched again by its record
        // id before it is written.
        if (!fetchVendorLink(session, link))
            return false;
        session.rec<data::INVENDOR>().ItemID = itemId;
        if (session.access<data::INVENDOR>().update() != 0)
            return false;
    }
    return transaction.commit() == 0;
}

bool removeImportedItem(data::Session& session, std::uint32_t recordId)
{
    data::Transaction transaction(session);
    if (!beginItemChange(session, transaction) || !fetchImportedItem(session, recordId))
        return false;
    // Read before the delete, while the buffer surely holds the item; the links are found by this
    // id.
    const std::string itemId = session.rec<data::INMASTER>().ItemID.str();
    if (session.access<data::INMASTER>().remove() != 0)
        return false;
    for (const std::uint32_t link : vendorLinksOf(session, itemId))
        if (!fetchVendorLink(session, link) || session.access<data::INVENDOR>().remove() != 0)
            return false;
    return transaction.commit() == 0;
}

} // namespace corlane::cormisc
