#pragma once
// The program's runtime context: the date and clock of the machine's local time, random numbers
// from a generator seeded by the system, the machine's memory, and the message port it is given.

#include "runtime/RuntimeContext.h"

#include <mutex>
#include <random>

namespace corlane {

class SystemRuntimeContext : public RuntimeContext {
public:
    explicit SystemRuntimeContext(MessagePort& messages);

    Date today() override;
    Time clock() override;
    // Both bounds included; bounds given the wrong way round are swapped. Safe to call from
    // several threads.
    int random(int low, int high) override;
    MemoryStatusRecord memoryStatus() override { return systemMemoryStatus(); }
    MessagePort& messages() override { return messages_; }

private:
    MessagePort& messages_;
    std::mutex generatorLock_;
    std::mt19937 generator_;
};

} // namespace corlane
