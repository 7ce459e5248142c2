/*
 * Lists serialized items and their unreconciled purchase layers, and changes or deletes one layer.
 * The reading functions return copies of the rows, which a caller can show and edit without
 * holding a table position. The two writing functions open and take their tables, read the layer
 * again by its id, and commit as their last step, so a return before that leaves the transaction
 * uncommitted. They share the tables' single record buffers with the helpers, so a lookup replaces
 * whatever row was current in that table.
 */
#include "cormisc/support/SerialNumberFix.h"

#include "cordata/Session.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

constexpr const char* SerialFixCaption = "Update the INPurch File";

// On true the layer is the current row of INPURCH, ready for an update or removal through the same
// table.
bool fetchPurchaseLayer(data::Session& session, std::int32_t purchaseId)
{
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    layers.clear();
    layers.rec().PurchaseID = purchaseId;
    return layers.tryFetch(data::INPURCH::KeyPurchaseID) == 0;
}

// The serial row holding exactly `serialNo`, read in file order as the form looks it up; 0 none.
std::int32_t serialRowHolding(data::Session& session, const std::string& serialNo)
{
    data::Table<data::INSERIAL>& serials = session.access<data::INSERIAL>();
    serials.clear();
    // 0 doubles as "not found", which savePurchaseLayer takes as the sign to add a row. The search
    // compares whole numbers, case included, and the first match in stored order wins when a
    // number is on file twice.
    if (serials.setStored() != 0)
        return 0;
    while (serials.next() == 0)
        if (serials.rec().SerialNo.str() == serialNo)
            return serials.rec().SerialID;
    return 0;
}

void tellSerialFixRefusal(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = SerialFixCaption;
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

} // namespace

std::vector<SerializedItem> serializedItems(data::Session& session)
{
    std::vector<SerializedItem> items;
    data::Table<data::INMASTER>& masters = session.access<data::INMASTER>();
    masters.clear();
    if (masters.setFirst(data::INMASTER::KeyItemID) != 0)
        return items;
    while (masters.next() == 0) {
        const data::INMASTER::Record& item = masters.rec();
        if (item.Serialized == 1)
            items.push_back({item.RecordID, item.ItemID.str(), item.DESCRIPTION.str()});
    }
    return items;
}

// An empty result can mean a missing serial row or a row whose number is blank; the caller cannot
// tell them apart.
std::string serialNumberOf(data::Session& session, std::int32_t serialId)
{
    data::Table<data::INSERIAL>& serials = session.access<data::INSERIAL>();
    serials.clear();
    serials.rec().SerialID = serialId;
    return serials.tryFetch(data::INSERIAL::KeySerialID) == 0 ? serials.rec().SerialNo.str() : std::string();
}

// Works in two passes: the layers are copied out first, then the serial number of each is looked
// up. Layers that share a serial row simply look it up again.
std::vector<OpenPurchaseLayer> openPurchaseLayers(data::Session& session, const std::string& itemId)
{
    std::vector<OpenPurchaseLayer> rows;
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    layers.clear();
    layers.rec().ItemID = itemId;
    if (layers.setPrefix(data::INPURCH::KeyItemID, 1) != 0)
        return rows;
    while (layers.next() == 0) {
        // This refers to the table's own buffer, which the next read overwrites, so the values
        // wanted later are copied into `rows`.
        const data::INPURCH::Record& layer = layers.rec();
        if (!layer.QuantityReconciled.isZero())
            continue;
        rows.push_back({layer.PurchaseID, layer.ItemID.str(), layer.CurrentLocation.str(), layer.CurrentBin.str(),
                        layer.SerialID, {}});
    }
    for (OpenPurchaseLayer& row : rows)
        row.serialNo = serialNumberOf(session, row.serialId);
    return rows;
}

// The layer is looked for before the serial number, so a layer that is gone is refused before any
// serial row is added. For a number already on file the layer takes that row's id; for a new one
// the id comes from the row inserted here.
SerialChangeOutcome savePurchaseLayer(data::Session& session, const PurchaseLayerChange& change)
{
    UtilityTransaction transaction(session, SerialFixCaption);
    if (!openUtilityTables(session, {&data::INSERIAL::def(), &data::INPURCH::def()}) ||
        !transaction.begin({&data::INSERIAL::def(), &data::INPURCH::def()}))
        return SerialChangeOutcome::Refused;
    if (!fetchPurchaseLayer(session, change.purchaseId)) {
        tellSerialFixRefusal(session, "The purchase row was removed by another station.|Nothing was saved.");
        return SerialChangeOutcome::Refused;
    }
    std::int32_t serialId = serialRowHolding(session, change.serialNo);
    if (serialId == 0) {
        data::Table<data::INSERIAL>& serials = session.access<data::INSERIAL>();
        serials.clear();
        // The buffer is cleared and the new id drawn before the number is filled in; clearing
        // later would wipe both. The id is read back after the insert to link the layer.
        if (serials.tryPrimeAutoInc() != 0) {
            transaction.reportFailure(" Autoincrementing INSerial");
            return SerialChangeOutcome::Refused;
        }
        serials.rec().SerialNo = change.serialNo;
        if (serials.tryInsert() != 0) {
            transaction.reportFailure(" Inserting INSerial");
            return SerialChangeOutcome::Refused;
        }
        serialId = serials.rec().SerialID;
    }
    // Brings the layer's row into the buffer again, so that fields not named in `change` go back
    // with their stored values.
    fetchPurchaseLayer(session, change.purchaseId);
    data::INPURCH::Record& layer = session.access<data::INPURCH>().rec();
    layer.ItemID = change.itemId;
    layer.CurrentLocation = change.location;
    layer.CurrentBin = change.area;
    layer.SerialID = serialId;
    if (session.access<data::INPURCH>().tryUpdate() != 0) {
        transaction.reportFailure(" Saving INPurch");
        return SerialChangeOutcome::Refused;
    }
    return transaction.commit() ? SerialChangeOutcome::Saved : SerialChangeOutcome::Refused;
}

// The serial row the layer pointed at stays on file, since other layers may name it too.
bool deletePurchaseLayer(data::Session& session, std::int32_t purchaseId)
{
    UtilityTransaction transaction(session, SerialFixCaption);
    if (!openUtilityTables(session, {&data::INPURCH::def()}) || !transaction.begin({&data::INPURCH::def()}))
        return false;
    if (!fetchPurchaseLayer(session, purchaseId)) {
        tellSerialFixRefusal(session, "The purchase row was removed by another station.");
        return false;
    }
    if (session.access<data::INPURCH>().tryRemove() != 0) {
        transaction.reportFailure(" Deleting INPurch");
        return false;
    }
    return transaction.commit();
}

} // namespace corlane::cormisc
