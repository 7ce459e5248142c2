#pragma once
// The job row of a demonstration company before and after a run of the one-job overview: the row
// as the company holds it now, and which of its fields a run wrote (from the row files
// corlane_rows writes before and after, support/KillHarness.h).

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "host/HostTestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::host::testing {

// The job's row as the company holds it now.
inline data::JCHEADER::Record jobOnFile(HostTestProgram& company, const char* jobId)
{
    data::Table<data::JCHEADER>& jobs = company.program.session().access<data::JCHEADER>();
    EXPECT_EQ(jobs.open(), 0);
    jobs.clear();
    jobs.rec().JobID = std::string(jobId);
    EXPECT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0) << "job " << jobId;
    return jobs.rec();
}

inline std::vector<std::string> splitRowText(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

// The fields a run wrote into one table, from its row file before and after the run (a Dump's
// rows, support/KillHarness.h): per "row id:column name" the value the row has after, for every
// column whose value differs; a row that went is "row id:" with "(gone)". Columns are matched by
// name: a row file leaves out the columns empty in every row, so a column can appear or go.
inline std::map<std::string, std::string> writtenFields(const std::string& before, const std::string& after)
{
    struct RowFile {
        std::vector<std::string> heading;
        std::map<std::string, std::vector<std::string>> rows; // by row id
        std::string value(const std::vector<std::string>& row, const std::string& column) const
        {
            for (std::size_t i = 0; i < heading.size() && i < row.size(); ++i)
                if (heading[i] == column)
                    return row[i];
            return {};
        }
    };
    const auto read = [](const std::string& text) {
        RowFile file;
        for (const std::string& line : splitRowText(text, '\n')) {
            if (line.empty() || line[0] == '#')
                continue;
            std::vector<std::string> fields = splitRowText(line, '|');
            const auto digit = [](char c) { return c >= '0' && c <= '9'; };
            const bool isRow =
                !fields.empty() && !fields[0].empty() && std::all_of(fields[0].begin(), fields[0].end(), digit);
            if (isRow)
                file.rows[fields[0]] = std::move(fields);
            else if (file.heading.empty())
                file.heading = std::move(fields);
        }
        return file;
    };
    const RowFile old = read(before);
    const RowFile now = read(after);
    std::set<std::string> columns(old.heading.begin(), old.heading.end());
    columns.insert(now.heading.begin(), now.heading.end());
    std::map<std::string, std::string> written;
    for (const auto& [id, row] : now.rows) {
        const auto was = old.rows.find(id);
        for (const std::string& column : columns) {
            const std::string value = now.value(row, column);
            if ((was == old.rows.end() ? std::string() : old.value(was->second, column)) != value)
                written[id + ":" + column] = value;
        }
    }
    for (const auto& [id, row] : old.rows)
        if (now.rows.count(id) == 0)
            written[id + ":"] = "(gone)";
    return written;
}

} // namespace corlane::host::testing
