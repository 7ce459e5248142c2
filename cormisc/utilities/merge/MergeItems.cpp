#include "cormisc/utilities/merge/MergeItems.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSDETB.h"
#include "cordata/tables/GLPSALES.h"
#include "cordata/tables/GLTARC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INASHD.h"
#include "cordata/tables/INASMBLY.h"
#include "cordata/tables/INCNVRT.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPRICE.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/INTKDETB.h"
#include "cordata/tables/INVENDOR.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/ORASHD.h"
#include "cordata/tables/ORDETAIL.h"
#include "cordata/tables/ORQASHD.h"
#include "cordata/tables/ORQDET.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/PODETSER.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeMessages.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// An item id holds up to 25 characters.
constexpr std::size_t ItemIdLength = 25;

bool itemOnFile(data::Session& session, const std::string& id)
{
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    if (id.size() > ItemIdLength || items.open() != 0)
        return false;
    items.clear();
    items.rec().ItemID = id;
    return items.tryFetch(data::INMASTER::KeyItemID) == 0;
}

// Two items can be merged only when they are two and both on file.
bool itemMergeAllowed(data::Session& session, const std::string& first, const std::string& second)
{
    if (first == second) {
        tellMergeRefused(session, "An item cannot be merged into itself.|Please choose two different items.");
        return false;
    }
    for (const std::string& id : {first, second})
        if (!itemOnFile(session, id)) {
            tellMergeRefused(session, "Item " + id + " is not on file.|Nothing was merged.");
            return false;
        }
    return true;
}

// Rows kept once per item and one more key part (a vendor, a price level, a unit): where the
// first item already has the second's key part, the first's row stays as it is and the second's
// is deleted, so that re-keying the others cannot meet a row of the same key.
template <class T, class Part>
bool dropSecondItemRowsTheFirstHas(data::Session& session, int key, Part T::Record::*part, const std::string& first,
                                   const std::string& second, UtilityTransaction& transaction, const char* tag)
{
    data::Table<T>& table = session.access<T>();
    std::vector<Part> parts;
    table.clear();
    table.rec().ItemID = second;
    if (table.setPrefix(key, 1) != 0) {
        transaction.reportFailure(tag);
        return false;
    }
    for (int read = table.tryNext(); read == 0; read = table.tryNext())
        parts.push_back(table.rec().*part);
    for (const Part& value : parts) {
        table.clear();
        table.rec().ItemID = first;
        table.rec().*part = value;
        if (table.tryFetch(key) != 0)
            continue; // the walk moves the row to the first item
        table.clear();
        table.rec().ItemID = second;
        table.rec().*part = value;
        if (table.tryFetch(key) != 0 || table.tryRemove() != 0) {
            transaction.reportFailure(tag);
            return false;
        }
    }
    return true;
}

std::set<std::string> itemComponents(data::Table<data::INASMBLY>& lines, const std::string& item)
{
    std::set<std::string> components;
    lines.clear();
    lines.rec().ItemID = item;
    if (lines.setPrefix(data::INASMBLY::KeyItemID, 1) != 0)
        return components;
    for (int read = lines.tryNext(); read == 0; read = lines.tryNext())
        components.insert(clip(lines.rec().ComponentID.str()));
    return components;
}

// An assembly line of the second item whose component the first item's assembly already has is
// deleted; its other lines move to the first item with the walk.
bool dropSecondAssemblyLinesTheFirstHas(data::Session& session, const std::string& first, const std::string& second,
                                        UtilityTransaction& transaction)
{
    data::Table<data::INASMBLY>& lines = session.access<data::INASMBLY>();
    const std::set<std::string> kept = itemComponents(lines, first);
    std::vector<std::int32_t> dropped;
    lines.clear();
    lines.rec().ItemID = second;
    if (lines.setPrefix(data::INASMBLY::KeyItemID, 1) != 0) {
        transaction.reportFailure(" Deleting INAsmbly");
        return false;
    }
    for (int read = lines.tryNext(); read == 0; read = lines.tryNext())
        if (kept.count(clip(lines.rec().ComponentID.str())) != 0)
            dropped.push_back(lines.rec().RecordID);
    for (const std::int32_t line : dropped) {
        lines.clear();
        lines.rec().RecordID = line;
        if (lines.tryFetch(data::INASMBLY::KeyRecordID) != 0 || lines.tryRemove() != 0) {
            transaction.reportFailure(" Deleting INAsmbly");
            return false;
        }
    }
    return true;
}

