#pragma once
// The journal numbers a posting run wrote its ledger lines under, in the order it first wrote
// each. The run hands them to its posting reports, which print these journals and no other: a
// run that wrote no ledger line hands none, and its reports print an empty ledger section.

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

struct RunJournals {
    std::vector<std::int64_t> numbers;
};

} // namespace corlane::cormisc
