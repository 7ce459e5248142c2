#pragma once
// Finds an employee's entry in EmpQue without walking the queue: the queue grows by one entry
// per employee of the run and every pay line looks its employee up, so a run of many checks
// would otherwise search a long queue line by line. The queue itself keeps its order and
// entries; the index only remembers where each employee's first entry stands.
//
// The index follows the queue as it is: entries appended since the last look-up are taken in,
// and a queue that shrank, whose last indexed entry changed, or whose entry no longer sits where
// the index says, is indexed anew.

#include "cormisc/posting/payroll/PayrollQueues.h"
#include "runtime/Queue.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace corlane::cormisc::payroll {

class EmployeeQueueIndex {
public:
    // As queue.get(&EmployeeEntry::QEMPID) with `employee` in the buffer's QEMPID: the first
    // entry of the employee into the buffer (answering 0), or 30 with the buffer as it was.
    int find(Queue<EmployeeEntry>& queue, std::int32_t employee)
    {
        catchUp(queue);
        std::size_t position = positionOf(employee);
        if (position != 0 && queue.entries()[position - 1].QEMPID != employee) {
            rebuild(queue);
            position = positionOf(employee);
        }
        if (position == 0)
            return QueueEntryNotFound;
        return queue.get(position);
    }

private:
    std::size_t positionOf(std::int32_t employee) const
    {
        const auto found = positions_.find(employee);
        return found == positions_.end() ? 0 : found->second;
    }

    void catchUp(const Queue<EmployeeEntry>& queue)
    {
        const auto& entries = queue.entries();
        if (entries.size() < indexed_ || (indexed_ != 0 && entries[indexed_ - 1].QEMPID != lastIndexed_))
            rebuild(queue);
        for (; indexed_ < entries.size(); ++indexed_)
            positions_.try_emplace(entries[indexed_].QEMPID, indexed_ + 1); // the first entry wins
        if (indexed_ != 0)
            lastIndexed_ = entries[indexed_ - 1].QEMPID;
    }

    void rebuild(const Queue<EmployeeEntry>& queue)
    {
        positions_.clear();
        indexed_ = 0;
        catchUp(queue);
    }

    std::unordered_map<std::int32_t, std::size_t> positions_; // employee -> position from 1
    std::size_t indexed_ = 0;                                  // entries taken in so far
    std::int32_t lastIndexed_ = 0;                             // the employee of the last of them
};

} // namespace corlane::cormisc::payroll
