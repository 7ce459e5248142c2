// The employee queue found through its index answers as a search of the queue would, also after
// the queue was changed behind the index's back.

#include "cormisc/posting/payroll/EmployeeQueueIndex.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::payroll {
namespace {

// Starts from a blank entry because the buffer still holds whatever the last find or search left
// in it, and add() appends the buffer as it stands.
void appendEmployee(Queue<EmployeeEntry>& queue, std::int32_t employee, std::uint8_t specialType = 0)
{
    queue.buffer = EmployeeEntry{};
    queue.buffer.QEMPID = employee;
    queue.buffer.QSPECIALTYPE = specialType;
    queue.add();
}

// What the queue's own search answers, for comparison.
int searchQueue(Queue<EmployeeEntry>& queue, std::int32_t employee)
{
    // The key is passed in the buffer, so this overwrites QEMPID whatever the search answers.
    queue.buffer.QEMPID = employee;
    return queue.get(&EmployeeEntry::QEMPID);
}

TEST(EmployeeQueueIndex, FindsEveryEmployeeAsTheQueueSearchDoesWhileTheQueueGrows)
{
    Queue<EmployeeEntry> queue;
    EmployeeQueueIndex index;
    for (std::int32_t employee = 1; employee <= 50; ++employee) {
        // Asking before the append makes the index answer a miss first; the same employee must be
        // found right after, so a remembered miss may not outlive the growth.
        EXPECT_EQ(index.find(queue, employee), QueueEntryNotFound) << employee;
        appendEmployee(queue, employee);
        // First, middle and newest entry: for employee 10 these are 1, 6 and 10.
        for (std::int32_t earlier : {1, employee / 2 + 1, employee}) {
            ASSERT_EQ(index.find(queue, earlier), 0) << earlier;
            EXPECT_EQ(queue.buffer.QEMPID, earlier);
            // Employees are appended in order from 1, so the number is also the one-based
            // position.
            EXPECT_EQ(queue.pointer(), static_cast<std::size_t>(earlier)); // a put() writes this entry
        }
    }
}

TEST(EmployeeQueueIndex, TakesTheFirstEntryOfAnEmployeeAndLeavesTheBufferWhenNoneIsFound)
{
    Queue<EmployeeEntry> queue;
    EmployeeQueueIndex index;
    // The special type tells the two entries of employee 7 apart.
    appendEmployee(queue, 7, 1);
    appendEmployee(queue, 8);
    appendEmployee(queue, 7, 2);
    ASSERT_EQ(index.find(queue, 7), 0);
    EXPECT_EQ(queue.buffer.QSPECIALTYPE, 1);
    EXPECT_EQ(queue.pointer(), 1u);

    // Neither value belongs to a queued entry or to the key 12, so a miss that touched the buffer
    // would show.
    queue.buffer.QEMPID = 99;
    queue.buffer.QSPECIALTYPE = 5;
    EXPECT_EQ(index.find(queue, 12), QueueEntryNotFound);
    EXPECT_EQ(queue.buffer.QEMPID, 99);
    EXPECT_EQ(queue.buffer.QSPECIALTYPE, 5);
}

TEST(EmployeeQueueIndex, FollowsAQueueThatWasSortedEmptiedOrHadEntriesRemoved)
{
    Queue<EmployeeEntry> queue;
    EmployeeQueueIndex index;
    for (std::int32_t employee : {30, 10, 20})
        appendEmployee(queue, employee);
    // Uses the index before the sort, which moves 20 from position 3 to 2 while the length stays
    // 3.
    ASSERT_EQ(index.find(queue, 20), 0);

    queue.sort(descending(&EmployeeEntry::QEMPID)); // 30, 20, 10
    for (std::int32_t employee : {10, 20, 30}) {
        ASSERT_EQ(index.find(queue, employee), 0) << employee;
        EXPECT_EQ(queue.buffer.QEMPID, employee);
        // The queue's own search runs between two index lookups, which must not disturb the
        // second.
        ASSERT_EQ(searchQueue(queue, employee), 0);
        EXPECT_EQ(index.find(queue, employee), 0);
    }

    // The find also positions the queue, and remove() then takes out that entry, leaving 30, 10.
    ASSERT_EQ(index.find(queue, 20), 0);
    ASSERT_EQ(queue.remove(), 0);
    EXPECT_EQ(index.find(queue, 20), QueueEntryNotFound);
    ASSERT_EQ(index.find(queue, 10), 0);
    EXPECT_EQ(queue.pointer(), 2u);

    // Emptied and filled again to the same length with other employees.
    queue.free();
    for (std::int32_t employee : {40, 50})
        appendEmployee(queue, employee);
    // 30 and 10 stood at positions 1 and 2, now held by 40 and 50; a position remembered from
    // before would give the wrong employee.
    EXPECT_EQ(index.find(queue, 30), QueueEntryNotFound);
    EXPECT_EQ(index.find(queue, 10), QueueEntryNotFound);
    ASSERT_EQ(index.find(queue, 50), 0);
    EXPECT_EQ(queue.pointer(), 2u);
}

} // namespace
} // namespace corlane::cormisc::payroll