// Stock of both items at one location and bin: the second's quantities are added into the
// first's row and the second's row is deleted; its stock elsewhere moves with the walk.
bool addSecondItemsStock(data::Session& session, const std::string& first, const std::string& second,
                         UtilityTransaction& transaction)
{
    data::Table<data::INITEM>& stock = session.access<data::INITEM>();
    std::vector<data::INITEM::Record> rows;
    stock.clear();
    stock.rec().ItemID = second;
    if (stock.setPrefix(data::INITEM::KeyItemLocBin, 1) != 0) {
        transaction.reportFailure(" Saving INItem");
        return false;
    }
    for (int read = stock.tryNext(); read == 0; read = stock.tryNext())
        rows.push_back(stock.rec());
    for (const data::INITEM::Record& moved : rows) {
        stock.clear();
        stock.rec().ItemID = first;
        stock.rec().LocationID = moved.LocationID;
        stock.rec().BinID = moved.BinID;
        if (stock.tryFetch(data::INITEM::KeyItemLocBin) != 0)
            continue;
        data::INITEM::Record& kept = stock.rec();
        kept.OnHand = kept.OnHand + moved.OnHand;
        kept.PickQuantity = kept.PickQuantity + moved.PickQuantity;
        kept.UnreconciledQuantity = kept.UnreconciledQuantity + moved.UnreconciledQuantity;
        kept.Committed = kept.Committed + moved.Committed;
        if (stock.tryUpdate() != 0) {
            transaction.reportFailure(" Saving INItem");
            return false;
        }
        stock.clear();
        stock.rec().RecordID = moved.RecordID;
        if (stock.tryFetch(data::INITEM::KeyRecordID) != 0 || stock.tryRemove() != 0) {
            transaction.reportFailure(" Deleting INItem");
            return false;
        }
    }
    return true;
}

// The record id of the item's photograph among its attachments, if it has one.
std::optional<std::int32_t> itemPhotograph(data::Table<data::IMAGES>& images, const std::string& item)
{
    images.clear();
    images.rec().Type = "Item";
    images.rec().StringID = item;
    if (images.setPrefix(data::IMAGES::KeyTypeStringID, 2) != 0)
        return std::nullopt;
    for (int read = images.tryNext(); read == 0; read = images.tryNext())
        if (clip(images.rec().Caption.str()) == ItemPhotographCaption)
            return images.rec().RecordID;
    return std::nullopt;
}

// Every attachment of the second item moves with the walk; when both items have a photograph
// the first keeps its own, and the second's becomes an ordinary attachment that still says
// whose photograph it was.
bool keepTheFirstItemsPhotograph(data::Session& session, const std::string& first, const std::string& second,
                                 UtilityTransaction& transaction)
{
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    const std::optional<std::int32_t> moved = itemPhotograph(images, second);
    if (!moved || !itemPhotograph(images, first))
        return true;
    images.clear();
    images.rec().RecordID = *moved;
    if (images.tryFetch(data::IMAGES::KeyRecordID) != 0) {
        transaction.reportFailure(" Saving Images");
        return false;
    }
    images.rec().Caption = "Photograph of item " + clip(second);
    if (images.tryUpdate() != 0) {
        transaction.reportFailure(" Saving Images");
        return false;
    }
    return true;
}

bool combineSecondItemsKeyedRows(data::Session& session, const std::string& first, const std::string& second,
                                 UtilityTransaction& transaction)
{
    return dropSecondItemRowsTheFirstHas<data::INVENDOR>(session, data::INVENDOR::KeyItemVendor,
                                                         &data::INVENDOR::Record::VendorID, first, second, transaction,
                                                         " Deleting INVendor")
           && dropSecondItemRowsTheFirstHas<data::INPRICE>(session, data::INPRICE::KeyItemLevel,
                                                           &data::INPRICE::Record::PriceLevel, first, second,
                                                           transaction, " Deleting INPrice")
           && dropSecondAssemblyLinesTheFirstHas(session, first, second, transaction)
           && dropSecondItemRowsTheFirstHas<data::INCNVRT>(session, data::INCNVRT::KeyItemUnit,
                                                           &data::INCNVRT::Record::Unit, first, second, transaction,
                                                           " Deleting INCnvrt")
           && addSecondItemsStock(session, first, second, transaction)
           && keepTheFirstItemsPhotograph(session, first, second, transaction);
}

// The first item takes the second's quantity totals; the second is deleted.
bool foldSecondItem(data::Session& session, const std::string& first, const std::string& second,
                    UtilityTransaction& transaction)
{
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = second;
    if (items.tryFetch(data::INMASTER::KeyItemID) != 0) {
        transaction.reportFailure(" Reading INMaster");
        return false;
    }
    const data::INMASTER::Record merged = items.rec();
    items.clear();
    items.rec().ItemID = first;
    if (items.tryFetch(data::INMASTER::KeyItemID) != 0) {
        transaction.reportFailure(" Reading INMaster");
        return false;
    }
    data::INMASTER::Record& survivor = items.rec();
    survivor.OnHand = survivor.OnHand + merged.OnHand;
    survivor.PickQuantity = survivor.PickQuantity + merged.PickQuantity;
    survivor.OnOrder = survivor.OnOrder + merged.OnOrder;
    survivor.ReceivedNotInvoiced = survivor.ReceivedNotInvoiced + merged.ReceivedNotInvoiced;
    survivor.Committed = survivor.Committed + merged.Committed;
    if (items.tryUpdate() != 0) {
        transaction.reportFailure(" Saving INMaster");
        return false;
    }
    items.clear();
    items.rec().ItemID = second;
    if (items.tryFetch(data::INMASTER::KeyItemID) != 0 || items.tryRemove() != 0) {
        transaction.reportFailure(" Saving INMasterAlias");
        return false;
    }
    return true;
}

} // namespace

