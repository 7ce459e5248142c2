#pragma once

#include "cormisc/posting/PostingEngine.h"

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

class CormiscLibrary;

void registerIntegrityProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library);

// The data integrity test that the posting engine runs before a source routine.
DataIntegrityTest dataIntegrityTestOf(CormiscLibrary& library);

} // namespace corlane::cormisc
