#pragma once
// The statement pick of the live company overview (?SELECTFINANCIALSTATEMENT): OVPickStatement
// opens with the current statement's GLSTMT row in the buffer (cleared when there is none) and
// GLOBALREQUEST 4; a completed pick is written to CNSetup.ini as "OverviewStatementID" and
// becomes the statement. A cancelled pick changes nothing.

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// Answers true when the user picked a statement, which `statement` then holds.
bool pickOverviewStatement(data::Session& session, fw::WindowEnvironment& environment,
                           const fw::ProcedureRegistry& registry, std::uint32_t& statement);

} // namespace corlane::cormisc
