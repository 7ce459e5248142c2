#include "areas/corgl/CorglProcedures.h"

#include "cordata/tables/GLMASTER.h"
#include "framework/GenericPicker.h"
#include "framework/ProcedureRegistry.h"

namespace corlane::areas {

namespace {

// The chart of accounts as a record picker: called with GLOBALREQUEST 4 it leaves the chosen
// account in the GLMASTER buffer and answers completed.
void BROWSEGLMASTER(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {"BROWSEGLMASTER",
                          "Select an Account",
                          &data::GLMASTER::def(),
                          "KeyAccount",
                          {{"GLM:AccountNumber", "60L(2)|M~Account~@s12@"},
                           {"GLM:Description", "240L(2)|M~Description~@s60@"}},
                          {}});
}

} // namespace

void registerCorglProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("BROWSEGLMASTER", "Chart of Accounts", BROWSEGLMASTER);
}

} // namespace corlane::areas
