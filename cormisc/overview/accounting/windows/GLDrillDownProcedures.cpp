// The drill-down windows and the adjusting entries, registered by name.

#include "cormisc/overview/accounting/AdjustingEntry.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

void registerGLDrillDownWindows(fw::ProcedureRegistry& registry, GLDrillDownModule& module)
{
    registry.add(OVGLTransName, "Transaction List",
                 [&module, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVGLTrans(session, environment, module, registry);
                 });
    registry.add(OVGLDetailName, "General Ledger Detail",
                 [&module, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVGLDetail(session, environment, module, registry);
                 });
    registry.add(OVGetFiscalPeriodName, "Select a Fiscal Period",
                 [&module, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVGetFiscalPeriod(session, environment, module, registry);
                 });
    registry.add(OVBrowseARRcptName, "Receipts Associated With Selected Journal",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseARRcpt(session, environment, registry);
                 });
    registry.add(OVViewTransactionName, "Reviewing a Transaction",
                 [&registry, &module](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewTransaction(session, environment, registry, module);
                 });
    registry.add(SelectAdjustingEntryAccountName, "Select Account",
                 [&module](data::Session& session, fw::WindowEnvironment& environment) {
                     SelectAdjustingEntryAccount(session, environment, module);
                 });
    registry.add(OVBrowseGLJournalName, "G/L Summary of Posting",
                 {{fw::wholeParameter<std::int32_t>("journal"), fw::wholeParameter<std::int32_t>("line")}, {}},
                 [&registry](data::Session& session, fw::WindowEnvironment& environment,
                             std::vector<fw::ProcedureValue>& arguments) {
                     OVBrowseGLJournal(session, environment, registry, arguments[0].wholeNumber(),
                                       static_cast<std::int32_t>(arguments[1].wholeNumber()));
                     return fw::ProcedureValue();
                 });
    registry.add(OVCreateAdjustmentName, "Create an Adjustment",
                 {{fw::textParameter("side"), fw::textParameter("account"), fw::textParameter("kind"),
                   fw::realParameter("amount"), fw::wholeParameter<std::int32_t>("period")},
                  {}},
                 [&registry](data::Session& session, fw::WindowEnvironment& environment,
                             std::vector<fw::ProcedureValue>& arguments) {
                     AdjustmentRequest request;
                     request.side = arguments[0].text().str();
                     request.controlAccount = left(arguments[1].text().str(), 12);
                     request.kind = clip(arguments[2].text().str());
                     request.amount = Decimal::fromDouble(arguments[3].real(), 2);
                     request.period = static_cast<std::int32_t>(arguments[4].wholeNumber());
                     OVCreateAdjustment(session, environment, registry, request);
                     return fw::ProcedureValue();
                 });
}

} // namespace corlane::cormisc
