#include "cormisc/posting/inventory/LayerWalk.h"

namespace corlane::cormisc {

namespace {
// Layers dated later than this many days after the posting day are out of a newest-first walk.
constexpr int NewestFirstReach = 100;
// The earliest date value: an oldest-first walk starts there, so undated layers stay out.
constexpr Date EarliestDate = 1;
} // namespace

LayerWalk::LayerWalk(data::Session& session, const String<25>& item, CostingMethod method, Date today)
    : layers_(session.access<data::INPURCH>()), item_(item), backwards_(newestLayerFirst(method)), ended_(false)
{
    layers_.clear();
    layers_.rec().ItemID = item_;
    layers_.rec().PurchaseDate = backwards_ ? today + NewestFirstReach : EarliestDate;
    ended_ = layers_.tryOpen() != 0 || layers_.set(data::INPURCH::KeyItemID) != 0;
}

bool LayerWalk::next()
{
    if (ended_)
        return false;
    const int code = backwards_ ? layers_.tryPrevious() : layers_.tryNext();
    if (code != 0 || layers_.rec().ItemID != item_)
        ended_ = true;
    return !ended_;
}

} // namespace corlane::cormisc
