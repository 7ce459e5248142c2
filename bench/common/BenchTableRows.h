#pragma once
// Reading and writing whole tables of a benchmark company through its session: every row in
// storage order, the run log's lines, and the rows a posting changed written again as a
// baseline. A failed read or write ends the benchmark with what it was doing.

#include "bench/common/BenchSupport.h"

#include "cordata/RowText.h"
#include "cordata/Session.h"
#include "cordata/tables/CONVERTLOG.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {

// Rows of a table that a posting changed, each with its place in storage order.
template <class T>
using ChangedRows = std::vector<std::pair<std::size_t, typename T::Record>>;

template <class T>
ChangedRows<T> changedRows(const std::vector<typename T::Record>& before, const std::vector<typename T::Record>& after)
{
    ChangedRows<T> changed;
    for (std::size_t at = 0; at < after.size() && at < before.size(); ++at)
        if (data::rowTexts(T::def(), &before[at]) != data::rowTexts(T::def(), &after[at]))
            changed.emplace_back(at, after[at]);
    return changed;
}

// The run log's lines, to show why a run did not go through cleanly; none where the log cannot
// be read.
inline std::vector<std::string> runLogLines(data::Session& session)
{
    data::Table<data::CONVERTLOG>& log = session.access<data::CONVERTLOG>();
    std::vector<std::string> lines;
    if (log.tryOpen() != 0 || log.setStored() != 0)
        return lines;
    while (log.tryNext() == 0)
        lines.push_back(log.rec().Error.str());
    return lines;
}

// Every row of table T, in the order of its storage.
template <class T>
std::vector<typename T::Record> storedRows(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    corlane::bench::check(table.tryOpen() == 0 && table.setStored() == 0, "reading " + std::string(T::def().name));
    std::vector<typename T::Record> rows;
    while (table.tryNext() == 0)
        rows.push_back(table.rec());
    return rows;
}

// Table T opened with an empty record buffer.
template <class T>
data::Table<T>& openEmptyTable(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    corlane::bench::check(table.tryOpen() == 0, "opening " + std::string(T::def().name));
    table.clear();
    return table;
}

template <class T>
void insertRows(data::Session& session, const std::vector<typename T::Record>& rows)
{
    data::Table<T>& table = session.access<T>();
    corlane::bench::check(table.tryOpen() == 0, "opening " + std::string(T::def().name));
    for (const typename T::Record& row : rows) {
        table.rec() = row;
        corlane::bench::check(table.tryInsert() == 0, "inserting into " + std::string(T::def().name));
    }
}

template <class T>
void removeRows(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    corlane::bench::check(table.tryOpen() == 0 && table.setStored() == 0, "reading " + std::string(T::def().name));
    while (table.tryNext() == 0)
        corlane::bench::check(table.tryRemove() == 0, "deleting from " + std::string(T::def().name));
}

// Each changed row written over the row at its place in storage order, walking the table once.
template <class T>
void rewriteRows(data::Session& session, const ChangedRows<T>& changed)
{
    data::Table<T>& table = session.access<T>();
    corlane::bench::check(table.tryOpen() == 0 && table.setStored() == 0, "reading " + std::string(T::def().name));
    std::size_t at = 0;
    for (const auto& [place, posted] : changed) {
        for (; at <= place; ++at)
            corlane::bench::check(table.tryNext() == 0, "reading " + std::string(T::def().name));
        table.rec() = posted;
        corlane::bench::check(table.tryUpdate() == 0, "updating " + std::string(T::def().name));
    }
}

} // namespace corlane::cormisc::bench
