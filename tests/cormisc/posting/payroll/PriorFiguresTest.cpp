// The year tables' figures reached by measure, quarter and copy.

#include "cormisc/posting/payroll/PriorFigures.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::payroll {
namespace {

// Checks how the year records are reached through a group, a quarter and a copy rather than by
// field name. Each case starts from a fresh record with zero figures, adds or assigns through the
// group, then reads the named fields directly, so a group wired to the wrong field shows up. The
// same adding call serves the company-wide, state, locality, deduction and fringe records, and a
// last case pins how a date picks its quarter.
Decimal dec(const char* text) { return Decimal::parse(text).value(); }

TEST(PriorFigures, AddsToTheQuarterAndTheYearInBothCopies)
{
    data::PRPRIOR::Record prior;
    // One call moves four fields: the quarter, the year and the user copy of each. The year adds
    // up across quarters, 812.40 + 100.00 = 912.40, while each quarter keeps its own amount.
    addToQuarterAndYear(prior, priorGroup(PriorMeasure::FederalGross), 4, dec("812.40"));
    addToQuarterAndYear(prior, priorGroup(PriorMeasure::FederalGross), 2, dec("100.00"));

    EXPECT_EQ(prior.Q4FEDGROSS, dec("812.40"));
    EXPECT_EQ(prior.Q4FEDGROSSUSER, dec("812.40"));
    EXPECT_EQ(prior.Q2FEDGROSS, dec("100.00"));
    EXPECT_EQ(prior.Q2FEDGROSSUSER, dec("100.00"));
    EXPECT_EQ(prior.YTDFEDGROSS, dec("912.40"));
    EXPECT_EQ(prior.YTDFEDGROSSUSER, dec("912.40"));
    // Untouched quarters and other measures must stay zero, which catches a group that overlaps
    // its neighbour.
    EXPECT_EQ(prior.Q1FEDGROSS, dec("0"));
    EXPECT_EQ(prior.Q3FEDGROSSUSER, dec("0"));
    EXPECT_EQ(prior.YTDOTHERPAY, dec("0"));
    EXPECT_EQ(prior.Q4REGHOURS, dec("0"));
}

// Each group names its own ten fields: Q1 and its copy first, the year's copy last.
TEST(PriorFigures, GroupsNameTheirOwnFields)
{
    data::PRPRIOR::Record prior;
    priorField(prior, priorGroup(PriorMeasure::RegularHours), 1, PriorCopy::Value) = dec("1");
    // YearToDate goes where a quarter number would, so the year is one more slot of the group.
    priorField(prior, priorGroup(PriorMeasure::SocialSecurity), YearToDate, PriorCopy::User) = dec("2");
    priorField(prior, priorGroup(PriorMeasure::Medicare), 3, PriorCopy::User) = dec("3");
    EXPECT_EQ(prior.Q1REGHOURS, dec("1"));
    EXPECT_EQ(prior.YTDSOCIALSECURITYUSER, dec("2"));
    EXPECT_EQ(prior.Q3MEDICAREUSER, dec("3"));

    data::PRPRIORS::Record state;
    addToQuarterAndYear(state, statePriorGroup(StatePriorMeasure::UnempEmplrWages), 1, dec("7000.00"));
    EXPECT_EQ(state.Q1UnempEmplrWages, dec("7000.00"));
    EXPECT_EQ(state.YTDUNEMPLOYMENTWAGESUSER, dec("7000.00"));
    // Charges are doubles, not decimals; 1.5 is exact in binary, so plain equality holds.
    addToQuarterAndYear(state, stateChargeGroup(StateChargeMeasure::SUTAEmple), 2, 1.5);
    EXPECT_EQ(state.Q2SUTAEmpleUser, 1.5);
    EXPECT_EQ(state.YearSUTAEmple, 1.5);

    data::PRPRIORL::Record local;
    addToQuarterAndYear(local, localPriorGroup(LocalPriorMeasure::LocalWith), 3, dec("4.20"));
    EXPECT_EQ(local.Q3LOCALTAXUSER, dec("4.20"));
    EXPECT_EQ(local.YTDLOCALTAXUSER, dec("4.20"));
    // The year's value and its user copy follow different naming here, so the pairing cannot be
    // derived from the names.
    EXPECT_EQ(local.YearLocalWith, dec("4.20"));

    data::PRPRIORD::Record deduction;
    addToQuarterAndYear(deduction, deductionPriorGroup(DeductionPriorMeasure::Match), 4, dec("37.50"));
    EXPECT_EQ(deduction.Q4Match, dec("37.50"));
    EXPECT_EQ(deduction.YearMatchUser, dec("37.50"));
    EXPECT_EQ(deduction.YearAmount, dec("0"));

    data::PRPRIORF::Record fringe;
    addToQuarterAndYear(fringe, fringePriorGroup(), 2, dec("11.00"));
    EXPECT_EQ(fringe.Q2Amount2, dec("11.00"));
    EXPECT_EQ(fringe.YtdAmount2, dec("11.00"));
}

TEST(PriorFigures, QuarterOfADate)
{
    EXPECT_EQ(quarterOf(makeDate(1, 1, 2024)), 1);
    EXPECT_EQ(quarterOf(makeDate(3, 31, 2024)), 1);
    EXPECT_EQ(quarterOf(makeDate(4, 1, 2024)), 2);
    EXPECT_EQ(quarterOf(makeDate(9, 30, 2024)), 3);
    EXPECT_EQ(quarterOf(makeDate(12, 31, 2024)), 4);
    // A zero date falls in quarter 1 instead of failing.
    EXPECT_EQ(quarterOf(0), 1);
}

} // namespace
} // namespace corlane::cormisc::payroll
