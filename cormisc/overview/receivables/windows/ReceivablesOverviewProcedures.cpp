/*
 * Enters the receivables windows in the procedure registry, pairing a procedure name and a title
 * with a function that opens the window. Registration opens nothing and reads nothing; the work
 * happens when a registered function is run with a session and an environment. The three windows
 * that take aging figures get them through agedModule at that moment, while the others need just
 * the session, the environment and, for some, the registry.
 */
#include "cormisc/overview/receivables/windows/ReceivablesOverviewProcedures.h"

#include "cormisc/overview/receivables/windows/OVBrowseARCust.h"
#include "cormisc/overview/receivables/windows/OVBrowseARCustByPeriod.h"
#include "cormisc/overview/receivables/windows/OVBrowseARInv.h"
#include "cormisc/overview/receivables/windows/OVBrowseARRcptByJob.h"
#include "cormisc/overview/receivables/windows/OVViewARCust.h"
#include "cormisc/overview/receivables/windows/OVViewARInv.h"
#include "cormisc/overview/receivables/windows/OVViewARRcpt.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewStoredFigures.h"
#include "framework/core/ProcedureRegistry.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

// The overview's module as the aging windows read it: opened from the company overview it holds
// the setup's aging periods and their captions; opened on its own (from a menu), the periods and
// captions are read from the setup here, so that the aging columns have their headers and ages.
OverviewModule agedModule(data::Session& session, const OverviewModule& module)
{
    // A copy is filled in, so the caller's shared module keeps its zero periods and the setup is
    // looked up again at the next opening.
    OverviewModule aged = module;
    const auto& days = module.figures.AgingPeriodDays;
    // One non-zero period is enough to keep the figures as they came: periods of 0, 30, 60 and 90
    // days skip the read, four zeros cause it.
    if (std::all_of(days.begin(), days.end(), [](int day) { return day == 0; }))
        readAgingCaptions(session, aged.figures);
    return aged;
}

} // namespace

// The functions stored here hold references to the registry and the module, not copies, so both
// must outlive the registered entries. In return, a change made to the module after registration
// is seen by the next window opened.
void registerReceivablesOverviewProcedures(fw::ProcedureRegistry& registry, const OverviewModule& module)
{
    registry.add(OVBrowseARCustName, "Accounts Receivable Overview",
                 [&registry, &module](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseARCust(session, environment, registry, agedModule(session, module));
                 });
    registry.add(OVBrowseARCustByPeriodName, "Overdue Invoices by Customer by Aging Period",
                 [&registry, &module](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseARCustByPeriod(session, environment, registry, agedModule(session, module));
                 });
    // This window opens no further procedures through the registry, so its function captures
    // nothing.
    registry.add(OVBrowseARRcptByJobName, "Receipts", [](data::Session& session, fw::WindowEnvironment& environment) {
        OVBrowseARRcptByJob(session, environment);
    });
    registry.add(OVBrowseARInvName, "Open Accounts Receivable Invoices",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseARInv(session, environment, registry);
                 });
    registry.add(OVViewARCustName, "Open AR Invoices",
                 [&registry, &module](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewARCust(session, environment, registry, agedModule(session, module));
                 });
    registry.add(OVViewARInvName, "Viewing an Accounts Receivable Invoice",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewARInv(session, environment, registry);
                 });
    registry.add(OVViewARRcptName, "Viewing a Receipt",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewARRcpt(session, environment, registry);
                 });
}

} // namespace corlane::cormisc
