#pragma once
// A walk over one item's purchase layers (INPURCH by INPU:KeyItemID) in the order of the costing
// method: newest first from the posting day plus 100 days, or oldest first from the earliest
// date. The walk reads into the INPURCH buffer and ends at the end of the table, at the first
// layer of another item, or at a read error (which ends it as if the layers had ended).

#include "cordata/Session.h"
#include "cordata/tables/INPURCH.h"
#include "cormisc/posting/inventory/CostingMethod.h"
#include "runtime/Dates.h"
#include "runtime/FixedText.h"

namespace corlane::cormisc {

class LayerWalk {
public:
    // Clears the INPURCH buffer and positions before the item's first layer in method order.
    LayerWalk(data::Session& session, const String<25>& item, CostingMethod method, Date today);

    // Reads the next layer into the buffer; false when the item's layers have ended.
    bool next();

private:
    data::Table<data::INPURCH>& layers_;
    String<25> item_;
    bool backwards_;
    bool ended_;
};

} // namespace corlane::cormisc
