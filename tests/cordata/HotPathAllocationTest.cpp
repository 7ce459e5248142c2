// The row operations of a table manager (insert, fetch by key, walk, update, remove) build no
// statement text and take no heap memory for a row once their statements are prepared: a long
// posting costs SQLite's work per row and little more.
//
// Every C++ allocation of this test program is counted per thread; the counts are read around
// the second round of each operation, after a first round has prepared its statements. SQLite's
// own memory is not C++ allocation and is not counted. The texts are short enough to sit inside
// their strings, so that a string copy of a value would not show as an allocation either.

#include "PeopleAndLinesTest.h"

#include "cordata/ErrorCodes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>

namespace {

thread_local long allocationsOnThisThread = 0;

void* counted(std::size_t size)
{
    ++allocationsOnThisThread;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace corlane::data::testing::hot_path_allocation_test {
namespace {

constexpr int Rows = 100; // more than a walk's first page and its second

class HotPathAllocation : public PeopleAndLinesTest {
protected:
    // Fills the buffer with the values of row `id` (1..Rows).
    void fill(int id)
    {
        char name[16];
        std::snprintf(name, sizeof name, "person %03d", id);
        people().clear();
        person().RecordID = id;
        person().Name = name;
        person().Amount = Decimal::fromScaled(id * 101, 2);
        person().Born = makeDate(1, 1 + id % 28, 1950 + id % 50);
        person().Score = id / 8.0;
    }
    void insertRows(int first, int last)
    {
        for (int id = first; id <= last; ++id) {
            fill(id);
            ASSERT_EQ(people().insert(), 0);
        }
    }
    void fetchRows(int key, int first, int last)
    {
        for (int id = first; id <= last; ++id) {
            fill(id);
            ASSERT_EQ(people().fetch(key), 0);
            ASSERT_EQ(person().RecordID, id);
        }
    }
    // Walks every row in the key's order, adding a cent to each row's amount when `updating`.
    // The walk stops at the last row: the end of a walk is not a row.
    void walkRows(int key, bool updating)
    {
        ASSERT_EQ(people().setFirst(key), 0);
        for (int row = 0; row < Rows; ++row) {
            ASSERT_EQ(people().next(), 0);
            if (updating) {
                person().Amount += Decimal::fromScaled(1, 2);
                ASSERT_EQ(people().update(), 0);
            }
        }
    }
    void updateRows(int first, int last)
    {
        for (int id = first; id <= last; ++id) {
            fill(id);
            ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
            person().Score = -id;
            ASSERT_EQ(people().update(), 0);
        }
    }
    void removeRows(int first, int last)
    {
        for (int id = first; id <= last; ++id) {
            fill(id);
            ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
            ASSERT_EQ(people().remove(), 0);
        }
    }
};

TEST_F(HotPathAllocation, RowOperationsTakeNoHeapMemoryOnceTheirStatementsArePrepared)
{
    // The first round prepares every statement and sizes every buffer. An update writes the
    // columns it changes, with a statement for each set of columns: the first update of row 1
    // changes its score, the second nothing.
    insertRows(1, 1);
    fetchRows(PEOPLE::KeyRecordID, 1, 1);
    fetchRows(PEOPLE::KeyName, 1, 1);
    updateRows(1, 1);
    updateRows(1, 1);
    insertRows(2, Rows);
    walkRows(PEOPLE::KeyName, true);
    walkRows(PEOPLE::KeyAmount, false);
    removeRows(Rows, Rows);
    insertRows(Rows, Rows);

    const struct {
        const char* operation;
        std::function<void()> work;
    } rounds[] = {
        {"fetch by the unique key", [&] { fetchRows(PEOPLE::KeyRecordID, 1, Rows); }},
        {"fetch by the case-insensitive key", [&] { fetchRows(PEOPLE::KeyName, 1, Rows); }},
        {"walk", [&] { walkRows(PEOPLE::KeyAmount, false); }},
        {"walk and update", [&] { walkRows(PEOPLE::KeyName, true); }},
        {"update", [&] { updateRows(1, Rows); }},
        {"remove", [&] { removeRows(1, Rows); }},
        {"insert", [&] { insertRows(1, Rows); }},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.operation);
        allocationsOnThisThread = 0;
        round.work();
        EXPECT_EQ(allocationsOnThisThread, 0);
    }
    EXPECT_EQ(people().records(), Rows);
}

} // namespace
} // namespace corlane::data::testing::hot_path_allocation_test
