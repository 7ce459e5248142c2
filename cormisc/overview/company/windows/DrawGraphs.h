#pragma once
// DrawGraphs: the small "Graph" window that a dashboard's "Graph It !" buttons open. It draws
// the graph of the group the button wrote into GraphGroup, just below and right of the button
// (GraphAnchorX, GraphAnchorY), and changes nothing.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

struct OverviewModule;

inline constexpr const char* DrawGraphsName = "DrawGraphs";

void DrawGraphs(data::Session& session, fw::WindowEnvironment& environment, OverviewModule& module);

} // namespace corlane::cormisc
