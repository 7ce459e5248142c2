// The text fields the capitalization treats by their place in the stored record, where the
// declarations hold them there: each stands at its offset with its width. Places that other
// fields of a declaration hold are named in the capitalization's field lists instead.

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

// Each entry names a table, a byte offset counted from 0, a field and its width, and runs as a
// test of its own. Offsets follow from the widths before them: GLMASTER's AccountNumber at 4 with
// 12 bytes puts Description at 16, and UD1 to UD15 step by 40 from 566 to 1126. Widening or
// inserting a field therefore moves the fields after it and fails their entries too. Names such as
// Text340 or Code1608 carry their own offset, so a name and its number must agree. Entries need
// not touch: PREMP's Text692 ends at 892 and the next one listed starts at 896.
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
                      FieldPosition{&CMMASTER::def(), 1126, "UD15", 40},
                      FieldPosition{&PREMP::def(), 340, "Text340", 60},
                      FieldPosition{&PREMP::def(), 615, "Text615", 5},
                      FieldPosition{&PREMP::def(), 620, "Text620", 5},
                      FieldPosition{&PREMP::def(), 692, "Text692", 200},
                      FieldPosition{&PREMP::def(), 896, "Text896", 200},
                      FieldPosition{&PREMP::def(), 1100, "Text1100", 200},
                      FieldPosition{&PREMP::def(), 1439, "Text1439", 10},
                      FieldPosition{&PREMP::def(), 1513, "Text1513", 30},
                      FieldPosition{&PREMP::def(), 1543, "Text1543", 20},
                      FieldPosition{&PREMP::def(), 1563, "Text1563", 20},
                      FieldPosition{&PREMP::def(), 1583, "Text1583", 20},
                      FieldPosition{&PREMP::def(), 1608, "Code1608", 1},
                      FieldPosition{&PREMP::def(), 1646, "Text1646", 12},
                      FieldPosition{&PREMP::def(), 1658, "Text1658", 10},
                      FieldPosition{&PREMP::def(), 1668, "Text1668", 14},
                      FieldPosition{&PREMP::def(), 2682, "Text2682", 10},
                      FieldPosition{&PREMP::def(), 2807, "Text2807", 10},
                      FieldPosition{&PREMP::def(), 2911, "Code2911", 1},
                      FieldPosition{&PREMP::def(), 2928, "Text2928", 10},
                      FieldPosition{&PREMP::def(), 3106, "Text3106", 5},
                      FieldPosition{&PREMP::def(), 3181, "Text3181", 20},
                      FieldPosition{&PREMP::def(), 3208, "Text3208", 50},
                      FieldPosition{&PREMP::def(), 3261, "Text3261", 20},
                      FieldPosition{&PREMP::def(), 3294, "Text3294", 30},
                      FieldPosition{&PREMP::def(), 3324, "Text3324", 30},
                      FieldPosition{&PREMP::def(), 3458, "Text3458", 13},
                      FieldPosition{&PREMP::def(), 3475, "Code3475", 1},
                      FieldPosition{&PREMP::def(), 3476, "Text3476", 30},
                      FieldPosition{&PREMP::def(), 3507, "Text3507", 5},
                      FieldPosition{&ARCUST::def(), 24, "Text24", 40},
                      FieldPosition{&GLMASTER::def(), 140, "Text140", 250},
                      FieldPosition{&GLMASTER::def(), 391, "Text391", 12},
                      FieldPosition{&GLMASTER::def(), 421, "Text421", 35},
                      FieldPosition{&GLMASTER::def(), 456, "Text456", 35},
                      FieldPosition{&CMMASTER::def(), 310, "Text310", 20},
                      FieldPosition{&CMMASTER::def(), 556, "Text556", 10}));

} // namespace
} // namespace corlane::data
