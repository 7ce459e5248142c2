#pragma once
// The time SQLite itself spends running the statements of a piece of work: every statement run on
// the company's SQLite stores while the clock is started reports how long it took (SQLite's
// profile callback, from its first step to its reset), and the clock adds it up. SQLite measures
// each run with the resolution of its clock (a millisecond), so one run reads 0 or a whole
// millisecond; over many thousands of short runs the sum estimates the time spent, within a few
// percent. It is the floor of any implementation that runs the same statements.

#include "cordata/Company.h"
#include "cordata/Dictionary.h"
#include "cordata/SqliteStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <vector>

namespace corlane::bench {

class SqliteStatementClock {
public:
    // Starts counting on the company and journal stores of `company` that are SQLite files.
    explicit SqliteStatementClock(data::Company& company)
    {
        for (const data::Store kind : {data::Store::Company, data::Store::Journal}) {
            auto* store = dynamic_cast<data::SqliteStore*>(&company.store(kind));
            if (store == nullptr)
                continue;
            bool known = false;
            for (sqlite3* db : handles_)
                known = known || db == store->handle();
            if (known)
                continue;
            handles_.push_back(store->handle());
            sqlite3_trace_v2(store->handle(), SQLITE_TRACE_PROFILE, &SqliteStatementClock::ran, this);
        }
    }
    ~SqliteStatementClock() { stop(); }
    SqliteStatementClock(const SqliteStatementClock&) = delete;
    SqliteStatementClock& operator=(const SqliteStatementClock&) = delete;

    void stop()
    {
        for (sqlite3* db : handles_)
            sqlite3_trace_v2(db, 0, nullptr, nullptr);
        handles_.clear();
    }

    double seconds() const { return static_cast<double>(nanoseconds_) / 1e9; }
    std::uint64_t statementRuns() const { return runs_; }

private:
    static int ran(unsigned, void* clock, void*, void* elapsed)
    {
        auto* self = static_cast<SqliteStatementClock*>(clock);
        self->nanoseconds_ += static_cast<std::uint64_t>(*static_cast<sqlite3_int64*>(elapsed));
        ++self->runs_;
        return 0;
    }

    std::vector<sqlite3*> handles_;
    std::uint64_t nanoseconds_ = 0;
    std::uint64_t runs_ = 0;
};

} // namespace corlane::bench
