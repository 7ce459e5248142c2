#pragma once
// The ledger lines a run wrote through PostGLTransLine, journal by journal: how many, and the
// accounts they name in the order each first appears. When a journal holds no line but these,
// DistributeAccount learns from here, without reading the journal, whether any of its lines is
// on a distribution account or a missing one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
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
        if (!entry.names(account))
            entry.add(account);
    }

    // What the run wrote under `journal`, or nullptr when it wrote nothing there.
    const Journal* find(std::int64_t journal) const
    {
        const auto found = journals_.find(journal);
        return found == journals_.end() ? nullptr : &found->second.written;
    }

private:
    // A run may number thousands of journals of a few lines each (one per general journal
    // entry), so a journal's accounts are searched in its own short list; only a journal naming
    // many accounts keeps a set of them besides.
    static constexpr std::size_t SearchedInList = 16;

    struct Entry {
        Journal written;
        std::unique_ptr<std::unordered_set<std::string>> index;

        bool names(std::string_view account) const
        {
            if (index)
                return index->count(std::string(account)) != 0;
            return std::find(written.accounts.begin(), written.accounts.end(), account) != written.accounts.end();
        }

        void add(std::string_view account)
        {
            written.accounts.emplace_back(account);
            if (index)
                index->emplace(account);
            else if (written.accounts.size() > SearchedInList)
                index = std::make_unique<std::unordered_set<std::string>>(written.accounts.begin(),
                                                                          written.accounts.end());
        }
    };
    std::unordered_map<std::int64_t, Entry> journals_;
};

} // namespace corlane::cormisc
