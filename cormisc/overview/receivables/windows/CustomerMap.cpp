/*
 * Hands one customer to the map procedure through shared session state, the ARCUST buffer and a
 * global, because the registry call itself carries no customer.
 */
#include "cormisc/overview/receivables/windows/CustomerMap.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

void mapCustomerAddress(fw::WindowBase& window, const fw::ProcedureRegistry& registry,
                        const data::ARCUST::Record& customer)
{
    // Clipped first, so an address made only of blanks counts as none.
    if (clip(customer.Address.str()).empty())
        return;
    data::Session& session = window.session();
    readyTable<data::ARCUST>(session).rec() = customer;
    session.globals().JOBFIELD = "Customer";
    registry.call("DisplayMap", session, window.environment());
}

} // namespace corlane::cormisc
