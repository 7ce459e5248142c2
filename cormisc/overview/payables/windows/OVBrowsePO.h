#pragma once
// "Purchase Order Overview" (or "Recent Purchase Orders" when REPORTFILTER says "Recent"): the
// purchase orders not yet fully reconciled, with their open amounts and totals, the viewer and
// the purchase order prints.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* OVBrowsePOName = "OVBrowsePO";

void OVBrowsePO(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
