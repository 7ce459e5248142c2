/*
 * Makes the export windows and two text helpers callable by name through the procedure registry.
 * Each entry pairs a name and a title with a small function that passes on the session and the
 * environment, and for some windows the registry itself or a module made for that one call. The
 * text helpers instead declare one text argument and a text result.
 */
#include "cormisc/transfer/outsidefiles/windows/ExportsProcedures.h"

#include "cormisc/postingreports/reconciliation/ReconciliationSetupCheck.h"
#include "cormisc/transfer/outsidefiles/BusyBusyExport.h"
#include "cormisc/transfer/outsidefiles/windows/BrowseAccountReconciliation.h"
#include "cormisc/transfer/outsidefiles/windows/ExportAccountReconciliation.h"
#include "cormisc/transfer/outsidefiles/windows/ExportBusyBusyCodeWindow.h"
#include "cormisc/transfer/outsidefiles/windows/ExportBusyBusyControl.h"
#include "cormisc/transfer/outsidefiles/windows/ExportVidaror.h"
#include "cormisc/transfer/outsidefiles/windows/ProvideAPIKey.h"
#include "cormisc/transfer/outsidefiles/windows/UpdateAccountReconciliation.h"

#include "framework/core/ProcedureFailed.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/FixedText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Wraps a text in a fixed-length value as long as the text itself, but at least 1, so an empty
// result still gets a field of one character.
fw::ProcedureValue exportsTextValue(const std::string& text)
{
    FixedText value(std::max<int>(1, static_cast<int>(text.size())));
    value = text;
    return fw::ProcedureValue::ofText(value);
}

} // namespace

void registerExportsProcedures(fw::ProcedureRegistry& registry)
{
    // The function keeps a reference to the registry it is added to, so the registry must stay at
    // the same address for as long as its entries can be called. The next two entries rely on this
    // as well.
    registry.add("ExportAccountReconciliation", "Create Check Reconciliation File",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     ExportAccountReconciliation(session, environment, registry);
                 });
    registry.add("BrowseAccountReconciliation", "Setup Account Reconciliation",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     BrowseAccountReconciliation(session, environment, registry);
                 });
    registry.add("UpdateAccountReconciliation", "Setup Account Reconciliation File",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     UpdateAccountReconciliation(session, environment, registry);
                 });
    registry.add("ExportBusyBusyCodeWindow", "Export to BusyBusy",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     // Starts with default values; the window loads the stored settings into it,
                     // and the module is dropped after the call.
                     BusyBusyModule module;
                     // The registered function returns nothing, so a false answer is turned into
                     // an exception to let the caller know that the export failed.
                     if (!ExportBusyBusyCodeWindow(session, environment, module))
                         throw fw::ProcedureFailed("the BusyBusy files were not written or not sent");
                 });
    registry.add("ExportBusyBusyControl", "Export Data for BusyBusy",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     ExportBusyBusyControl(session, environment);
                 });
    registry.add("ExportVidaror", "Upload Jobs to vidaroR", [](data::Session& session, fw::WindowEnvironment& environment) {
        ExportVidaror(session, environment);
    });
    // Run on its own, the key window starts from empty values; OK still stores the key.
    registry.add("ProvideAPIKey", "API Key Entry", [](data::Session& session, fw::WindowEnvironment& environment) {
        VidarorModule module;
        ProvideAPIKey(session, environment, module);
    });
    // The declared parameter list is what the function relies on when it reads arguments[0]
    // without testing the count.
    registry.add("TESTACCOUNTRECONCILIATIONSETUP", "Test a Reconciliation File Name",
                 {{fw::textParameter("file name")}, fw::ValueType::Text},
                 [](data::Session&, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     return exportsTextValue(TESTACCOUNTRECONCILIATIONSETUP(arguments[0].text().str()));
                 });
    // A text that comes back empty is returned as the one-character field described above.
    registry.add("STRIPCRLF", "Remove a Line Break", {{fw::textParameter("text")}, fw::ValueType::Text},
                 [](data::Session&, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     return exportsTextValue(STRIPCRLF(arguments[0].text().str()));
                 });
}

} // namespace corlane::cormisc
