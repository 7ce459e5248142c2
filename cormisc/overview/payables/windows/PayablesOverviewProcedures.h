#pragma once
// The payables overview's procedures, registered by name: OVBrowseAPInv,
// OVBrowseAPVendorByPeriod, OVBrowsePO, OVHoldPayment,
// OVViewAPInv, OVViewAPVendor, UpdateAPRetRecDetail and VIEWPOSTINGREPORTS. Registered before the
// overview's stand-ins, which then leave these names to them.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

struct OverviewModule;

void registerPayablesOverviewProcedures(fw::ProcedureRegistry& registry, const OverviewModule& module);

} // namespace corlane::cormisc
