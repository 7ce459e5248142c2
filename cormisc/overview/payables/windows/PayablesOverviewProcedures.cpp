/*
 * Binds procedure names to the payables windows so that other code can open them through the
 * registry without including their headers. Each entry is reduced to one shape, a call taking the
 * session and the environment; windows that need more get it from a lambda's captures, and
 * per-call values such as a journal number travel in session globals. The posting report viewer is
 * implemented here as well, since it has no window of its own: it extracts a PDF and hands it to
 * the desktop.
 */
#include "cormisc/overview/payables/windows/PayablesOverviewProcedures.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/overview/payables/StoredPostingReport.h"
#include "cormisc/overview/payables/windows/OVBrowseAPInv.h"
#include "cormisc/overview/payables/windows/OVBrowseAPVendorByPeriod.h"
#include "cormisc/overview/payables/windows/OVBrowsePO.h"
#include "cormisc/overview/payables/windows/OVHoldPayment.h"
#include "cormisc/overview/payables/windows/OVViewPO.h"
#include "cormisc/overview/payables/windows/OVViewAPInv.h"
#include "cormisc/overview/payables/windows/OVViewAPVendor.h"
#include "cormisc/overview/payables/windows/UpdateAPRetRecDetail.h"
#include "cormisc/overview/payables/windows/ViewSubcontract.h"
#include "framework/DesktopOpener.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"

#include <filesystem>

namespace corlane::cormisc {

namespace payables_overview_procedures_detail {

// Opens the stored posting reports of the journal number in DECIMALVARIABLE.
void viewPostingReports(data::Session& session, fw::WindowEnvironment& environment)
{
    // The caller sets DECIMALVARIABLE before the call, as the procedure has no parameter for the
    // journal.
    const std::int64_t journal = session.globals().DECIMALVARIABLE.value().toInt();
    std::filesystem::path pdf;
    // The test for zero or a negative number comes first, so the extraction runs only for a
    // positive journal. A bad number and a failed extraction end in the same message, and pdf is
    // used only after success.
    if (journal <= 0 || !extractStoredPostingReport(session, journal, postingReportFolder(session), pdf)) {
        Message missing;
        missing.caption = PostingReportsNotFoundCaption;
        missing.text = PostingReportsNotFoundText;
        missing.icon = MessageIcon::Information;
        session.context().messages().ask(missing);
        return;
    }
    environment.desktop().open(pdf.string());
}

} // namespace payables_overview_procedures_detail

// The lambdas hold registry and module by reference, so both objects must outlive every later
// call; a temporary module, or a registry that is copied and then discarded, would leave them
// dangling.
void registerPayablesOverviewProcedures(fw::ProcedureRegistry& registry, const OverviewModule& module)
{
    registry.add(OVHoldPaymentName, "Placing a Payment Hold",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     askPaymentHold(session, environment);
                 });
    registry.add(OVBrowseAPInvName, "Accounts Payable Overview",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseAPInv(session, environment, registry);
                 });
    // The one entry that also passes module on, which is why this function takes it.
    registry.add(OVBrowseAPVendorByPeriodName, "Overdue Invoices by Vendor by Aging Period",
                 [&registry, &module](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseAPVendorByPeriod(session, environment, registry, module);
                 });
    registry.add(OVBrowsePOName, "Purchase Order Overview",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowsePO(session, environment, registry);
                 });
    registry.add(OVViewAPInvName, "AP Invoice", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        OVViewAPInv(session, environment, registry);
    });
    registry.add(OVViewAPVendorName, "Vendor Information",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewAPVendor(session, environment, registry);
                 });
    // UpdateAPRetRecDetail already has the registry's two-parameter shape, so it is added
    // directly, without a lambda.
    registry.add(UpdateAPRetRecDetailName, "Form APDetail", UpdateAPRetRecDetail);
    registry.add(ViewPostingReportsProcedure, "Posting Reports",
                 payables_overview_procedures_detail::viewPostingReports);
    registry.add(ViewSubcontractName, "Subcontract Information", ViewSubcontract);
    registry.add(OVViewPOName, "Viewing a Purchase Order",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewPO(session, environment, registry);
                 });
}

} // namespace corlane::cormisc
