#pragma once
// Stand-ins of the area overviews that the company overview's figures open (the customers, the
// AP invoices, the cash accounts, the jobs ...): a list of the table with a "Close &All" button,
// until the overviews of their own areas replace them. The job list keeps the root rules of the
// job lists: it is the root of its chain when no dashboard opened it, and its Close All closes
// only itself when no root is registered below it.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

struct OverviewModule;

void registerOverviewStandIns(fw::ProcedureRegistry& registry, OverviewModule& module);

} // namespace corlane::cormisc
