#pragma once
// RecalcEquipment (exported RECALCEQUIPMENT, the window "Recalculate Equipment Costs"): rebuilds
// the equipment totals from the posted journal lines of each unit: the cost of each of its
// categories (EQCOST's cumulative figures, per calendar year in EQPRIORC and per fiscal period in
// EQPRIORCM) and its internal and rental usage and income (EQHEADER's cumulative figures, per
// year in EQPRIOR and per period in EQPRIORM). A calendar year with a locked period keeps its
// yearly rows, and a locked period its monthly rows; the monthly rows of the open periods of such
// a year are rebuilt like any other and linked to their year's row, so that a second run changes
// nothing. The cumulative figures are rebuilt only when asked (by default when no period is
// locked); the unit's own units-used and amount pair, which nothing here rebuilds, is kept.
// Amounts and units are added exactly.

#include "cormisc/utilities/RebuildStep.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* RecalcEquipmentQuestion =
    "This process will recalculate your Equipment Cost totals, |and may be very time consuming.  Are you sure "
    "you wish |to perform this procedure at this time?";

class RecalcEquipmentRun : public RebuildStep {
public:
    explicit RecalcEquipmentRun(data::Session& session) : session_(session) {}

    // Whether the cumulative figures are rebuilt too; by default when no period is locked.
    static bool cumulativeByDefault(data::Session& session);
    void setResetCumulative(bool reset) { resetCumulative_ = reset; }

    std::vector<const data::TableDef*> tables() const override;
    void rebuildIn(UtilityTransaction& transaction) override;

private:
    data::Session& session_;
    bool resetCumulative_ = true;
};

} // namespace corlane::cormisc
