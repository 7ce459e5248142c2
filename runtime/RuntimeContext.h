#pragma once
// What the runtime reads from the world: the date, the clock, random numbers and the machine's
// memory figures, and the port its questions go through. The program has one; tests build one
// with a fixed clock, seed and memory.

#include "runtime/Dates.h"
#include "runtime/MemoryStatus.h"
#include "runtime/MessagePort.h"

namespace corlane {

class RuntimeContext {
public:
    virtual ~RuntimeContext() = default;
    virtual Date today() = 0;            // TODAY()
    virtual Time clock() = 0;            // CLOCK(): hundredths since midnight plus one
    virtual int random(int low, int high) = 0; // RANDOM(low, high), both bounds included
    virtual MemoryStatusRecord memoryStatus() = 0;
    virtual MessagePort& messages() = 0;
};

} // namespace corlane
