#pragma once
// The map button of the payables viewers: the vendor's address on the web map, through
// DisplayMap with the vendor in the APVENDOR buffer and JOBFIELD "Vendor"; a vendor without an
// address opens nothing.

#include "cordata/tables/APVENDOR.h"

namespace corlane::fw {
class ProcedureRegistry;
class WindowBase;
} // namespace corlane::fw

namespace corlane::cormisc {

void mapVendorAddress(fw::WindowBase& window, const fw::ProcedureRegistry& registry,
                      const data::APVENDOR::Record& vendor);

} // namespace corlane::cormisc
