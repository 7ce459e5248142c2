#pragma once
// DrawGraphsChartPro: a second "Graph" window of the payables aging distribution. It shows the
// points the graph window last drew for the payables (an empty chart before it has drawn them)
// and reads nothing else.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

struct OverviewModule;

inline constexpr const char* DrawGraphsChartProName = "DrawGraphsChartPro";

void DrawGraphsChartPro(data::Session& session, fw::WindowEnvironment& environment, const OverviewModule& module);

} // namespace corlane::cormisc
