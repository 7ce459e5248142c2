#pragma once
// A runtime context for tests: the date, the clock and the memory figures stand where the test
// puts them, and random numbers come from a generator with a fixed seed or from a list of values
// the test gives. The memory figures start as those of a machine of 8,000 units of 1,044,000
// bytes, 37% in use, whatever machine the tests run on.

#include "runtime/RuntimeContext.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace corlane {

class FixedRuntimeContext : public RuntimeContext {
public:
    explicit FixedRuntimeContext(MessagePort& messages, std::uint32_t seed = 1);

    Date today() override { return today_; }   // 0 (no date) until set
    Time clock() override { return clock_; }   // 0 (no time) until set
    // The next scripted value while any is left (it must lie within the bounds), otherwise a
    // value of the seeded generator. Bounds given the wrong way round are swapped.
    int random(int low, int high) override;
    MemoryStatusRecord memoryStatus() override { return memory_; }
    MessagePort& messages() override { return messages_; }

    void setToday(Date date) { today_ = date; }
    void setClock(Time time) { clock_ = time; }
    void setMemoryStatus(const MemoryStatusRecord& memory) { memory_ = memory; }
    // Moves the clock on by that many hundredths of a second (back when negative); passing
    // midnight moves today to the next (or previous) day. A clock not set starts at midnight.
    void advanceClock(long hundredths);
    // The values that random() answers next, in order.
    void scriptRandom(std::vector<int> values);

private:
    static MemoryStatusRecord fixedMemory();

    MessagePort& messages_;
    Date today_ = 0;
    Time clock_ = 0;
    MemoryStatusRecord memory_ = fixedMemory();
    std::mt19937 generator_;
    std::vector<int> scripted_;
    std::size_t nextScripted_ = 0;
};

} // namespace corlane
