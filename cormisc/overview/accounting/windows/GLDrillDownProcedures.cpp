// The drill-down windows and the adjusting entries, registered by name.

#include "cormisc/overview/accounting/AdjustingEntry.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/GLJournalPostingReports.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/DesktopOpener.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

namespace gl_drill_down_procedures_detail {

// Opens the stored posting-report PDF of the journal number in DECIMALVARIABLE.
void VIEWPOSTINGREPORTS(data::Session& session, fw::WindowEnvironment& environment)
{
    std::filesystem::path pdf;
    // The journal number arrives in the global DECIMALVARIABLE because a procedure registered with
    // this signature takes no arguments, so the caller must set it before the call. On success pdf
    // holds the path of the extracted file.
    if (!extractJournalPostingReport(session, session.globals().DECIMALVARIABLE.value().toInt(), pdf)) {
        Message missing;
        missing.caption = "Posting Reports Not Found";
        missing.text = "No posting report information was found for this posting.";
        missing.icon = MessageIcon::Information;
        session.context().messages().ask(missing);
        // Without this return the desktop would be asked to open a path for which no report was
        // found.
        return;
    }
    environment.desktop().open(pdf.string());
}

} // namespace gl_drill_down_procedures_detail

// Makes the windows callable by name with just a session and an environment; each lambda supplies
// the further arguments its window needs. Module and registry are captured by reference, so both
// must outlive the calls made through these entries.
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
    // Added only while the name is still free, so a procedure registered earlier under this name
    // stays in force.
    if (registry.find(ViewPostingReportsName) == nullptr)
        registry.add(ViewPostingReportsName, "Posting Reports", gl_drill_down_procedures_detail::VIEWPOSTINGREPORTS);
    // The arguments arrive by position: index 0 is the journal and index 1 the line. A change to
    // this parameter list must be matched by the indexes in the lambda.
    registry.add(OVBrowseGLJournalName, "G/L Summary of Posting",
                 {{fw::wholeParameter<std::int32_t>("journal"), fw::wholeParameter<std::int32_t>("line")}, {}},
                 [&registry](data::Session& session, fw::WindowEnvironment& environment,
                             std::vector<fw::ProcedureValue>& arguments) {
                     OVBrowseGLJournal(session, environment, registry, arguments[0].wholeNumber(),
                                       static_cast<std::int32_t>(arguments[1].wholeNumber()));
                     // The window yields no result, so an empty value satisfies the callback's
                     // return type.
                     return fw::ProcedureValue();
                 });
    // Packs five positional arguments into one AdjustmentRequest, so a caller by name need not
    // know that struct. Order counts here too: side, account, kind, amount, period.
    registry.add(OVCreateAdjustmentName, "Create an Adjustment",
                 {{fw::textParameter("side"), fw::textParameter("account"), fw::textParameter("kind"),
                   fw::realParameter("amount"), fw::wholeParameter<std::int32_t>("period")},
                  {}},
                 [&registry](data::Session& session, fw::WindowEnvironment& environment,
                             std::vector<fw::ProcedureValue>& arguments) {
                     AdjustmentRequest request;
                     request.side = arguments[0].text().str();
                     // At most 12 characters are taken; a text of 14 loses its last two.
                     request.controlAccount = left(arguments[1].text().str(), 12);
                     // Trailing blanks are removed from the kind, whereas side is passed on as it
                     // came.
                     request.kind = clip(arguments[2].text().str());
                     // The amount comes in as a floating-point number and becomes a decimal with
                     // two places, so 100.1 goes on as 100.10 without the binary remainder.
                     request.amount = Decimal::fromDouble(arguments[3].real(), 2);
                     request.period = static_cast<std::int32_t>(arguments[4].wholeNumber());
                     OVCreateAdjustment(session, environment, registry, request);
                     return fw::ProcedureValue();
                 });
}

} // namespace corlane::cormisc
