// A row kept between the lines of a check is given back only while it is as stored: a write to
// its table, a read of another row or a failed read in between make the next read go to the
// table, and values changed in the buffer alone are undone as a read would undo them.

#include "PayrollCompany.h"
#include "PayrollTestSupport.h"

#include "cordata/tables/PRSTATE.h"
#include "cormisc/payroll/KeptRow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class KeptRowTest : public PayrollCompany, public ::testing::Test {
public: // the cases' steps use them
    // The state read through the kept row; answers the read's code.
    int readState(const char* state)
    {
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        states.rec().StateID = state;
        return payroll::fetchKept(session(), kept, data::PRSTATE::KeyStateID,
                                  [](const data::PRSTATE::Record& asked, const data::PRSTATE::Record& row) {
                                      return asked.StateID == row.StateID;
                                  });
    }

    data::PRSTATE::Record& buffer() { return session().rec<data::PRSTATE>(); }

    payroll::KeptRow<data::PRSTATE> kept;
};

struct BetweenReads {
    std::string name;
    std::function<void(KeptRowTest&)> step; // what happens between two reads of CA
    Decimal expectedLimit;                  // CA's unemployment wage limit the second read gives
};

TEST_F(KeptRowTest, TheSecondReadGivesTheRowAsStored)
{
    const std::vector<BetweenReads> cases = {
        {"nothing", [](KeptRowTest&) {}, dec("7000.00")},
        {"the buffer changed without a write",
         [](KeptRowTest& test) { test.buffer().UnempEmplrLimit = dec("1.00"); }, dec("7000.00")},
        {"the row written",
         [](KeptRowTest& test) {
             test.buffer().UnempEmplrLimit = dec("7100.00");
             ASSERT_EQ(test.session().access<data::PRSTATE>().tryUpdate(), 0);
         },
         dec("7100.00")},
        {"written twice, the buffer put back as first read",
         [](KeptRowTest& test) {
             const data::PRSTATE::Record first = test.buffer();
             test.buffer().UnempEmplrLimit = dec("7200.00");
             ASSERT_EQ(test.session().access<data::PRSTATE>().tryUpdate(), 0);
             test.buffer().UnempEmplrLimit = dec("7300.00");
             ASSERT_EQ(test.session().access<data::PRSTATE>().tryUpdate(), 0);
             test.buffer() = first;
         },
         dec("7300.00")},
        {"another state read, its buffer given CA's key",
         [](KeptRowTest& test) {
             ASSERT_EQ(test.readState("NV"), 0);
             test.buffer().UnempEmplrLimit = dec("2.00");
         },
         dec("7000.00")},
        {"a state that is missing read",
         [](KeptRowTest& test) { EXPECT_NE(test.readState("ZZ"), 0); }, dec("7000.00")},
    };
    for (const BetweenReads& c : cases) {
        SCOPED_TRACE(c.name);
        KeptRowTest& test = *this;
        test.kept = {};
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
}

} // namespace
} // namespace corlane::cormisc::testing
