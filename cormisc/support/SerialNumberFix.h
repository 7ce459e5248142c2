#pragma once
// The inventory serial-number repair behind FixInSerial and FixINPurch: the serialized items,
// each item's purchase layers not yet reconciled with the serial number each points at, and the
// change of a layer's place and serial number. A serial number already on file is shared by the
// layers that name it; a new one gets a serial row of its own. The change is one transaction:
// a serial row that cannot be added leaves the layer as it was.

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct SerializedItem {
    std::uint32_t recordId = 0;
    std::string itemId;
    std::string description;
};

struct OpenPurchaseLayer {
    std::int32_t purchaseId = 0;
    std::string itemId;
    std::string location;
    std::string area; // the layer's current bin
    std::int32_t serialId = 0;
    std::string serialNo; // blank when the serial row is missing
};

// INM:Serialized = 1, in item order.
std::vector<SerializedItem> serializedItems(data::Session& session);

// The item's layers whose reconciled quantity is 0, in the order of the item key.
std::vector<OpenPurchaseLayer> openPurchaseLayers(data::Session& session, const std::string& itemId);

// The serial number of the layer's serial row; blank when there is none.
std::string serialNumberOf(data::Session& session, std::int32_t serialId);

// What FixINPurch saves for a layer.
struct PurchaseLayerChange {
    std::int32_t purchaseId = 0;
    std::string itemId;
    std::string location;
    std::string area;
    std::string serialNo; // not blank
};

enum class SerialChangeOutcome {
    Saved,
    Refused,   // told why (tables in use, the layer changed or gone, a failed write); nothing changed
};

// Links the layer to the serial row holding `serialNo` exactly, adding one when there is none,
// and stores the layer's item, location and area, all in one transaction.
SerialChangeOutcome savePurchaseLayer(data::Session& session, const PurchaseLayerChange& change);

// Deletes the layer in a transaction of its own; false after telling the user why.
bool deletePurchaseLayer(data::Session& session, std::int32_t purchaseId);

} // namespace corlane::cormisc
