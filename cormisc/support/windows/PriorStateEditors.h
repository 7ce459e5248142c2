#pragma once
// EditSDI and EditStateUnemp, "Manually Edit Year to Date SDI Amounts": every prior-year state
// row of the employees with its employee, state and year; the year-to-date SDI wages (EditSDI) or
// the unemployment wages of each quarter and of the year (EditStateUnemp, beside the state gross,
// which stays read only) are corrected in place, each amount written as it is left. Close writes
// nothing. Both need the restore right.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* EditSDIName = "EditSDI";
inline constexpr const char* EditStateUnempName = "EditStateUnemp";

int EditSDI(data::Session& session, fw::WindowEnvironment& environment);
int EditStateUnemp(data::Session& session, fw::WindowEnvironment& environment);

void registerPriorStateEditors(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
