#include "areas/corjc/CorjcProcedures.h"

#include "cordata/tables/JCCODE.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

namespace {

// The cost codes as a record picker, in cost-code order.
void BROWSEJCCODE(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {BrowseJCCodeName,
                          "Select a Cost Code",
                          &data::JCCODE::def(),
                          "KeyCostCode",
                          {{"JCD:CostCode", "60L(2)|M~Cost Code~@s10@"},
                           {"JCD:DESCRIPTION", "240L(2)|M~Description~@s60@"}},
                          {}});
}

} // namespace

void registerCorjcProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(BrowseJCCodeName, "Cost Codes", BROWSEJCCODE);
}

} // namespace corlane::areas
