#include "areas/corgl/CorglProcedures.h"

#include "areas/corgl/windows/CheckRegisterStandIns.h"

#include "cordata/tables/GLDEP.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

namespace {

// The chart of accounts as a record picker: called with GLOBALREQUEST 4 it leaves the chosen
// account in the GLMASTER buffer and answers completed.
void BROWSEGLMASTER(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {BrowseGLMasterName,
                          "Select an Account",
                          &data::GLMASTER::def(),
                          "KeyAccount",
                          {{"GLM:AccountNumber", "60L(2)|M~Account~@s12@"},
                           {"GLM:Description", "240L(2)|M~Description~@s60@"}},
                          {}});
}

// The fiscal periods as a record picker: called with GLOBALREQUEST 4 it leaves the chosen period
// in the GLFISCAL buffer and answers completed; closed without a choice it answers cancelled.
void BROWSEGLFISCAL(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {BrowseGLFiscalName,
                          "Select a Fiscal Period",
                          &data::GLFISCAL::def(),
                          "KeyFiscalPeriodUp",
                          {{"GLF:FiscalPeriod", "36R(2)|M~Period~C(0)@n_5@"},
                           {"GLF:Description", "80L(2)|M~Description~@s15@"},
                           {"GLF:StartDate", "48R(2)|M~Start~C(0)@d1@"},
                           {"GLF:EndDate", "48R(2)|M~End~C(0)@d1@"},
                           {"GLF:Status", "32C|M~Status~@s1@"},
                           {"GLF:Label", "32L(2)|M~Label~@s5@"}},
                          {}});
}

// The departments as a record picker: called with GLOBALREQUEST 4 it leaves the chosen
// department in the GLDEP buffer and answers completed.
void BROWSEGLDEP(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {"BROWSEGLDEP",
                          "Select a Department",
                          &data::GLDEP::def(),
                          "KeyDepartmentID",
                          {{"GLD:DepartmentID", "36L(2)|M~Department~@s5@"},
                           {"GLD:Description", "160L(2)|M~Description~@s40@"}},
                          {}});
}

// The general-journal batches as a record picker: called with GLOBALREQUEST 4 it leaves the
// chosen batch in the GLBATCH buffer and answers completed.
void SELECTGLBATCHYE(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {SelectGLBatchName,
                          "Select a Batch",
                          &data::GLBATCH::def(),
                          "KeyBatchID",
                          {{"GLB:BatchID", "36R(2)|M~Batch~C(0)@n-7@"},
                           {"GLB:Description", "120L(2)|M~Description~@s25@"}},
                          {}});
}

} // namespace

void registerCorglProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(BrowseGLMasterName, "Chart of Accounts", BROWSEGLMASTER);
    registry.add(BrowseGLFiscalName, "Fiscal Periods", BROWSEGLFISCAL);
    registry.add("BROWSEGLDEP", "Departments", BROWSEGLDEP);
    registry.add(SelectGLBatchName, "General Journal Batches", SELECTGLBATCHYE);
    registry.add(BrowseCheckRegisterProcedure, "Check Register", BROWSECHECKREGISTER);
    registry.add(ViewCheckInfoProcedure, "Check Information", VIEWCHECKINFO);
}

} // namespace corlane::areas
