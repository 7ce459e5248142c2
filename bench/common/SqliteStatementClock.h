#pragma once
// The time SQLite itself spends running the statements of a piece of work: every statement run on
// the company's SQLite stores while the clock is started reports how long it took (SQLite's
// profile callback, from its first step to its reset), and the clock adds it up. SQLite measures
// each run with the resolution of its clock (a millisecond), so one run reads 0 or a whole
// millisecond; over many thousands of short runs the sum estimates the time spent, within a few
// percent. It is the floor of any implementation that runs the same statements.
//
// Asked to, the clock also counts the runs of each statement, named by its SQL with the column
// lists left out, so that a benchmark can tell which statements a piece of work runs how often.

#include "cordata/Company.h"
#include "cordata/Dictionary.h"
#include "cordata/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corlane::bench {

class SqliteStatementClock {
public:
    // Starts counting on the company and journal stores of `company` that are SQLite files;
    // `byStatement`: the runs of each statement counted too.
    explicit SqliteStatementClock(data::Company& company, bool byStatement = false) : byStatement_(byStatement)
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

    // Each statement run (when counted by statement) with its runs, the most run first.
    std::vector<std::pair<std::string, std::uint64_t>> runsByStatement() const
    {
        std::vector<std::pair<std::string, std::uint64_t>> runs(byText_.begin(), byText_.end());
        std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        return runs;
    }

    // A statement's SQL without its column lists: "SELECT ... FROM" a table and what follows,
    // "INSERT INTO" a table, "UPDATE" a table with what it sets; at most NameLength characters.
    static constexpr std::size_t NameLength = 160;
    static std::string statementName(const char* sql)
    {
        std::string text = sql != nullptr ? sql : "";
        if (text.rfind("SELECT ", 0) == 0) {
            const std::size_t from = text.find(" FROM ");
            if (from != std::string::npos && text.find(',') < from)
                text = "SELECT ..." + text.substr(from);
        } else if (text.rfind("INSERT INTO ", 0) == 0) {
            text = text.substr(0, text.find(" (", 12));
        }
        if (text.size() > NameLength)
            text = text.substr(0, NameLength - 3) + "...";
        return text;
    }

private:
    static int ran(unsigned, void* clock, void* statement, void* elapsed)
    {
        auto* self = static_cast<SqliteStatementClock*>(clock);
        self->nanoseconds_ += static_cast<std::uint64_t>(*static_cast<sqlite3_int64*>(elapsed));
        ++self->runs_;
        if (self->byStatement_)
            ++self->byText_[statementName(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)))];
        return 0;
    }

    std::vector<sqlite3*> handles_;
    std::uint64_t nanoseconds_ = 0;
    std::uint64_t runs_ = 0;
    bool byStatement_ = false;
    std::map<std::string, std::uint64_t> byText_;
};

} // namespace corlane::bench
