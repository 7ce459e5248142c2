/*
 * Checks a queue that is worked through one buffer: adding copies the buffer into an entry,
 * getting copies an entry into the buffer, and putting writes it back over the current entry. A
 * pointer counted from 1 marks the current entry, and 0 means there is none. Calls that can miss
 * return 0 on success or QueueEntryNotFound, so the tests check status, buffer and pointer
 * together. Most start from a helper that fills a queue, which leaves the pointer and the buffer
 * on the last entry.
 */
#include "runtime/FixedText.h"
#include "runtime/Queue.h"

#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

// Named after this file, so that its helpers stay apart from other tests built with it.
namespace queue_test {

using corlane::ascending;
using corlane::descending;
using corlane::Queue;
using corlane::QueueEntryNotFound;

// Rows may leave out trailing fields: Line{"C", 3} has an amount of 0.
struct Line {
    corlane::String<10> job;
    int code = 0;
    long amount = 0;
};

// The jobs of the entries in queue order, e.g. "A B C".
std::string jobsOf(const Queue<Line>& queue) {
    // Reads the entries directly instead of walking with next(), so checking the order moves
    // neither the pointer nor the buffer.
    std::string jobs;
    for (const auto& entry : queue.entries()) {
        jobs += (jobs.empty() ? "" : " ") + entry.job.str();
    }
    return jobs;
}

Queue<Line> queueOf(const std::vector<Line>& lines) {
    Queue<Line> queue;
    for (const auto& line : lines) {
        queue.buffer = line;
        queue.add();
    }
    return queue;
}

TEST(Queue, AddsAtTheEndAndGetsByPositionFromOne) {
    auto queue = queueOf({{"A", 1, 10}, {"B", 2, 20}});
    EXPECT_EQ(queue.records(), 2u);
    EXPECT_EQ(queue.pointer(), 2u);

    EXPECT_EQ(queue.get(1), 0);
    EXPECT_EQ(queue.buffer.job, "A");
    EXPECT_EQ(queue.pointer(), 1u);
}

TEST(Queue, APositionOutsideTheQueueAnswersEntryNotFoundAndKeepsTheBuffer) {
    auto queue = queueOf({{"A", 1, 10}, {"B", 2, 20}});
    queue.get(2);
    // Position 0 fails like those past the end, because counting starts at 1. A failed get changes
    // nothing, so the buffer and pointer still show the entry from get(2).
    for (std::size_t position : {0u, 3u, 100u}) {
        EXPECT_EQ(queue.get(position), QueueEntryNotFound) << position;
        EXPECT_EQ(queue.buffer.job, "B");
        EXPECT_EQ(queue.pointer(), 2u);
    }
    EXPECT_EQ(QueueEntryNotFound, 30);
}

TEST(Queue, AnOrderedAddKeepsTheOrderAndPutsEqualKeysAfterThoseAlreadyThere) {
    Queue<Line> queue;
    // The entries land at positions 1, 1, 2, 4 and 3. B2 has the same code as B1 and goes behind
    // it, which puts it third, and the pointer has to follow it there instead of going to the end.
    for (const Line& line : std::vector<Line>{{"C", 3}, {"A", 1}, {"B1", 2}, {"D", 4}, {"B2", 2}}) {
        queue.buffer = line;
        queue.add(ascending(&Line::code));
        EXPECT_EQ(queue.entries()[queue.pointer() - 1].job, line.job); // it stands on the new one
    }
    EXPECT_EQ(jobsOf(queue), "A B1 B2 C D");
}

TEST(Queue, GetsTheFirstEntryWhoseKeyEqualsTheBuffers) {
    auto queue = queueOf({{"A", 1, 10}, {"B", 2, 20}, {"A", 2, 30}, {"A", 2, 40}});
    // Only the key fields of the buffer are compared, so its amount of 0 does not matter. Entries
    // 3 and 4 both match on "A" and 2, and the first of them, with amount 30, is taken.
    queue.buffer = Line{"A", 2, 0};
    EXPECT_EQ(queue.get([](const Line& l) { return std::tie(l.job, l.code); }), 0);
    EXPECT_EQ(queue.buffer.amount, 30);
    EXPECT_EQ(queue.pointer(), 3u);

    // The buffer still holds code 2 from the last get, but the key is now the job alone.
    queue.buffer.job = "B";
    EXPECT_EQ(queue.get(&Line::job), 0);
    EXPECT_EQ(queue.buffer.amount, 20);

    queue.buffer = Line{"Z", 9, 99};
    EXPECT_EQ(queue.get(&Line::job), QueueEntryNotFound);
    EXPECT_EQ(queue.buffer.amount, 99);
    EXPECT_EQ(queue.pointer(), 2u);
}

TEST(Queue, PutWritesTheBufferOverTheCurrentEntry) {
    auto queue = queueOf({{"A", 1, 10}, {"B", 2, 20}});
    queue.get(1);
    queue.buffer.amount = 15;
    EXPECT_EQ(queue.put(), 0);
    EXPECT_EQ(queue.entries()[0].amount, 15);
    EXPECT_EQ(queue.entries()[1].amount, 20);

    // An emptied queue has no current entry, so there is nothing to overwrite or remove.
    queue.free();
    EXPECT_EQ(queue.put(), QueueEntryNotFound);
    EXPECT_EQ(queue.remove(), QueueEntryNotFound);
}

// Walks the queue once forwards (or backwards), removing the entries whose job is listed;
// answers the jobs visited in order.
std::string walkRemoving(Queue<Line>& queue, bool forwards, const std::string& doomed) {
    std::string visited;
    // The walk goes on from wherever the pointer stands, so callers must reset it first. Once B at
    // position 2 is removed, C moves into that position, and next() must still deliver C instead
    // of skipping to D.
    while ((forwards ? queue.next() : queue.previous()) == 0) {
        const auto job = queue.buffer.job.str();
        visited += (visited.empty() ? "" : " ") + job;
        // This is a substring search, which works because the jobs are single letters; a job "B"
        // would also be found in a list holding "B1".
        if (doomed.find(job) != std::string::npos) {
            EXPECT_EQ(queue.remove(), 0);
        }
    }
    return visited;
}

TEST(Queue, AWalkThatRemovesEntriesVisitsEveryEntryOnce) {
    struct Case {
        bool forwards;
        const char* doomed;
        const char* visited;
        const char* left;
    };
    const Case cases[] = {
        {true, "", "A B C D E", "A B C D E"},
        {true, "B C", "A B C D E", "A D E"},
        {true, "A B C D E", "A B C D E", ""},
        {true, "A E", "A B C D E", "B C D"},
        {false, "D C", "E D C B A", "A B E"},
        {false, "A B C D E", "E D C B A", ""},
        {false, "E A", "E D C B A", "B C D"},
    };
    for (const auto& c : cases) {
        auto queue = queueOf({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}});
        // Filling left the pointer on E. Resetting it lets next() begin at A and previous() begin
        // at E.
        queue.startWalk();
        EXPECT_EQ(walkRemoving(queue, c.forwards, c.doomed), c.visited) << c.doomed;
        EXPECT_EQ(jobsOf(queue), c.left) << c.doomed;
        EXPECT_EQ(queue.pointer(), 0u);
        // The walk ran off the end, so the next one starts afresh.
        EXPECT_EQ(walkRemoving(queue, true, ""), c.left) << c.doomed;
    }
}

