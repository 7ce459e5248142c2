#pragma once
// OverviewSaved: the live Company Overview. It computes the company's key figures each time it
// opens (or another as-of row is chosen), shows them by group, opens each figure's drill-down,
// and is the root of the chain of overview windows it opens (Close All). The hand-over field
// ACCOUNTFIELD chooses its scope: "R" receivables only ("AR Overview"), "P" payables only ("AP
// Overview"), anything else the whole company.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

struct OverviewModule;

inline constexpr const char* OverviewSavedName = "OverviewSaved";

void OverviewSaved(data::Session& session, fw::WindowEnvironment& environment, OverviewModule& module,
                   const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
