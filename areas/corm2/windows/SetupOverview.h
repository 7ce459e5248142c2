#pragma once
// SETUPOVERVIEW: the financial overview's category set-up. A form of 25 drop lists, one per
// category, each offering the statement's lines; OK saves the choice in the statement's GLSTMT
// row and, for a company that keeps one statement, in its SYSTEMS copy as well (only those 25
// columns), in one transaction. The statement is DECIMALVARIABLE when it is set, else the one
// in the GLSTMT buffer, else 1. The GLSTMT buffer is left holding the statement's row.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::areas {

inline constexpr const char* SetupOverviewProcedure = "SETUPOVERVIEW";

void SETUPOVERVIEW(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::areas
