#pragma once
// The ledger lines a run wrote through PostGLTransLine, journal by journal: how many, and the
// accounts they name in the order each first appears. When a journal holds no line but these,
// DistributeAccount learns from here, without reading the journal, whether any of its lines is
// on a distribution account or a missing one.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace corlane::cormisc {

class WrittenJournalAccounts {
public:
    struct Journal {
        std::int64_t lines = 0;
        std::vector<std::string> accounts; // in the order of the lines that first named them
    };

    // Notes one line written under `journal` on `account`.
    void note(std::int64_t journal, std::string_view account)
    {
        Entry& entry = journals_[journal];
        ++entry.written.lines;
        if (entry.seen.emplace(account).second)
            entry.written.accounts.emplace_back(account);
    }

    // What the run wrote under `journal`, or nullptr when it wrote nothing there.
    const Journal* find(std::int64_t journal) const
    {
        const auto found = journals_.find(journal);
        return found == journals_.end() ? nullptr : &found->second.written;
    }

private:
    struct Entry {
        Journal written;
        std::unordered_set<std::string> seen;
    };
    std::unordered_map<std::int64_t, Entry> journals_;
};

} // namespace corlane::cormisc
