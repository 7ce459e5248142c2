/*
 * Shows a vendor's address through the registered DisplayMap procedure, handing the vendor over in
 * the session's APVENDOR buffer because the call carries only the session and the window
 * environment.
 */
#include "cormisc/overview/payables/windows/VendorMap.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

void mapVendorAddress(fw::WindowBase& window, const fw::ProcedureRegistry& registry,
                      const data::APVENDOR::Record& vendor)
{
    if (clip(vendor.Address.str()).empty())
        return;
    data::Session& session = window.session();
    // Buffer and JOBFIELD must both be set before the call.
    readyTable<data::APVENDOR>(session).rec() = vendor;
    session.globals().JOBFIELD = "Vendor";
    registry.call("DisplayMap", session, window.environment());
}

} // namespace corlane::cormisc
