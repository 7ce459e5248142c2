#pragma once
// SupportDoc2_07, "Support for Version 2.07, 3.0": the older support toolbox. Thirty numbered
// buttons in three columns of ten run the repairs kept from earlier versions, each through the
// one repair runner (confirmed, one transaction, progress for the walks that show it, "Process
// Complete"); button 14 opens EditSDI, button 8 lists what it found (ViewBadInvQ), buttons 10 and
// 22 to 30 do nothing. The hidden key Ctrl+Alt+O opens ChangeOverviewDates. Procedures it opens
// are called by name through `registry`. It needs the user's restore right.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* SupportDoc2_07Name = "SupportDoc2_07";

int SupportDoc2_07(data::Session& session, fw::WindowEnvironment& environment,
                   const fw::ProcedureRegistry* registry);

void registerSupportDoc2_07(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
