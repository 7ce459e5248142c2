#pragma once
// SELECTJOBBYNAME: the jobs a job search found, one line each ("2701 - Maple Street Medical
// Office"), to pick one from, opened at the given place of the screen. OK (or a double click)
// answers the highlighted line; Cancel answers nothing. Called by name it takes the lines of
// RXQUEUE and the place in GLO:INCREMENT (x, and y in thousandths) and leaves the chosen line
// in RXQUEUE's buffer (blank when none was chosen).

#include <QPoint>

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

std::string SelectJobByName(data::Session& session, fw::WindowEnvironment& environment,
                            const std::vector<std::string>& lines, QPoint at);

void registerSelectJobByName(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
