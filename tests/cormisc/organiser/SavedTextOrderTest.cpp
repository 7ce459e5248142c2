/*
 * Checks MoveSavedText, which moves one saved text among the rows of the NOTES table, and
 * RowAfterMove, which gives the list row to highlight afterwards. The fixture's tests write their
 * rows with fill(), call the move on the company's session and read the table back with order() as
 * a map from sort number to description. One map comparison then shows both the renumbered rows
 * and the rows that had to stay put. Two tests make the move fail, through another session's lock
 * and through an armed write fault, and expect the rows as they were.
 */
#include "cormisc/organiser/SavedTextOrder.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FaultInjector.h"
#include "cordata/TestCompany.h"
#include "cordata/Transaction.h"
#include "cordata/tables/NOTES.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using Order = std::map<std::int32_t, std::string>;

class SavedTextOrderTest : public ::testing::Test {
protected:
    SavedTextOrderTest() : company({&data::NOTES::def()}) {}
    // The armed fault belongs to no object of the fixture, so it is disarmed here too, in case a
    // test leaves before its own call.
    ~SavedTextOrderTest() override { data::disarmFault(); }

    // The rows of `rows` (sort number, description); "N" is an owner's note, "M" a text of
    // another kind, every other a "PODetail" text.
    void fill(const Order& rows)
    {
        data::Table<data::NOTES>& notes = company.session().access<data::NOTES>();
        ASSERT_EQ(notes.open(), 0);
        ASSERT_EQ(notes.setFirst(data::NOTES::KeyRecordID), 0);
        while (notes.tryNext() == 0)
            ASSERT_EQ(notes.remove(), 0);
        for (const auto& [sortId, description] : rows) {
            notes.clear();
            ASSERT_EQ(notes.primeAutoInc(), 0);
            notes.rec().SortID = sortId;
            notes.rec().Description = description;
            if (description == "N") {
                notes.rec().Filename = "ARCust";
                notes.rec().EntityID = "1042";
                // The same heading as the texts have, so only Filename and EntityID set the
                // owner's note apart.
                notes.rec().Heading = "PODetail";
            } else {
                notes.rec().Heading = description == "M" ? "ARInv" : "PODetail";
            }
            ASSERT_EQ(notes.insert(), 0);
        }
    }

    Order order()
    {
        // Two rows with one sort number would fall on the same key and leave the map a row short,
        // so a duplicate shows as well.
        Order rows;
        data::Table<data::NOTES>& notes = company.session().access<data::NOTES>();
        EXPECT_EQ(notes.setFirst(data::NOTES::KeySortID), 0);
        while (notes.tryNext() == 0)
            rows[notes.rec().SortID] = notes.rec().Description.str();
        return rows;
    }

    data::testing::TestCompany company;
};

TEST_F(SavedTextOrderTest, MovesShiftTheRowsBetweenAndKeepTheirOrder)
{
    struct Case {
        Order before;
        // The sort number of the text to move, not its place: 50 is the fifth text of `mixed`.
        std::int32_t sortId;
        SavedTextMove move;
        bool moved;
        Order after;
    };
    const Order five{{1, "T1"}, {2, "T2"}, {3, "T3"}, {4, "T4"}, {5, "T5"}};
    // Rows of another kind and an owner's note between the texts move with them.
    const Order mixed{{10, "T1"}, {20, "T2"}, {25, "N"}, {30, "T3"}, {35, "M"}, {40, "T4"}, {50, "T5"}};
    // The moved text takes the sort number of the last text it passes, and the rows between shift
    // by one towards the freed place. Moving 50 to the top gives T5 the 10 and adds 1 to 10
    // through 40. Moving 30 down passes the M row, gives T3 the 40 and turns 35 and 40 into 34 and
    // 39.
    const Case cases[] = {
        {five, 5, SavedTextMove::Top, true, {{1, "T5"}, {2, "T1"}, {3, "T2"}, {4, "T3"}, {5, "T4"}}},
        {five, 1, SavedTextMove::Bottom, true, {{1, "T2"}, {2, "T3"}, {3, "T4"}, {4, "T5"}, {5, "T1"}}},
        {five, 3, SavedTextMove::Up, true, {{1, "T1"}, {2, "T3"}, {3, "T2"}, {4, "T4"}, {5, "T5"}}},
        {five, 3, SavedTextMove::Down, true, {{1, "T1"}, {2, "T2"}, {3, "T4"}, {4, "T3"}, {5, "T5"}}},
        {five, 1, SavedTextMove::Top, false, five},
        {five, 1, SavedTextMove::Up, false, five},
        {five, 5, SavedTextMove::Down, false, five},
        {five, 5, SavedTextMove::Bottom, false, five},
        {mixed, 50, SavedTextMove::Top, true,
         {{10, "T5"}, {11, "T1"}, {21, "T2"}, {26, "N"}, {31, "T3"}, {36, "M"}, {41, "T4"}}},
        {mixed, 30, SavedTextMove::Down, true,
         {{10, "T1"}, {20, "T2"}, {25, "N"}, {34, "M"}, {39, "T4"}, {40, "T3"}, {50, "T5"}}},
        {mixed, 10, SavedTextMove::Bottom, true,
         {{19, "T2"}, {24, "N"}, {29, "T3"}, {34, "M"}, {39, "T4"}, {49, "T5"}, {50, "T1"}}},
    };
    for (const Case& c : cases) {
        fill(c.before);
        const SavedTextMoveResult result = MoveSavedText(company.session(), "PODetail", c.sortId, c.move);
        // A text already at its end is no error: the code is 0 and only `moved` is false.
        EXPECT_EQ(result.code, 0) << result.message;
        EXPECT_EQ(result.moved, c.moved) << c.sortId;
        EXPECT_EQ(order(), c.after) << c.sortId << " " << static_cast<int>(c.move);
    }
}