TEST(Queue, SortsByFieldsAscendingOrDescendingKeepingTheOrderOfEqualEntries) {
    auto queue = queueOf({{"B", 1, 5}, {"A", 2, 5}, {"C", 1, 7}, {"D", 2, 9}, {"E", 1, 5}});
    // Code decides first: C, B and E have 1, and D and A have 2. Within code 1 the larger amount
    // leads, so C with 7 comes before B and E, which tie at 5 and keep their earlier order.
    // Sorting also clears the pointer, since the entry it stood on may have moved.
    queue.sort(ascending(&Line::code), descending(&Line::amount));
    EXPECT_EQ(jobsOf(queue), "C B E D A");
    EXPECT_EQ(queue.pointer(), 0u);

    queue.sort(descending(&Line::job));
    EXPECT_EQ(jobsOf(queue), "E D C B A");

    // Sorting as text: numbers padded on the left to one length sort in numeric order.
    queue.sort(ascending([](const Line& l) {
        // Without padding, "10" would sort before "9". Amounts may have at most four digits,
        // because the subtraction is unsigned and would wrap to a huge count for a longer one.
        std::string padded = std::to_string(l.amount);
        return std::string(4 - padded.size(), '0') + padded;
    }));
    EXPECT_EQ(queue.entries().front().amount, 5);
    EXPECT_EQ(queue.entries().back().amount, 9);
}

TEST(Queue, FreeEmptiesTheQueueButNotTheBuffer) {
    auto queue = queueOf({{"A", 1, 10}, {"B", 2, 20}});
    queue.free();
    EXPECT_EQ(queue.records(), 0u);
    EXPECT_EQ(queue.pointer(), 0u);
    // The buffer still holds B, the last entry added, because it is separate from the stored
    // entries.
    EXPECT_EQ(queue.buffer.job, "B");
    EXPECT_EQ(queue.next(), QueueEntryNotFound);
    EXPECT_EQ(queue.previous(), QueueEntryNotFound);
}

} // namespace queue_test
