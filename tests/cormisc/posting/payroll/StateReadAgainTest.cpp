// Every line of a check reads its tax state again. The second read must give the row as stored:
// after a write to the table, a read of another row or a failed read in between, and with values
// changed in the buffer alone undone as a read undoes them.

#include "PayrollCompany.h"
#include "PayrollTestSupport.h"

#include "cordata/tables/PRSTATE.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class StateReadAgainTest : public PayrollCompany, public ::testing::Test {
public: // the cases' steps use them
    // The state read by its key, as a check's line reads it; answers the read's code.
    int readState(const char* state)
    {
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        states.rec().StateID = state;
        return states.tryFetch(data::PRSTATE::KeyStateID);
    }

    data::PRSTATE::Record& buffer() { return session().rec<data::PRSTATE>(); }
};

struct BetweenReads {
    std::string name;
    std::function<void(StateReadAgainTest&)> step; // what happens between two reads of CA
    Decimal expectedLimit;                  // CA's unemployment wage limit the second read gives
};

TEST_F(StateReadAgainTest, TheSecondReadGivesTheRowAsStored)
{
    const std::vector<BetweenReads> cases = {
        {"nothing", [](StateReadAgainTest&) {}, dec("7000.00")},
        {"the buffer changed without a write",
         [](StateReadAgainTest& test) { test.buffer().UnempEmplrLimit = dec("1.00"); }, dec("7000.00")},
        {"the row written",
         [](StateReadAgainTest& test) {
             test.buffer().UnempEmplrLimit = dec("7100.00");
             ASSERT_EQ(test.session().access<data::PRSTATE>().tryUpdate(), 0);
         },
         dec("7100.00")},
        {"written twice, the buffer put back as first read",
         [](StateReadAgainTest& test) {
             const data::PRSTATE::Record first = test.buffer();
             test.buffer().UnempEmplrLimit = dec("7200.00");
             ASSERT_EQ(test.session().access<data::PRSTATE>().tryUpdate(), 0);
             test.buffer().UnempEmplrLimit = dec("7300.00");
             ASSERT_EQ(test.session().access<data::PRSTATE>().tryUpdate(), 0);
             test.buffer() = first;
         },
         dec("7300.00")},
        {"another state read, its buffer given CA's key",
         [](StateReadAgainTest& test) {
             ASSERT_EQ(test.readState("NV"), 0);
             test.buffer().UnempEmplrLimit = dec("2.00");
         },
         dec("7000.00")},
        {"a state that is missing read",
         [](StateReadAgainTest& test) { EXPECT_NE(test.readState("ZZ"), 0); }, dec("7000.00")},
    };
    // Inside the run's transaction, as a posting reads: the data layer may answer a second read
    // of the row it holds without the store.
    ASSERT_EQ(session().logout(5, {&data::PRSTATE::def()}), 0);
    for (const BetweenReads& c : cases) {
        SCOPED_TRACE(c.name);
        StateReadAgainTest& test = *this;
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        ASSERT_EQ(states.tryOpen(), 0);
        // The limit as the company holds it before the case (earlier cases may have raised it).
        states.rec().StateID = "CA";
        ASSERT_EQ(states.tryFetch(data::PRSTATE::KeyStateID), 0);
        states.rec().UnempEmplrLimit = dec("7000.00");
        ASSERT_EQ(states.tryUpdate(), 0);

        ASSERT_EQ(readState("CA"), 0);
        EXPECT_EQ(buffer().UnempEmplrLimit, dec("7000.00"));
        c.step(test);
        ASSERT_EQ(readState("CA"), 0);
        EXPECT_EQ(buffer().StateID.str(), "CA");
        EXPECT_EQ(buffer().UnempEmplrLimit, c.expectedLimit);
        EXPECT_EQ(buffer().FUTAcredit, dec("5.40"));
        // The table stands on the row read: a rewrite lands on CA.
        buffer().UnempEmplrLimit = dec("6500.00");
        ASSERT_EQ(states.tryUpdate(), 0);
        states.clear();
        states.rec().StateID = "CA";
        ASSERT_EQ(states.tryFetch(data::PRSTATE::KeyStateID), 0);
        EXPECT_EQ(states.rec().UnempEmplrLimit, dec("6500.00"));
    }
    ASSERT_EQ(session().commit(), 0);
}

} // namespace
} // namespace corlane::cormisc::testing
