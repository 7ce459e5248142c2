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

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace corlane::data {
namespace {

struct PayrollPosition {
    const TableDef* table;
    int offset;
    const char* field;
    int size;
};

std::ostream& operator<<(std::ostream& out, const PayrollPosition& p)
{
    return out << p.table->name << " @" << p.offset << " " << p.field;
}

class PayrollTablePosition : public ::testing::TestWithParam<PayrollPosition> {};

TEST_P(PayrollTablePosition, HoldsTheFieldAtItsOffsetAndWidth)
{
    const TableDef& table = *GetParam().table;
    const int index = table.fieldAtOffset(GetParam().offset);
    ASSERT_GE(index, 0);
    const FieldDef& field = table.fields[static_cast<std::size_t>(index)];
    EXPECT_EQ(std::string(field.name), GetParam().field);
    EXPECT_EQ(field.offset, GetParam().offset);
    EXPECT_EQ(field.size, GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, PayrollTablePosition,
    ::testing::Values(
        PayrollPosition{&PRTIMHD::def(), 14, "PeriodEndDate", 4}, PayrollPosition{&PRTIMHD::def(), 18, "TimesheetID", 4},
        PayrollPosition{&PRTIMHD::def(), 22, "HandCheckNo", 15}, PayrollPosition{&PRTIMHD::def(), 117, "CheckOption", 1},
        PayrollPosition{&PRTIMHD::def(), 119, "AmountPayTotal", 8}, PayrollPosition{&PRTIMHD::def(), 132, "VoidTransID", 4},
        PayrollPosition{&PRTIMHD::def(), 166, "T2WH", 8},
        PayrollPosition{&PRTIMDET::def(), 258, "FRTable", 2}, PayrollPosition{&PRTIMDET::def(), 519, "RegHours", 4},
        PayrollPosition{&PRTIMDET::def(), 768, "Department", 5}, PayrollPosition{&PRTIMDET::def(), 845, "CarriedFlag2", 1},
        PayrollPosition{&PRTRANS::def(), 60, "PaidJournalNo", 4}, PayrollPosition{&PRTRANS::def(), 388, "CheckingAccount", 12},
        PayrollPosition{&PRTRANS::def(), 618, "CheckOption", 1},
        PayrollPosition{&PRDETAIL::def(), 582, "WCGross", 16}, PayrollPosition{&PRDETAIL::def(), 907, "SSAdjustment", 8},
        PayrollPosition{&PRDETAIL::def(), 992, "CarriedFlag2", 1},
        PayrollPosition{&PREMP::def(), 168, "TaxTable", 20}, PayrollPosition{&PREMP::def(), 2348, "CheckGross", 8},
        PayrollPosition{&PREMP::def(), 3529, "SSEmployeeExempt", 1},
        PayrollPosition{&PREMPS::def(), 958, "Exemptions", 1}, PayrollPosition{&PREMPL::def(), 323, "CheckGrossLeft", 8},
        PayrollPosition{&PREMPD::def(), 151, "WTDAmount", 8}, PayrollPosition{&PREMPD::def(), 161, "WTDMatch", 8},
        PayrollPosition{&PRSTATE::def(), 526, "FUTAcredit", 3},
        PayrollPosition{&PRPRIOR::def(), 322, "YTDFEDGROSSUSER", 8},
        PayrollPosition{&PRPRIOR::def(), 562, "YTDSOCIALSECURITYUSER", 8},
        PayrollPosition{&PRPRIOR::def(), 642, "YTDMEDICAREUSER", 8}, PayrollPosition{&PRPRIOR::def(), 1564, "FUTAYTD", 8},
        PayrollPosition{&PRPRIORS::def(), 1068, "YTDUNEMPLOYMENTWAGESUSER", 8},
        PayrollPosition{&PRPRIORF::def(), 10, "FringeID", 2}, PayrollPosition{&PRUNTRAN::def(), 80, "WorkersComp", 1}));

} // namespace
} // namespace corlane::data
