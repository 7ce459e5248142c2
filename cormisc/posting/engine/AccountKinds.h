#pragma once
// What a run's journal lines say of their accounts, looked up in GLMASTER once for each account:
// the read's code, and whether a found account is a distribution account. The chart of accounts
// does not change while a run posts.

#include "cormisc/posting/engine/PostingRun.h"

#include <functional>
#include <map>
#include <string>

namespace corlane::cormisc {

class AccountKinds {
public:
    struct Kind {
        int code = 0;              // FindAccount's answer: 0 when the account is in GLMASTER
        bool distribution = false; // a found account whose postings go on to its sub-accounts
        // Whether the distribution of a journal has anything to do with a line on the account:
        // an account to distribute, or one to report as missing.
        bool concernsDistribution() const { return code != 0 || distribution; }
    };

    // The kind of `account`, read with FindAccount (into the GLMASTER buffer) the first time.
    const Kind& of(PostingRun& run, const FixedText& account);

private:
    std::map<std::string, Kind, std::less<>> kinds_;
};

} // namespace corlane::cormisc
