// The payroll tables keep their stored positions: the fields the pay computation reads stand at
// their offsets with their widths, including the timesheet fields moved to their places (id,
// period end, check option), the check's net-pay journal and the year tables' groups of ten; the
// totals that a run adds up are held wide (a week's deductions, a local gross left, a fringe id).

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"

#include "FieldPosition.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace corlane::data {
namespace {

using testing::FieldPosition;
using testing::FieldPositionTest;

INSTANTIATE_TEST_SUITE_P(
    PayrollTables, FieldPositionTest,
    ::testing::Values(
        FieldPosition{&PRTIMHD::def(), 14, "PeriodEndDate", 4}, FieldPosition{&PRTIMHD::def(), 18, "TimesheetID", 4},
        FieldPosition{&PRTIMHD::def(), 22, "HandCheckNo", 15}, FieldPosition{&PRTIMHD::def(), 117, "CheckOption", 1},
        FieldPosition{&PRTIMHD::def(), 119, "AmountPayTotal", 8}, FieldPosition{&PRTIMHD::def(), 132, "VoidTransID", 4},
        FieldPosition{&PRTIMHD::def(), 166, "T2WH", 8},
        FieldPosition{&PRTIMDET::def(), 258, "FRTable", 2}, FieldPosition{&PRTIMDET::def(), 519, "RegHours", 4},
        FieldPosition{&PRTIMDET::def(), 768, "Department", 5}, FieldPosition{&PRTIMDET::def(), 845, "CarriedFlag2", 1},
        FieldPosition{&PRTRANS::def(), 60, "PaidJournalNo", 4}, FieldPosition{&PRTRANS::def(), 388, "CheckingAccount", 12},
        FieldPosition{&PRTRANS::def(), 618, "CheckOption", 1},
        FieldPosition{&PRDETAIL::def(), 582, "WCGross", 16}, FieldPosition{&PRDETAIL::def(), 907, "SSAdjustment", 8},
        FieldPosition{&PRDETAIL::def(), 992, "CarriedFlag2", 1},
        FieldPosition{&PREMP::def(), 168, "TaxTable", 20}, FieldPosition{&PREMP::def(), 2348, "CheckGross", 8},
        FieldPosition{&PREMP::def(), 3529, "SSEmployeeExempt", 1},
        FieldPosition{&PREMPS::def(), 958, "Exemptions", 1}, FieldPosition{&PREMPL::def(), 323, "CheckGrossLeft", 8},
        FieldPosition{&PREMPD::def(), 151, "WTDAmount", 8}, FieldPosition{&PREMPD::def(), 161, "WTDMatch", 8},
        FieldPosition{&PRSTATE::def(), 526, "FUTAcredit", 3},
        FieldPosition{&PRPRIOR::def(), 322, "YTDFEDGROSSUSER", 8},
        FieldPosition{&PRPRIOR::def(), 562, "YTDSOCIALSECURITYUSER", 8},
        FieldPosition{&PRPRIOR::def(), 642, "YTDMEDICAREUSER", 8}, FieldPosition{&PRPRIOR::def(), 1564, "FUTAYTD", 8},
        FieldPosition{&PRPRIOR::def(), 1002, "YTDTIPSTOTAL", 8},
        FieldPosition{&PRPRIORS::def(), 1068, "YTDUNEMPLOYMENTWAGESUSER", 8},
        FieldPosition{&PRPRIORF::def(), 10, "FringeID", 2}, FieldPosition{&PRUNTRAN::def(), 80, "WorkersComp", 1}));

} // namespace
} // namespace corlane::data
