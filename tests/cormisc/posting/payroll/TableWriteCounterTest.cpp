// A keeper's table write mark, whose store and count are found once, moves exactly as the mark
// found by name does: after every kind of write, an undone transaction, and for another company.

#include "PayrollCompany.h"

#include "cordata/tables/PRSTATE.h"
#include "cormisc/posting/payroll/TableWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Checks one long-lived counter against a fresh lookup of the same mark. The fixture is itself the
// first company, so session() and the helpers work on its tables, and each step gets the fixture
// by reference. The steps build on one another: the row ZZ must be added before the later ones can
// rename it.
class TableWriteCounterTest : public PayrollCompany, public ::testing::Test {
public:
    // Public because the steps call it through a reference to this class, which protected access
    // from the derived test would refuse.
    void changeStateName(const char* id, const char* name)
    {
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        states.clear();
        states.rec().StateID = id;
        // The fetch fills the buffer with the stored row, so the update changes the name alone.
        ASSERT_EQ(states.tryFetch(data::PRSTATE::KeyStateID), 0);
        states.rec().STATENAME = name;
        ASSERT_EQ(states.tryUpdate(), 0);
    }
};

struct WriteStep {
    const char* name;
    std::function<void(TableWriteCounterTest&)> run;
};

TEST_F(TableWriteCounterTest, TheKeptCountMovesAsTheCountFoundByName)
{
    const payroll::TableWriteCounter counter(data::PRSTATE::def());
    const auto expectSame = [&](const char* after) {
        EXPECT_EQ(counter.mark(session()), payroll::tableWriteMark(session(), data::PRSTATE::def())) << after;
    };
    expectSame("the first mark");
    const payroll::TableWriteMark first = counter.mark(session());

    const std::vector<WriteStep> steps = {
        {"nothing written", [](TableWriteCounterTest&) {}},
        {"a row added", [](TableWriteCounterTest& test) { test.addState("ZZ", "Zed", [](data::PRSTATE::Record&) {}); }},
        {"a row changed", [](TableWriteCounterTest& test) { test.changeStateName("ZZ", "Zed Two"); }},
        {"a row changed and the transaction undone",
         [](TableWriteCounterTest& test) {
             ASSERT_EQ(test.session().logout(1, {&data::PRSTATE::def()}), 0);
             // This write must move both marks alike, and so must the rollback that takes it back.
             test.changeStateName("ZZ", "Zed Three");
             ASSERT_EQ(test.session().rollback(), 0);
         }},
        {"a row changed in a transaction kept",
         [](TableWriteCounterTest& test) {
             ASSERT_EQ(test.session().logout(1, {&data::PRSTATE::def()}), 0);
             test.changeStateName("ZZ", "Zed Four");
             ASSERT_EQ(test.session().commit(), 0);
         }},
    };
    for (const WriteStep& step : steps) {
        step.run(*this);
        expectSame(step.name);
    }
    // Two marks that both stood still would agree after each step; this shows that the writes did
    // move them.
    EXPECT_NE(counter.mark(session()), first);

    // Asked about another company, the counter counts that company's writes.
    auto other = std::make_unique<PayrollCompany>();
    EXPECT_EQ(counter.mark(other->session()), payroll::tableWriteMark(other->session(), data::PRSTATE::def()));
    other->addState("YY", "Why", [](data::PRSTATE::Record&) {});
    EXPECT_EQ(counter.mark(other->session()), payroll::tableWriteMark(other->session(), data::PRSTATE::def()));
    // The detour must not leave the counter tied to the other company's store.
    expectSame("back at the first company");
}

} // namespace
} // namespace corlane::cormisc::testing
