#pragma once
// "Create Check Reconciliation File": the AP and payroll check postings of the last 365 days;
// the user tags some and writes the bank's reconciliation file of their checking account.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

// The window; "&Setup" opens BrowseAccountReconciliation through `registry`. With posting log
// ids in TAGQUE (a call from outside) the export of those postings runs without the window.
void ExportAccountReconciliation(data::Session& session, fw::WindowEnvironment& environment,
                                 const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
