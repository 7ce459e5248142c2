#pragma once

#include "cormisc/posting/engine/PostingEngine.h"

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The name it is registered and called by.
inline constexpr const char* DataIntegrityProgressName = "DATAINTEGRITYPROGRESS";

class DebugTrace;

void registerIntegrityProcedures(fw::ProcedureRegistry& registry, PostingModule& module, DebugTrace& trace);

// The data integrity test that the posting engine runs before a source routine.
DataIntegrityTest dataIntegrityTestOf(DebugTrace& trace);

} // namespace corlane::cormisc
