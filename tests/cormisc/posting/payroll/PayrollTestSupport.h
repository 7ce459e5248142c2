#pragma once
// Small helpers of the payroll tests: a trigger that makes the company store refuse a kind of
// write to a table, and a look into the run log.

#include "cordata/Company.h"
#include "cordata/StoreConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// The company store refuses every `operation` ("INSERT", "UPDATE") on `table`, as a store would
// whose disk is full.
inline void refuseWrites(data::Company& company, const std::string& table, const std::string& operation)
{
    std::string errorText;
    ASSERT_EQ(company.store(data::Store::Company)
                  .execute(("CREATE TRIGGER refuse_" + operation + "_" + table + " BEFORE " + operation + " ON \"" +
                            table + "\" BEGIN SELECT RAISE(ABORT, 'refused'); END")
                               .c_str(),
                           errorText),
              0)
        << errorText;
}

// Whether a run log line ends with `message`.
inline bool logHolds(const std::vector<std::string>& lines, const std::string& message)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.size() >= message.size() && line.compare(line.size() - message.size(), message.size(), message) == 0;
    });
}

} // namespace corlane::cormisc::testing
