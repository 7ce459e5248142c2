#pragma once
// The inventory test company set up for the costing routines: a run log begun, the company row
// in the SYSTEMS buffer with the chosen costing method, and an item "X" ready to get layers. The
// routines work on the tables' buffers, so helpers put the item and stock rows there as a
// caller would.

#include "InventoryCompany.h"

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// Two item ids alike in their first 24 characters.
inline constexpr const char* CostedItem = "FITTING-ELBOW-90DEG-4IN-A";
inline constexpr const char* TwinItem = "FITTING-ELBOW-90DEG-4IN-B";

class InventoryCostingCompany : public InventoryCompany {
public:
    explicit InventoryCostingCompany(const char* method = "F")
    {
        startRunLog();
        useMethod(method);
    }

    // The costing method, with the company row left in the SYSTEMS buffer.
    void useMethod(const char* method) { setCostingMethod(method); }

    // The item read into the INMASTER buffer.
    void readItem(const char* itemId)
    {
        data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
        items.clear();
        items.rec().ItemID = itemId;
        ASSERT_EQ(items.tryFetch(data::INMASTER::KeyItemID), 0) << itemId;
    }

    // The stock row read into the INITEM buffer.
    void readStock(const char* itemId, const char* location, const char* bin)
    {
        ASSERT_TRUE(stock(itemId, location, bin).has_value()) << itemId;
    }

    // The reconciled quantities of the item's layers, oldest first, as texts ("5", "2.5").
    std::vector<std::string> reconciled(const char* itemId)
    {
        std::vector<std::string> found;
        for (const data::INPURCH::Record& layer : layers(itemId))
            found.push_back(plain(layer.QuantityReconciled));
        return found;
    }

    // The run log's lines after the header, without their number and time.
    std::vector<std::string> logged()
    {
        std::vector<std::string> found;
        const std::vector<std::string> lines = runLog();
        for (std::size_t i = 1; i < lines.size(); ++i)
            found.push_back(lines[i].size() > 15 ? lines[i].substr(15) : lines[i]);
        return found;
    }

    // A value without trailing zeros after its point.
    static std::string plain(const Decimal& value)
    {
        std::string text = value.toString();
        if (text.find('.') != std::string::npos) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.')
                text.pop_back();
        }
        return text;
    }
};

} // namespace corlane::cormisc::testing
