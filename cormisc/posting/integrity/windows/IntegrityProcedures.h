#pragma once

#include "cormisc/posting/PostingEngine.h"

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The name it is registered and called by.
inline constexpr const char* DataIntegrityProgressName = "DATAINTEGRITYPROGRESS";

class CormiscLibrary;

void registerIntegrityProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library);

// The data integrity test that the posting engine runs before a source routine.
DataIntegrityTest dataIntegrityTestOf(CormiscLibrary& library);

} // namespace corlane::cormisc
