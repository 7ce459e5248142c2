// The change-order headers are a file shared with the job cost library: each field stands at the
// offset that library reads, with its width, and the record is as long as the file's.

#include "cordata/tables/JCCOH.h"

#include "FieldPosition.h"

#include <gtest/gtest.h>

namespace corlane::data {
namespace {

using testing::FieldPosition;
using testing::FieldPositionTest;

INSTANTIATE_TEST_SUITE_P(
    ChangeOrderHeaders, FieldPositionTest,
    ::testing::Values(FieldPosition{&JCCOH::def(), 0, "JOBID", 10}, FieldPosition{&JCCOH::def(), 10, "COID", 4},
                      FieldPosition{&JCCOH::def(), 14, "CHANGEORDERID", 10}, FieldPosition{&JCCOH::def(), 31, "Status", 8},
                      FieldPosition{&JCCOH::def(), 39, "DESCRIPTION", 60}, FieldPosition{&JCCOH::def(), 99, "ORIGINATIONDATE", 4},
                      FieldPosition{&JCCOH::def(), 103, "AEDATE", 4}, FieldPosition{&JCCOH::def(), 107, "RESPONSENEEDEDDATE", 4},
                      FieldPosition{&JCCOH::def(), 111, "RESPONSERECVDDATE", 4}, FieldPosition{&JCCOH::def(), 115, "REQUESTEDAMT", 8},
                      FieldPosition{&JCCOH::def(), 123, "REQUESTEDTIME", 2}, FieldPosition{&JCCOH::def(), 125, "APPROVEDAMT", 8},
                      FieldPosition{&JCCOH::def(), 133, "APPROVEDTIME", 2}, FieldPosition{&JCCOH::def(), 135, "BUDGETAMT", 8}));

TEST(ChangeOrderHeaderRecord, IsAsLongAsTheFilesRecord)
{
    EXPECT_EQ(JCCOH::def().recordSize, 143);
}

} // namespace
} // namespace corlane::data
