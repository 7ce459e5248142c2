#pragma once
// The support toolbox and the small windows it opens. Each needs the user's restore right.
//
// SupportDocPrint: the numbered repairs, "Prior Versions", the progress while a repair runs, the
// hidden keys Ctrl+Alt+O and Ctrl+Alt+R, and the system-password region (the password is kept
// only as a salted hash: the region offers to replace it, never shows it). Procedures that the
// buttons open are called by name through `registry`; one not registered leaves its button inert.

#include "cormisc/support/InvoiceLineComparison.h"
#include "cormisc/support/ReceivablesRepairs.h"
#include "cormisc/support/SerialNumberFix.h"

#include <optional>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* SupportDocPrintName = "SupportDocPrint";
inline constexpr const char* GetFixDigitsName = "GetFixDigits";
inline constexpr const char* FixINTkDetName = "FixINTkDet";
inline constexpr const char* ViewBadInvQ2Name = "ViewBadInvQ2";
inline constexpr const char* ViewBadInvQName = "ViewBadInvQ";
inline constexpr const char* StripCostCodesName = "StripCostCodes";
inline constexpr const char* FixInSerialName = "FixInSerial";
inline constexpr const char* FixINPurchName = "FixINPurch";

int SupportDocPrint(data::Session& session, fw::WindowEnvironment& environment,
                    const fw::ProcedureRegistry* registry);

// "Account Number Fix Utility": the digits to add to AR account numbers and their side; none
// when cancelled. Also leaves them in JOBFIELD and DECIMALVARIABLE (1 beginning, 2 end).
std::optional<AccountDigits> GetFixDigits(data::Session& session, fw::WindowEnvironment& environment);

// "Repair Inventory Files": "Proceed" runs the ticket repair. DECIMALVARIABLE 0 runs it unseen
// and silent; with no ticket lines the window closes as it opens.
int FixINTkDet(data::Session& session, fw::WindowEnvironment& environment);

// "Results": the AR invoices that button 22 found, in the order given; read only, with the
// send-to kit for the list.
int ViewBadInvQ2(data::Session& session, fw::WindowEnvironment& environment, const BadInvoiceRows& rows);

// "Results": the AR invoices that the older toolbox found with a reconciled amount but no receipt
// links (invoice, customer, invoice amount, reconciled amount), in the order given; read only.
int ViewBadInvQ(data::Session& session, fw::WindowEnvironment& environment, const BadInvoiceRows& rows);

// "Repair Cost Code Fields": the characters to strip from the cost codes (MOD_StripString) and
// their place (MOD_StripType: 0 before the code, 1 after it), shown as entered last; "&Proceed"
// sets the thread's MOD_StripProceed to 1, "&Cancel" leaves it.
int StripCostCodes(data::Session& session, fw::WindowEnvironment& environment);

// "Serial Number Fix Program": the serialized items and the purchase layers of the one selected
// that are not reconciled yet; Change and Delete open FixINPurch on the layer selected.
int FixInSerial(data::Session& session, fw::WindowEnvironment& environment);

// "Update the INPurch File" for `layer`: ChangeRecord edits its item, place and serial number,
// DeleteRecord asks and deletes it, ViewRecord shows it; InsertRecord is refused. Answers (and
// leaves in GLOBALRESPONSE) RequestCompleted or RequestCancelled.
int FixINPurch(data::Session& session, fw::WindowEnvironment& environment, const OpenPurchaseLayer& layer,
               int request);

void registerSupportProcedures(fw::ProcedureRegistry& registry);
// The job-cost repair lists (PrintJCCostProblems, PrintGLTransProblems) through `printer`'s
// previewer; without a printer they write nothing but their repairs.
void registerSupportReportProcedures(fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
