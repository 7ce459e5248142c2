#pragma once
// Overview: the Company Overview from its stored snapshot. It shows the current fiscal period's
// stored figures at once (OVDATA and the chosen statement's OVPROFIT row; zeros when none is
// stored), refreshes them through OverviewCalc while the user waits, and opens each figure's
// drill-down, the graphs, the lists of most recent transactions and the print. ACCOUNTFIELD
// chooses its form: "O" the whole company, "R" the receivables ("AR Overview"), any other value
// the payables ("AP Overview"). It is the root of the chain of overview windows it opens.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

struct OverviewModule;

inline constexpr const char* OverviewName = "Overview";

void Overview(data::Session& session, fw::WindowEnvironment& environment, OverviewModule& module,
              const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
