#pragma once
// The journal numbers a posting run wrote its ledger lines under, in the order it first wrote
// each. The run hands them to its posting reports, which print these journals and no other: a
// run that wrote no ledger line hands none, and its reports print an empty ledger section.

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace corlane::cormisc {

struct RunJournals {
    std::vector<std::int64_t> numbers;

    // Notes a journal the run wrote a line under; one already noted keeps its place. A run
    // writes every line of a journal and may write thousands of journals: the noted numbers are
    // looked up in a set, not walked.
    void note(std::int64_t journal)
    {
        if (noted_.insert(journal).second)
            numbers.push_back(journal);
    }
    bool contains(std::int64_t journal) const { return noted_.count(journal) != 0; }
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

private:
    std::unordered_set<std::int64_t> noted_;
};

} // namespace corlane::cormisc
