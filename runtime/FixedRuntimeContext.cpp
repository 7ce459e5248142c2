/*
 * Answers a runtime's questions from stored values. Random draws use up the scripted list before
 * the seeded generator, and moving the clock carries the date along.
 */
#include "runtime/FixedRuntimeContext.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace corlane {

namespace fixed_runtime_context_internals {
constexpr long hundredthsPerDay = 24L * 60 * 60 * 100;
}

MemoryStatusRecord FixedRuntimeContext::fixedMemory() {
    MemoryStatusRecord memory;
    // 5,261,760,000 of 8,352,000,000 bytes available is 63%, so the load is 37; change the three
    // together.
    memory.MemoryLoad = 37;
    memory.TotalPhys = 8'352'000'000ULL;
    memory.AvailPhys = 5'261'760'000ULL;
    memory.TotalPageFile = 2ULL * 1024 * 1048576;
    memory.AvailPageFile = 1024ULL * 1048576;
    memory.TotalVirtual = 128ULL * 1024 * 1024 * 1048576;
    memory.AvailVirtual = 127ULL * 1024 * 1024 * 1048576;
    return memory;
}

FixedRuntimeContext::FixedRuntimeContext(MessagePort& messages, std::uint32_t seed)
    : messages_(messages), generator_(seed) {}

int FixedRuntimeContext::random(int low, int high) {
    if (low > high) {
        std::swap(low, high);
    }
    // Scripted values do not advance the generator, so the draws after the list are those the seed
    // gives from its current state.
    if (nextScripted_ < scripted_.size()) {
        const int value = scripted_[nextScripted_++];
        if (value < low || value > high) {
            // A script that the code under test could never draw is a fault of the test.
            throw std::logic_error("scripted random value " + std::to_string(value) +
                                   " lies outside " + std::to_string(low) + " to " +
                                   std::to_string(high));
        }
        return value;
    }
    std::uniform_int_distribution<int> draw(low, high);
    return draw(generator_);
}

void FixedRuntimeContext::advanceClock(long hundredths) {
    using fixed_runtime_context_internals::hundredthsPerDay;
    // Clock values count from 1 at midnight; work with hundredths since midnight.
    const long sinceMidnight = (clock_ == 0 ? 0 : clock_ - 1) + hundredths;
    long days = sinceMidnight / hundredthsPerDay;
    long rest = sinceMidnight % hundredthsPerDay;
    // Division truncates towards zero, so going back needs a correction: one hundredth before
    // midnight gives days 0 and rest -1, which becomes day -1 and rest 8,639,999, a clock of
    // 8,640,000.
    if (rest < 0) {
        rest += hundredthsPerDay;
        --days;
    }
    clock_ = static_cast<Time>(rest + 1);
    // Without a date there is nothing to move; 0 must stay "no date".
    if (today_ != 0) {
        today_ = static_cast<Date>(today_ + days);
    }
}

void FixedRuntimeContext::scriptRandom(std::vector<int> values) {
    scripted_ = std::move(values);
    nextScripted_ = 0;
}

} // namespace corlane
