#pragma once
// The GLMASTER rows that FindAccount has found during a run, so that an account asked for again
// is not read again. Every ledger line of a posting has its account found, line after line, and
// the lines of one run name a few accounts over and over.
//
// A found row is handed out again only while the store cannot hold anything else for it: this
// session holds its own transaction on a SQLite store (no other station or session can write
// meanwhile), the transaction is the one in which the row was read, GLMASTER has had no write
// through the data layer and the store no undone transaction since. Any of these moving lets go
// of every row held. An account that was not found is not held: it is asked for again each time.
//
// Given again, the row leaves the GLMASTER buffer as the fetch did (GLMASTER has no field that a
// fetch leaves alone, so the buffer right after a fetch is the stored row) and makes that row
// the table's current row, so that an update or a delete after it acts on it as after a fetch.

#include "cordata/tables/GLMASTER.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class FoundAccounts {
public:
    // The GLMASTER buffer holds the row that a fetch of account number `wanted` has just found.
    void note(data::Session& session, std::string_view wanted);
    // Gives the GLMASTER buffer the held row of the account number in the buffer, makes it the
    // current row and answers true, when one is held and still the stored row; answers false
    // otherwise, leaving the buffer and the current row alone.
    bool restore(data::Session& session);

    // The store's state under which the held rows are the stored ones.
    struct Mark {
        std::uint64_t transaction = 0; // 0: this session holds no transaction on a SQLite store
        std::uint64_t writes = 0;
        std::uint64_t undone = 0;
        bool operator==(const Mark&) const = default;
    };

private:
    struct Found {
        data::GLMASTER::Record row;
        std::int64_t rowId = 0;
    };

    std::map<std::string, Found, std::less<>> rows_; // by the account number asked for
    Mark mark_;
};

} // namespace corlane::cormisc
