#pragma once
// The statement window's prints through the general-ledger library: the financial statement
// and the subsidiary schedule of the selected period, each asked first whether to print at once
// through a temporary "Company Overview" limits row of GLLIMITS or to choose from the report's
// saved limits.

#include "cordata/tables/GLLIMITS.h"

#include <cstdint>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* PrintGLFinancialsName = "PRINTGLFINANCIALS";
inline constexpr const char* PrintGLSubsidiaryName = "PRINTGLSUBSIDIARY";
inline constexpr const char* BrowseGLFinancialLimitsName = "BROWSEGLFINANCIALLIMITS";
inline constexpr const char* BrowseGLSubsidiaryLimitsName = "BROWSEGLSUBSIDIARYLIMITS";

void fillFinancialStatementRow(data::GLLIMITS::Record& row, int period, std::uint32_t statementId);
void fillSubsidiaryScheduleRow(data::GLLIMITS::Record& row, int period, std::uint32_t statementId);

void printFinancialStatement(data::Session& session, const fw::ProcedureRegistry& registry,
                             fw::WindowEnvironment& environment, int period, std::uint32_t statementId);
void printSubsidiarySchedule(data::Session& session, const fw::ProcedureRegistry& registry,
                             fw::WindowEnvironment& environment, int period, std::uint32_t statementId);

} // namespace corlane::cormisc
