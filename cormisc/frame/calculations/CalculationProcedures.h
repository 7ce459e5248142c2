#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// APCALC and APCALCINV, GLTRANSDESCRIPTION, NUM2WORDSFRENCH and DES_ENCRYPTION.
//
// APCALC is registered with the figures buffer passed field by field: the invoice id, the
// thirteen amounts of PASSQUEUE in their order (by reference; APCALC adds to them), and the id
// of the APLIMITS row whose aging options apply, 0 for none.
void registerCalculationProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
