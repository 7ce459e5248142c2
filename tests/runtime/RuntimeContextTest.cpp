/*
 * Holds the fixed context to exact values, because a test sets its clock, date and random script
 * itself, and the system context only to ranges, because its values change from run to run. Each
 * test creates a ScriptedMessagePort first and hands it to the context's constructor.
 */
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"
#include "runtime/SystemRuntimeContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

// Named after this file, so that its helpers stay apart from other tests built with it.
namespace runtime_context_test {

using corlane::FixedRuntimeContext;
using corlane::ScriptedMessagePort;

constexpr corlane::Time midnight = 1;           // clock values count from 1
constexpr corlane::Time lastHundredth = 8640000; // 23:59:59.99

TEST(FixedRuntimeContext, AdvancingTheClockPastMidnightMovesToday) {
    struct Case {
        corlane::Time start;
        long advance;
        corlane::Time clock;
        corlane::Date today;
    };
    // The clock runs from 1 to 8640000 and today moves by the midnights crossed, in either
    // direction. Third row: 8639901 + 8640100 = 17280001, which is two days of 8640000 and 1 over,
    // so the clock shows 1 and today rises by 2.
    const Case cases[] = {
        {midnight, 100, 101, 80000},
        {lastHundredth, 1, midnight, 80001},
        {lastHundredth - 99, 8640000 + 100, midnight, 80002},
        {midnight, -1, lastHundredth, 79999},
        {101, -100, midnight, 80000},
    };
    ScriptedMessagePort port;
    for (const auto& c : cases) {
        FixedRuntimeContext context(port);
        context.setToday(80000);
        context.setClock(c.start);
        context.advanceClock(c.advance);
        EXPECT_EQ(context.clock(), c.clock) << c.start << " + " << c.advance;
        EXPECT_EQ(context.today(), c.today) << c.start << " + " << c.advance;
    }
}

TEST(FixedRuntimeContext, RandomAnswersTheScriptFirstThenTheSeededGenerator) {
    ScriptedMessagePort port;
    FixedRuntimeContext first(port, 7);
    FixedRuntimeContext second(port, 7);
    first.scriptRandom({3, 35});
    EXPECT_EQ(first.random(0, 35), 3);
    EXPECT_EQ(first.random(35, 0), 35); // bounds either way round
    // Two scripted answers went to the first context and none to the second, so the draws agree
    // only if scripted answers leave the generator where it was.
    for (int i = 0; i < 20; ++i) {
        const int drawn = first.random(0, 35);
        EXPECT_EQ(drawn, second.random(0, 35)); // the same seed draws the same values
        EXPECT_GE(drawn, 0);
        EXPECT_LE(drawn, 35);
    }
}

TEST(FixedRuntimeContext, AScriptedValueOutsideTheBoundsIsAFaultOfTheTest) {
    ScriptedMessagePort port;
    FixedRuntimeContext context(port);
    // One above the upper bound: the value is refused, not clamped to 35.
    context.scriptRandom({36});
    EXPECT_THROW(context.random(0, 35), std::logic_error);
}

TEST(SystemRuntimeContext, DrawsWithinTheBoundsAndAnswersThroughItsPort) {
    ScriptedMessagePort port;
    port.answer(2);
    corlane::SystemRuntimeContext context(port);
    for (int i = 0; i < 50; ++i) {
        // The higher bound comes first here too, and both ends may be drawn.
        const int drawn = context.random(10, 1);
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 10);
    }
    corlane::Message message;
    message.buttons = "&Yes|&No";
    EXPECT_EQ(context.messages().ask(message), 2);
    EXPECT_GT(context.today(), 0);
    EXPECT_GE(context.clock(), midnight);
    EXPECT_LE(context.clock(), lastHundredth);
}

} // namespace runtime_context_test
