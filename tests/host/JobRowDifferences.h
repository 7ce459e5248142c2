#pragma once
// The job row of a demonstration company before and after a run of the one-job overview: the row
// as the company holds it now, and which of its columns a run wrote (from the row files
// corlane_rows writes before and after, support/KillHarness.h).

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "host/HostTestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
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

// A table's differences (testsupport::differences) that are one row gone out ("- ") and come
// back ("+ "): the values of the columns that differ, as the row came back; empty when the
// differences are anything else.
inline std::vector<std::string> writtenColumns(const std::string& tableDifferences)
{
    std::vector<std::string> lines = splitRowText(tableDifferences, '\n');
    std::stable_partition(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("- ", 0) == 0; });
    EXPECT_EQ(lines.size(), 2U) << tableDifferences;
    if (lines.size() != 2)
        return {};
    const std::vector<std::string> old = splitRowText(lines[0].substr(2), '|');
    const std::vector<std::string> now = splitRowText(lines[1].substr(2), '|');
    EXPECT_EQ(old.size(), now.size());
    std::vector<std::string> written;
    for (std::size_t column = 0; column < old.size() && column < now.size(); ++column)
        if (old[column] != now[column])
            written.push_back(now[column]);
    return written;
}

} // namespace corlane::host::testing
