// The text fields the capitalization treats by their place in the stored record, where the
// declarations hold them there today: each stands at its offset with its width.

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/PREMP.h"

#include "FieldPosition.h"

#include <gtest/gtest.h>

namespace corlane::data {
namespace {

using testing::FieldPosition;
using testing::FieldPositionTest;

INSTANTIATE_TEST_SUITE_P(
    CapitalizedTables, FieldPositionTest,
    ::testing::Values(FieldPosition{&PREMP::def(), 112, "FullName", 50}, FieldPosition{&PREMP::def(), 168, "TaxTable", 20},
                      FieldPosition{&APVENDOR::def(), 4, "ExternalID", 20},
                      FieldPosition{&APVENDOR::def(), 24, "VendorName", 50},
                      FieldPosition{&ARCUST::def(), 65, "CustomerName", 50},
                      FieldPosition{&JCCODE::def(), 4, "CostCode", 10},
                      FieldPosition{&JCCODE::def(), 14, "DESCRIPTION", 100},
                      FieldPosition{&GLMASTER::def(), 4, "AccountNumber", 12},
                      FieldPosition{&GLMASTER::def(), 16, "Description", 60},
                      FieldPosition{&CMMASTER::def(), 566, "UD1", 40}, FieldPosition{&CMMASTER::def(), 606, "UD2", 40},
                      FieldPosition{&CMMASTER::def(), 646, "UD3", 40}, FieldPosition{&CMMASTER::def(), 686, "UD4", 40},
                      FieldPosition{&CMMASTER::def(), 726, "UD5", 40}, FieldPosition{&CMMASTER::def(), 766, "UD6", 40},
                      FieldPosition{&CMMASTER::def(), 806, "UD7", 40}, FieldPosition{&CMMASTER::def(), 846, "UD8", 40},
                      FieldPosition{&CMMASTER::def(), 886, "UD9", 40}, FieldPosition{&CMMASTER::def(), 926, "UD10", 40},
                      FieldPosition{&CMMASTER::def(), 966, "UD11", 40}, FieldPosition{&CMMASTER::def(), 1006, "UD12", 40},
                      FieldPosition{&CMMASTER::def(), 1046, "UD13", 40}, FieldPosition{&CMMASTER::def(), 1086, "UD14", 40},
                      FieldPosition{&CMMASTER::def(), 1126, "UD15", 40}));

} // namespace
} // namespace corlane::data
