#pragma once
// The map button of the receivables viewers: the customer's address on the web map, through
// DisplayMap with the customer in the ARCUST buffer and JOBFIELD "Customer"; a customer without
// an address opens nothing.

#include "cordata/tables/ARCUST.h"

namespace corlane::fw {
class ProcedureRegistry;
class WindowBase;
} // namespace corlane::fw

namespace corlane::cormisc {

void mapCustomerAddress(fw::WindowBase& window, const fw::ProcedureRegistry& registry,
                        const data::ARCUST::Record& customer);

} // namespace corlane::cormisc
