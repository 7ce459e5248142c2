/*
 * Enters the support windows in the procedure registry, so that other code can open them by name
 * without including their headers. Some entries are written out here as small lambdas, and the
 * rest come from register functions that add their own. Each lambda here takes the session and the
 * window environment from the caller and drops the window's return value.
 */
#include "cormisc/support/windows/BackupRepairs.h"
#include "cormisc/support/windows/ChangeOverviewDates.h"
#include "cormisc/support/windows/FixPRTransDDep.h"
#include "cormisc/support/windows/PriorStateEditors.h"
#include "cormisc/support/windows/RandomizeData.h"
#include "cormisc/support/windows/RecoverPRDetail.h"
#include "cormisc/support/windows/RecreateDataFiles.h"
#include "cormisc/support/windows/RemoveARIShipTo.h"
#include "cormisc/support/windows/RemoteSupportWindows.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "cormisc/support/windows/SupportDoc2_07.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerSupportProcedures(fw::ProcedureRegistry& registry)
{
    // The toolbox gets the registry by reference because it looks up further procedures while it
    // is open, so the registry must outlive this entry. The lookups happen when the window is
    // built or used, not here, so the toolbox may be registered before the procedures it calls.
    registry.add(SupportDocPrintName, "Support Toolbox",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     SupportDocPrint(session, environment, &registry);
                 });
    registry.add(GetFixDigitsName, "Account Number Fix Utility",
                 [](data::Session& session, fw::WindowEnvironment& environment) { GetFixDigits(session, environment); });
    registry.add(FixINTkDetName, "Repair Inventory Files",
                 [](data::Session& session, fw::WindowEnvironment& environment) { FixINTkDet(session, environment); });
    registry.add(StripCostCodesName, "Repair Cost Code Fields",
                 [](data::Session& session, fw::WindowEnvironment& environment) { StripCostCodes(session, environment); });
    registry.add(FixInSerialName, "Serial Number Fix Program",
                 [](data::Session& session, fw::WindowEnvironment& environment) { FixInSerial(session, environment); });
    registerOverviewDateShift(registry);
    registerRemoteSupport(registry);
    registerPriorStateEditors(registry);
    registry.add(RemoveARIShipToName, "Ship To Information Removal Utility",
                 [](data::Session& session, fw::WindowEnvironment& environment) { RemoveARIShipTo(session, environment); });
    registerBackupRepairs(registry);
    registerRandomizeData(registry);
    registerRecreateDataFiles(registry);
    registerPayrollDetailRecovery(registry);
    registry.add(FixPRTransDDepName, "Fix Payroll Transactions that Failed to Create an ACH Entry",
                 [](data::Session& session, fw::WindowEnvironment& environment) { FixPRTransDDep(session, environment); });
    // The "Prior Versions" button of the toolbox depends on this entry and is disabled without it.
    registerSupportDoc2_07(registry);
}

} // namespace corlane::cormisc
