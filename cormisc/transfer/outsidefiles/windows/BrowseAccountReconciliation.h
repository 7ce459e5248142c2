#pragma once
// "Setup Account Reconciliation": the checking accounts that have a reconciliation layout; Add,
// Change and Delete open UpdateAccountReconciliation on the row.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

void BrowseAccountReconciliation(data::Session& session, fw::WindowEnvironment& environment,
                                 const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
