// The billing phases and their billing codes are files shared with the job cost library: each
// field stands at the offset that library reads, with its width.

#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCPHASE.h"

#include "FieldPosition.h"

#include <gtest/gtest.h>

namespace corlane::data {
namespace {

using testing::FieldPosition;
using testing::FieldPositionTest;

INSTANTIATE_TEST_SUITE_P(
    BillingPhases, FieldPositionTest,
    ::testing::Values(FieldPosition{&JCPHASE::def(), 0, "JobID", 10}, FieldPosition{&JCPHASE::def(), 10, "PhaseID", 10},
                      FieldPosition{&JCPHASE::def(), 22, "ChangeOrderID", 10},
                      FieldPosition{&JCPHASE::def(), 32, "ChangeOrderPhase", 1},
                      FieldPosition{&JCPHASE::def(), 52, "ContractAmount", 8},
                      FieldPosition{&JCPHASE::def(), 60, "Description", 500},
                      FieldPosition{&JCPHASE::def(), 609, "BilledToDate", 8},
                      FieldPosition{&JCPHASE::def(), 933, "SortNumber", 2},
                      FieldPosition{&JCPHASE::def(), 935, "RecordID", 4}));

INSTANTIATE_TEST_SUITE_P(
    BillingCodes, FieldPositionTest,
    ::testing::Values(FieldPosition{&JCBILLCODE::def(), 4, "JobID", 10},
                      FieldPosition{&JCBILLCODE::def(), 24, "Code", 14},
                      FieldPosition{&JCBILLCODE::def(), 38, "JCPRecordID", 4}));

} // namespace
} // namespace corlane::data
