#pragma once
// What a piece of work changed in a company, as row texts (cordata/RowText.h): the rows of every
// stored table before and after, and per table the rows it added or changed and the rows it
// removed, paired by their row ids. A column may be left out of the comparison where its values
// vary from run to run.

#include "cordata/RowFiles.h"
#include "cordata/RowText.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "runtime/Strings.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace corlane::testsupport {

// The rows of every table of the dictionary that holds rows of its own (no alias, no text file).
class TableSnapshot {
public:
    // Reads through `session`, whose record buffers it changes. `leftOut` names columns as
    // "TABLE.Field", blanked in every row read.
    TableSnapshot(data::Session& session, const std::set<std::string>& leftOut = {})
    {
        for (const data::TableDef* table : data::allTables()) {
            if (!table->aliasOf.empty() || table->store == data::Store::Text)
                continue;
            std::vector<data::StoredRow>& rows = tables_[table];
            errorCode_ = data::readStoredRows(session, *table, rows);
            if (errorCode_ != 0) {
                failedTable_ = std::string(table->name);
                return;
            }
            blankLeftOut(*table, leftOut, rows);
        }
    }

    int errorCode() const { return errorCode_; }
    const std::string& failedTable() const { return failedTable_; }

    // Per table name + ".rows" the text of the rows added or changed since `before`, and per
    // table name + ".removed.rows" the text of the rows removed since; tables without such rows
    // have no entry.
    std::map<std::string, std::string> changesSince(const TableSnapshot& before) const
    {
        std::map<std::string, std::string> texts;
        for (const auto& [table, rows] : tables_) {
            const auto earlier = before.tables_.find(table);
            static const std::vector<data::StoredRow> none;
            const std::vector<data::StoredRow>& old = earlier == before.tables_.end() ? none : earlier->second;
            std::map<std::int64_t, const std::vector<std::string>*> oldById;
            for (const data::StoredRow& row : old)
                oldById[row.rowId] = &row.values;
            std::set<std::int64_t> stillThere;
            std::vector<std::vector<std::string>> changed;
            for (const data::StoredRow& row : rows) {
                stillThere.insert(row.rowId);
                const auto found = oldById.find(row.rowId);
                if (found == oldById.end() || *found->second != row.values)
                    changed.push_back(row.values);
            }
            std::vector<std::vector<std::string>> removed;
            for (const data::StoredRow& row : old)
                if (stillThere.count(row.rowId) == 0)
                    removed.push_back(row.values);
            const std::string name(table->name);
            if (!changed.empty())
                texts[name + ".rows"] = data::writeTableText(*table, changed);
            if (!removed.empty())
                texts[name + ".removed.rows"] = data::writeTableText(*table, removed);
        }
        return texts;
    }

private:
    static void blankLeftOut(const data::TableDef& table, const std::set<std::string>& leftOut,
                             std::vector<data::StoredRow>& rows)
    {
        const std::vector<data::RowColumn> columns = data::columnsOf(table);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string name = upper(std::string(table.name) + "." + data::columnName(table, columns[i]));
            if (leftOut.count(name) == 0)
                continue;
            for (data::StoredRow& row : rows)
                row.values[i].clear();
        }
    }

    std::map<const data::TableDef*, std::vector<data::StoredRow>> tables_;
    int errorCode_ = 0;
    std::string failedTable_;
};

} // namespace corlane::testsupport
