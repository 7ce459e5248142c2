// corlane_rows on a fresh demonstration company: every column of a table is written, also one
// that is empty in every row, so that the files of two companies compare line by line.

#include "CallPrograms.h"
#include "HostTestProgram.h"
#include "cordata/RowText.h"
#include "cordata/tables/TODOLIST.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace {

TEST(RowsToolCall, WritesEveryColumnOfATableAlsoOneEmptyInEveryRow)
{
    testing::HostTestProgram company;
    const testsupport::TempFolder out;
    const testsupport::ProgramRun run = testsupport::runProgram(
        {testing::programs().rows.string(), company.dataFolder().string(), out.path().string(), "TODOLIST"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(out.path() / "TODOLIST.rows");
    std::string header;
    std::string row;
    ASSERT_TRUE(std::getline(file, header));
    ASSERT_TRUE(std::getline(file, row)) << "the demonstration company has to-do items";
    const std::size_t columns = data::columnsOf(data::TODOLIST::def()).size();
    EXPECT_EQ(static_cast<std::size_t>(std::count(header.begin(), header.end(), '|')) + 1, columns) << header;
    EXPECT_EQ(static_cast<std::size_t>(std::count(row.begin(), row.end(), '|')) + 1, columns) << row;
}

} // namespace
} // namespace corlane::host
