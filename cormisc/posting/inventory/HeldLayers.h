#pragma once
// The purchase layers (INPURCH) of the items that a run's issues have costed, held with what the
// issues took from them: an item issued on many lines of a run has its first layers read once, in
// the order of the costing method, and each layer an issue changed written once, instead of a walk
// and a write of its layers for every line. The held layers are the layers as a walk would read
// them now. An item's first few layers are held (all of them, when it has fewer): most
// issues end there, and an issue that needs the layers after them writes the item's held layers
// and walks the table.
//
// The run writes them before anything else reads or writes a layer: before a line that is not
// an issue ("Add", "Location"), before an issue adds a missing-stock layer to its item (that
// item's), and when the run's lines end. The INPURCH buffer is left on the last layer written.

#include "cordata/tables/INPURCH.h"
#include "cormisc/posting/inventory/CostingMethod.h"
#include "cormisc/posting/engine/PostingRun.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

class HeldLayers {
public:
    struct Layer {
        data::INPURCH::Record row;
        bool changed = false; // an issue took from it or gave back to it since it was read
    };

    struct Item {
        std::vector<Layer> layers; // the item's first layers in the order of the costing method
        bool whole = false;        // no layer follows them
    };

    // The item's held layers in the order of `method`, read with LayerWalk the first time.
    Item& of(PostingRun& run, const String<25>& item, CostingMethod method);
    // Writes the item's changed layers and holds none of them.
    void writeItem(PostingRun& run, std::string_view item);
    // Writes every changed layer and holds none. A failure is logged as the issue's own write
    // would log it ("INPurch Write Error", ARInvInventory13).
    void writeAll(PostingRun& run);
    void clear() { items_.clear(); }

private:
    void write(PostingRun& run, const Item& held);

    std::map<std::string, Item, std::less<>> items_;
};

} // namespace corlane::cormisc
