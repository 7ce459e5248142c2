#pragma once
// What the runtime reads from the world: the date, the clock and random numbers, and the port
// its questions go through. The program has one; tests build one with a fixed clock and seed.

#include "runtime/Dates.h"
#include "runtime/MessagePort.h"

namespace corlane {

class RuntimeContext {
public:
    virtual ~RuntimeContext() = default;
    virtual Date today() = 0;            // TODAY()
    virtual Time clock() = 0;            // CLOCK(): hundredths since midnight plus one
    virtual int random(int low, int high) = 0; // RANDOM(low, high), both bounds included
    virtual MessagePort& messages() = 0;
};

} // namespace corlane
