#pragma once
// The equipment totals that a posted line raises: a unit's rental or internal income with its
// units (this posting's figure and the three running totals), and a cost category's amount and
// units (the three running totals). The general journal and the equipment posting both use them.

#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "runtime/Decimal.h"

namespace corlane::cormisc {

inline void addRentalIncome(data::EQHEADER::Record& unit, const Decimal& income, const Decimal& units)
{
    unit.RentalIncomePosted = Decimal(unit.RentalIncomePosted) + income;
    unit.CumulativeRentalIncome = Decimal(unit.CumulativeRentalIncome) + income;
    unit.RentalIncomeTotal2 = Decimal(unit.RentalIncomeTotal2) + income;
    unit.RentalIncomeTotal3 = Decimal(unit.RentalIncomeTotal3) + income;
    unit.RentalUnitsPosted = Decimal(unit.RentalUnitsPosted) + units;
    unit.CumulativeRentalUnits = Decimal(unit.CumulativeRentalUnits) + units;
    unit.RentalUnitsTotal2 = Decimal(unit.RentalUnitsTotal2) + units;
    unit.RentalUnitsTotal3 = Decimal(unit.RentalUnitsTotal3) + units;
}

inline void addInternalIncome(data::EQHEADER::Record& unit, const Decimal& income, const Decimal& units)
{
    unit.InternalIncomePosted = Decimal(unit.InternalIncomePosted) + income;
    unit.CUMULATIVEINTERNALINCOME = Decimal(unit.CUMULATIVEINTERNALINCOME) + income;
    unit.InternalIncomeTotal2 = Decimal(unit.InternalIncomeTotal2) + income;
    unit.InternalIncomeTotal3 = Decimal(unit.InternalIncomeTotal3) + income;
    unit.InternalUnitsPosted = Decimal(unit.InternalUnitsPosted) + units;
    unit.CUMULATIVEINTERNALUNITS = Decimal(unit.CUMULATIVEINTERNALUNITS) + units;
    unit.InternalUnitsTotal2 = Decimal(unit.InternalUnitsTotal2) + units;
    unit.InternalUnitsTotal3 = Decimal(unit.InternalUnitsTotal3) + units;
}

inline void addEquipmentCost(data::EQCOST::Record& cost, const Decimal& amount, const Decimal& units)
{
    cost.CumulativeAmount = Decimal(cost.CumulativeAmount) + amount;
    cost.CostTotal2 = Decimal(cost.CostTotal2) + amount;
    cost.CostTotal3 = Decimal(cost.CostTotal3) + amount;
    cost.CumulativeUnitUsed = Decimal(cost.CumulativeUnitUsed) + units;
    cost.UsageTotal2 = Decimal(cost.UsageTotal2) + units;
    cost.UsageTotal3 = Decimal(cost.UsageTotal3) + units;
}

} // namespace corlane::cormisc
