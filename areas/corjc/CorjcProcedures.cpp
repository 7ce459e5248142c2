#include "areas/corjc/CorjcProcedures.h"

#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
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

// The job cost lines as a record picker, by job, cost code and type.
void BROWSEJCCOST(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {BrowseJCCostName,
                          "Select a Job Cost Line",
                          &data::JCCOST::def(),
                          "KeyJobCodeType",
                          {{"JCC:JobID", "50L(2)|M~Job~@s10@"},
                           {"JCC:CostCode", "60L(2)|M~Cost Code~@s10@"},
                           {"JCC:CostType", "20L(2)|M~Type~@s1@"},
                           {"JCC:GroupCode", "25L(2)|M~Group~@s3@"},
                           {"JCC:Description", "200L(2)|M~Description~@s60@"}},
                          {}});
}

} // namespace

void registerCorjcProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(BrowseJCCodeName, "Cost Codes", BROWSEJCCODE);
    registry.add(BrowseJCCostName, "Job Cost Lines", BROWSEJCCOST);
}

} // namespace corlane::areas
