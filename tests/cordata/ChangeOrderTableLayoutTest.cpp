// The change-order headers are a file shared with the job cost library: each field stands at the
// offset that library reads, with its width, and the record is as long as the file's.

#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/SYSTEMS.h"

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

INSTANTIATE_TEST_SUITE_P(
    ChangeOrderLines, FieldPositionTest,
    ::testing::Values(FieldPosition{&JCCOD::def(), 0, "COID", 4}, FieldPosition{&JCCOD::def(), 4, "CODID", 4},
                      FieldPosition{&JCCOD::def(), 8, "CHANGEORDERID", 10}, FieldPosition{&JCCOD::def(), 18, "JOBID", 10},
                      FieldPosition{&JCCOD::def(), 28, "CostCode", 14},
                      FieldPosition{&JCCOD::def(), 52, "BUDGETREVISIONAMT", 8},
                      FieldPosition{&JCCOD::def(), 60, "QUANTITYREVISIONAMT", 8},
                      FieldPosition{&JCCOD::def(), 5351, "CostToDate", 8}));

// The company settings the job overview reads by position: the five employer-cost distributions
// and the switch that counts unspent subcontract budget as committed.
INSTANTIATE_TEST_SUITE_P(
    JobOverviewSettings, FieldPositionTest,
    ::testing::Values(FieldPosition{&SYSTEMS::def(), 856, "BurdenDistribution1", 14},
                      FieldPosition{&SYSTEMS::def(), 870, "BurdenDistribution2", 14},
                      FieldPosition{&SYSTEMS::def(), 884, "BurdenDistribution3", 14},
                      FieldPosition{&SYSTEMS::def(), 898, "BurdenDistribution4", 14},
                      FieldPosition{&SYSTEMS::def(), 972, "BurdenDistribution5", 14},
                      FieldPosition{&SYSTEMS::def(), 2108, "UnspentSubcontractCommitted", 1}));

TEST(ChangeOrderLineRecord, IdentifiesItsHeaderByNumber)
{
    const FieldDef& coid = JCCOD::def().fields[static_cast<std::size_t>(JCCOD::def().fieldAtOffset(0))];
    EXPECT_EQ(coid.type, FieldType::Long);
}

TEST(ChangeOrderHeaderRecord, IsAsLongAsTheFilesRecord)
{
    EXPECT_EQ(JCCOH::def().recordSize, 143);
}

} // namespace
} // namespace corlane::data
