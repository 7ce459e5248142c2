/*
 * Answers date, clock and random-number requests from the machine itself. today() and clock() each
 * take a fresh local reading through localNow() and convert it, while random() draws from one
 * generator shared under a lock. The message port is held by reference and must outlive the
 * context.
 */
#include "runtime/SystemRuntimeContext.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace corlane {
namespace system_runtime_context_internals {
namespace {

struct LocalNow {
    std::tm fields{};
    int hundredths = 0;
};

LocalNow localNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    LocalNow local;
    // localtime_r fills the struct it is given, so concurrent calls do not share a static result.
    localtime_r(&seconds, &local.fields);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    // Whole hundredths, cut off rather than rounded: 0.987 s gives 987 ms and then 98.
    const auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond) / 10;
    local.hundredths = static_cast<int>(hundredths.count() % 100);
    return local;
}

} // namespace
} // namespace system_runtime_context_internals

SystemRuntimeContext::SystemRuntimeContext(MessagePort& messages)
    : messages_(messages), generator_(std::random_device{}()) {}

Date SystemRuntimeContext::today() {
    using namespace system_runtime_context_internals;
    const auto now = localNow();
    // tm_mon counts from 0 and tm_year from 1900, so 2 and 124 mean March 2024.
    return makeDate(now.fields.tm_mon + 1, now.fields.tm_mday, now.fields.tm_year + 1900);
}

Time SystemRuntimeContext::clock() {
    using namespace system_runtime_context_internals;
    const auto now = localNow();
    // A leap second (tm_sec 60) is read as the last second of its minute.
    const int seconds = now.fields.tm_sec > 59 ? 59 : now.fields.tm_sec;
    return makeTime(now.fields.tm_hour, now.fields.tm_min, seconds, now.hundredths);
}

int SystemRuntimeContext::random(int low, int high) {
    // The distribution requires low <= high; random(6, 1) therefore draws from 1 to 6.
    if (low > high) {
        std::swap(low, high);
    }
    std::uniform_int_distribution<int> draw(low, high);
    std::lock_guard lock(generatorLock_);
    return draw(generator_);
}

} // namespace corlane
