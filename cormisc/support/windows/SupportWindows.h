#pragma once
// The support toolbox and the small windows it opens. Each needs the user's restore right.
//
// SupportDocPrint: the numbered repairs, "Prior Versions", the progress while a repair runs, the
// hidden keys Ctrl+Alt+O and Ctrl+Alt+R, and the system-password region (the password is kept
// only as a salted hash: the region offers to replace it, never shows it). Procedures that the
// buttons open are called by name through `registry`; one not registered leaves its button inert.

#include "cormisc/support/InvoiceLineComparison.h"
#include "cormisc/support/ReceivablesRepairs.h"

#include <optional>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* SupportDocPrintName = "SupportDocPrint";
inline constexpr const char* GetFixDigitsName = "GetFixDigits";
inline constexpr const char* FixINTkDetName = "FixINTkDet";
inline constexpr const char* ViewBadInvQ2Name = "ViewBadInvQ2";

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

void registerSupportProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
