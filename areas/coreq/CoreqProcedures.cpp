/*
 * Registers one record picker, for the equipment cost rows, under the name by which it is called;
 * running it hands a fixed column layout to the shared generic picker, which does the window work.
 */
#include "areas/coreq/CoreqProcedures.h"

#include "cordata/tables/EQCOST.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

namespace {

// The equipment cost rows as a record picker, by unit and category.
void BROWSEEQCOST(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {BrowseEQCostName,
                          "Select an Equipment Cost Category",
                          &data::EQCOST::def(),
                          "KeyRecordID",
                          {{"EQC:RecordID", "100L(2)|M~Unit and Category~@s20@"},
                           {"EQC:CostCategory", "60L(2)|M~Category~@s10@"},
                           {"EQC:CumulativeAmount", "70R(2)|M~Cost~@n-15.2@"}},
                          {}});
}

} // namespace

void registerCoreqProcedures(fw::ProcedureRegistry& registry)
{
    // The registry entry and the picker's own configuration take their name from the same
    // constant, so changing it reaches both.
    registry.add(BrowseEQCostName, "Equipment Costs", BROWSEEQCOST);
}

} // namespace corlane::areas