TEST_F(SavedTextOrderTest, AnotherStationHoldingTheNotesStopsTheMoveWithItsMessage)
{
    const Order five{{1, "T1"}, {2, "T2"}, {3, "T3"}, {4, "T4"}, {5, "T5"}};
    fill(five);
    auto other = company.newSession();
    // The second session holds the notes until its rollback, which comes before order() reads
    // them.
    ASSERT_EQ(other->logout(1, {&data::NOTES::def()}), 0);
    const SavedTextMoveResult result = MoveSavedText(company.session(), "PODetail", 5, SavedTextMove::Top);
    EXPECT_EQ(result.code, data::ErrorCode::FileLocked);
    EXPECT_FALSE(result.moved);
    EXPECT_NE(result.message.find("another station"), std::string::npos) << result.message;
    EXPECT_EQ(other->rollback(), 0);
    EXPECT_EQ(order(), five);
}

TEST_F(SavedTextOrderTest, AFailedWriteRollsEveryWriteBack)
{
    const Order five{{1, "T1"}, {2, "T2"}, {3, "T3"}, {4, "T4"}, {5, "T5"}};
    fill(five);
    data::Fault fault;
    std::string why;
    ASSERT_TRUE(data::parseFault("update:NOTES:3", fault, why)) << why;
    // Armed only after fill() has stored the rows. Moving 5 to the top renumbers all five, so a
    // write kept from before the failure would show in order().
    data::armFault(fault);
    const SavedTextMoveResult result = MoveSavedText(company.session(), "PODetail", 5, SavedTextMove::Top);
    data::disarmFault();
    EXPECT_NE(result.code, 0);
    EXPECT_FALSE(result.moved);
    EXPECT_TRUE(result.message.starts_with("5 - ")) << result.message;
    EXPECT_TRUE(result.message.ends_with(" Saving Notes")) << result.message;
    EXPECT_EQ(order(), five);
}

TEST(RowAfterMove, TopAndBottomHighlightTheirEndAlsoWhenNothingMoved)
{
    // Rows count from 1, and 5 is the length of the list.
    EXPECT_EQ(RowAfterMove(SavedTextMove::Top, 1, 5, false), 1);
    EXPECT_EQ(RowAfterMove(SavedTextMove::Top, 5, 5, true), 1);
    EXPECT_EQ(RowAfterMove(SavedTextMove::Bottom, 5, 5, false), 5);
    EXPECT_EQ(RowAfterMove(SavedTextMove::Up, 3, 5, true), 2);
    EXPECT_EQ(RowAfterMove(SavedTextMove::Up, 1, 5, false), 1);
    EXPECT_EQ(RowAfterMove(SavedTextMove::Down, 3, 5, true), 4);
}

} // namespace
} // namespace corlane::cormisc
