#pragma once
// "Setup Account Reconciliation File": the reconciliation layout of one checking account (a
// JCLIMITS "AP Check Export" row): record kinds, their fields in order, file kind, record length,
// date format and file name.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

// The form on the JCLIMITS buffer, by GLOBALREQUEST; the account picker BROWSEGLMASTER is called
// through `registry` when it is there.
void UpdateAccountReconciliation(data::Session& session, fw::WindowEnvironment& environment,
                                 const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
