#include "cormisc/overview/receivables/windows/ReceivablesOverviewProcedures.h"

#include "cormisc/overview/receivables/windows/OVBrowseARCust.h"
#include "cormisc/overview/receivables/windows/OVBrowseARCustByPeriod.h"
#include "cormisc/overview/receivables/windows/OVBrowseARInv.h"
#include "cormisc/overview/receivables/windows/OVBrowseARRcptByJob.h"
#include "cormisc/overview/receivables/windows/OVViewARCust.h"
#include "cormisc/overview/receivables/windows/OVViewARInv.h"
#include "cormisc/overview/receivables/windows/OVViewARRcpt.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerReceivablesOverviewProcedures(fw::ProcedureRegistry& registry, const OverviewModule& module)
{
    registry.add(OVBrowseARCustName, "Accounts Receivable Overview",
                 [&registry, &module](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseARCust(session, environment, registry, module);
                 });
    registry.add(OVBrowseARCustByPeriodName, "Overdue Invoices by Customer by Aging Period",
                 [&registry, &module](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseARCustByPeriod(session, environment, registry, module);
                 });
    registry.add(OVBrowseARRcptByJobName, "Receipts", [](data::Session& session, fw::WindowEnvironment& environment) {
        OVBrowseARRcptByJob(session, environment);
    });
    registry.add(OVBrowseARInvName, "Open Accounts Receivable Invoices",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseARInv(session, environment, registry);
                 });
    registry.add(OVViewARCustName, "Open AR Invoices",
                 [&registry, &module](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewARCust(session, environment, registry, module);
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
