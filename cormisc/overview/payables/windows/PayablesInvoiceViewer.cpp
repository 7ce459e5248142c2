/*
 * Fetches the chosen invoice into the APINV buffer and then calls the registered viewer with a
 * change request, passing both through session state because the call itself carries only the
 * session and the environment.
 */
#include "cormisc/overview/payables/windows/PayablesInvoiceViewer.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

bool openPayablesInvoice(data::Session& session, fw::WindowEnvironment& environment,
                         const fw::ProcedureRegistry& registry, std::uint8_t request, std::uint32_t invoiceId)
{
    if (request == data::ViewRecord) {
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return false;
    }
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    invoices.clear();
    invoices.rec().InvoiceID = invoiceId;
    if (invoices.tryFetch(data::APINV::KeyInvoiceID) != 0)
        return false;
    // Set only after a successful fetch, so a missing invoice leaves GLOBALREQUEST untouched here.
    session.thread().GLOBALREQUEST = data::ChangeRecord;
    registry.call("OVViewAPInv", session, environment);
    return true;
}

} // namespace corlane::cormisc