const std::vector<MergeReference>& itemMergeReferences()
{
    static const std::vector<MergeReference> references = {
        mergeReference(data::INVENDOR::def(), {"ItemID"}, " Saving INVendor"),
        mergeReference(data::INPRICE::def(), {"ItemID"}, " Saving INPrice"),
        mergeReference(data::INASMBLY::def(), {"ItemID", "ComponentID"}, " Saving INAsmbly"),
        mergeReference(data::APDETAIL::def(), {"ItemID"}, " Saving APDetail", true),
        mergeReference(data::APDETB::def(), {"ItemID"}, " Saving APDetB"),
        mergeReference(data::ARDETAIL::def(), {"ItemID"}, " Saving ARDetail", true),
        mergeReference(data::ARDETB::def(), {"ItemID"}, " Saving ARDetB"),
        mergeReference(data::CSDETAIL::def(), {"ItemID"}, " Saving CSDetail"),
        mergeReference(data::CSDETB::def(), {"ItemID"}, " Saving CSDetB"),
        mergeReference(data::GLTRANS::def(), {"ItemID"}, " Saving GLTrans", true),
        mergeReference(data::GLTRANSB::def(), {"ItemID"}, " Saving GLTransB"),
        mergeReference(data::GLTARC::def(), {"ItemID"}, " Saving GLTArc"),
        mergeReference(data::GLPSALES::def(), {"ItemID"}, " Saving GLPSales"),
        ownedMergeReference(data::IMAGES::def(), "StringID", "Type", "Item", false, " Saving Images"),
        mergeReference(data::INASHD::def(), {"ItemID"}, " Saving INAsHd"),
        mergeReference(data::INCNVRT::def(), {"ItemID"}, " Saving INCnvrt"),
        mergeReference(data::INITEM::def(), {"ItemID"}, " Saving INItem"),
        mergeReference(data::INPURCH::def(), {"ItemID"}, " Saving INPurch"),
        mergeReference(data::INTKDET::def(), {"ItemID"}, " Saving INTkDet"),
        mergeReference(data::INTKDETB::def(), {"ItemID"}, " Saving INTkDetB"),
        mergeReference(data::JCCODE::def(), {"ItemID"}, " Saving JCCode"),
        mergeReference(data::JCCOST::def(), {"ItemID"}, " Saving JCCost"),
        mergeReference(data::ORASHD::def(), {"ItemID"}, " Saving ORAsHd"),
        mergeReference(data::ORDETAIL::def(), {"ItemID"}, " Saving ORDetail"),
        mergeReference(data::ORQASHD::def(), {"ItemID"}, " Saving ORQAsHd"),
        mergeReference(data::ORQDET::def(), {"ItemID"}, " Saving ORQDet"),
        mergeReference(data::PODETAIL::def(), {"ItemID"}, " Saving PODetail"),
        mergeReference(data::PODETSER::def(), {"ItemID"}, " Saving PODetSer"),
        ownedMergeReference(data::NOTES::def(), "EntityID", "Filename", "INMaster", false, " Saving Notes"),
    };
    return references;
}

bool MergeItems(data::Session& session, const std::string& first, const std::string& second,
                UtilityProgress& progress)
{
    const std::string firstItem = clip(first);
    const std::string secondItem = clip(second);
    if (!itemMergeAllowed(session, firstItem, secondItem))
        return false;
    const std::vector<MergeReference>& references = itemMergeReferences();
    MergeSteps steps;
    steps.references = &references;
    steps.recordTables = {&data::INMASTER::def()};
    // The bar reaches its end with the last table of the walk.
    steps.onceSteps = std::count_if(references.begin(), references.end(),
                                    [](const MergeReference& reference) { return !reference.perRow; });
    steps.beforeWalk = [&](UtilityTransaction& transaction) {
        return combineSecondItemsKeyedRows(session, firstItem, secondItem, transaction);
    };
    steps.fold = [&](UtilityTransaction& transaction) {
        return foldSecondItem(session, firstItem, secondItem, transaction);
    };
    return runMerge(session, steps, MergeId::ofText(firstItem), MergeId::ofText(secondItem), progress);
}

} // namespace corlane::cormisc
