#pragma once
// SELECTJOBBYNAME: the jobs a job search found, one line each ("2701 - Maple Street Medical
// Office"), to pick one from, opened at the given place of the screen. OK (or a double click)
// answers the highlighted line; Cancel answers nothing.

#include <QPoint>

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

std::string SelectJobByName(data::Session& session, fw::WindowEnvironment& environment,
                            const std::vector<std::string>& lines, QPoint at);

} // namespace corlane::cormisc
