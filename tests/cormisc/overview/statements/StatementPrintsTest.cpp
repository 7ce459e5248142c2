/*
 * Checks which fields of a GLLIMITS row the two fill functions write for the printed reports, and
 * with what values.
 */
#include "cormisc/overview/statements/StatementPrints.h"

#include "cordata/tables/GLLIMITS.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

TEST(StatementPrintsTest, TheFinancialStatementRowHoldsThePeriodTheSwitchesAndTheStatement)
{
    data::GLLIMITS::Record row{};
    // 0x103 is 259, more than one byte holds, so Option283 keeps 259 - 256 = 3.
    fillFinancialStatementRow(row, 27, 0x103);
    EXPECT_EQ(row.Report.str(), "Financial Statement");
    EXPECT_EQ(row.ReportTitle.str(), "Company Overview");
    EXPECT_EQ(row.PeriodFrom, Decimal(27));
    EXPECT_EQ(row.PeriodTo, Decimal(27));
    EXPECT_EQ(row.AmountMode, 1);
    EXPECT_EQ(row.CostTypeS, 1);
    EXPECT_EQ(row.CostTypeB, 1);
    EXPECT_EQ(row.Option283, 3) << "the statement's low byte";
    EXPECT_EQ(row.Option353, 1);
    EXPECT_EQ(row.Option356.str(), "M");
}

TEST(StatementPrintsTest, TheSubsidiaryScheduleRowHoldsThePeriodAndTheStatementAtItsOwnPlace)
{
    // The record starts zeroed, so a 0 in the checks below means that the fill function put no
    // other value there.
    data::GLLIMITS::Record row{};
    fillSubsidiaryScheduleRow(row, 27, 2);
    EXPECT_EQ(row.Report.str(), "Subsidiary Schedule");
    EXPECT_EQ(row.PeriodFrom, Decimal(27));
    EXPECT_EQ(row.PeriodTo, Decimal(0)) << "not written";
    EXPECT_EQ(row.CostTypeS, 2) << "byte 279 holds the statement";
    EXPECT_EQ(row.Option283, 0);
    EXPECT_EQ(row.AmountMode, 0);
}

} // namespace
} // namespace corlane::cormisc
