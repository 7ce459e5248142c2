#pragma once
// The journal numbers a posting run wrote its ledger lines under, in the order it first wrote
// each. The run hands them to its posting reports, which print these journals and no other: a
// run that wrote no ledger line hands none, and its reports print an empty ledger section.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace corlane::cormisc {

struct RunJournals {
    std::vector<std::int64_t> numbers;

    // Notes a journal the run wrote a line under; one already noted keeps its place.
    void note(std::int64_t journal)
    {
        if (!contains(journal))
            numbers.push_back(journal);
    }
    bool contains(std::int64_t journal) const
    {
        return std::find(numbers.begin(), numbers.end(), journal) != numbers.end();
    }
    bool empty() const { return numbers.empty(); }
    // The run's journals narrowed to `journal`: it alone when the run wrote a line under it,
    // else none (a step that prints the reports of its own journal only).
    RunJournals only(std::int64_t journal) const
    {
        RunJournals narrowed;
        if (contains(journal))
            narrowed.note(journal);
        return narrowed;
    }
};

} // namespace corlane::cormisc
