#pragma once
// Stand-ins of the area reports that print from a limits row whose id REPORTFILTER holds, and
// of their limit browsers: each says which row it was given, or that it found none. A report
// asked for an export (EXPORTME 1) fills RXQUEUE with its lines and calls ReportExport.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

void registerLimitsRowReports(fw::ProcedureRegistry& registry);

} // namespace corlane::areas
