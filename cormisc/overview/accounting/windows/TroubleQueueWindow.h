#pragma once
// BrowseTroubleQueue: the window "Suspect GL Transactions", the lines the last trouble scan
// found, to be tagged, cleared, viewed and printed. Its marks go into the lines when it closes.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct AccountingOverviewModule;

inline constexpr const char* BrowseTroubleQueueName = "BrowseTroubleQueue";

void BrowseTroubleQueue(data::Session& session, fw::WindowEnvironment& environment, AccountingOverviewModule& module,
                        const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
