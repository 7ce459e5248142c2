// A check's detail line added to the employee's state and locality totals: the quarter of the
// check date, the month only when it belongs to the posting's period, the rows of every
// jurisdiction the line names created when missing, the deductions that found no state row
// spread by the line's part of the gross, and a void taking exactly the line back out.

#include "PeriodTotalsCompany.h"
#include "PayrollTestSupport.h"

#include "cormisc/posting/payroll/PeriodTotals.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

using payroll::PREmpSLupdateQTD;
using payroll::ReversePRDetail;

// The expected quarter is written out by hand for each date, so the check does not depend on the
// date arithmetic it is meant to prove.
struct QuarterCase {
    const char* name;
    Date checkDate;
    int quarter; // 0: no quarter, the year only
};

TEST(StateLocalTotals, ThePayGoesToTheQuarterOfTheCheckDateAndToTheYear)
{
    // The dates sit on the edges of the quarters: March 31 must still count in the first quarter
    // and April 1 in the second, and likewise September 30 and October 1. A date of 0 stands for a
    // check without a date.
    for (const QuarterCase& c : {QuarterCase{"February", makeDate(2, 14, 2024), 1},
                                 QuarterCase{"March", makeDate(3, 31, 2024), 1},
                                 QuarterCase{"April", makeDate(4, 1, 2024), 2},
                                 QuarterCase{"September", makeDate(9, 30, 2024), 3},
                                 QuarterCase{"October", makeDate(10, 1, 2024), 4},
                                 QuarterCase{"December", makeDate(12, 31, 2024), 4},
                                 QuarterCase{"NoDate", 0, 0}}) {
        SCOPED_TRACE(c.name);
        // A new company for each case, because the totals add up: a second posting into the same
        // rows would give 800.00 instead of 400.00.
        PeriodTotalsCompany company;
        company.setCheck(c.checkDate, "1000.00");
        company.setLine(1, "400.00").StateWith = 12.5;
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
        const auto year = company.stateYear("CA");
        ASSERT_TRUE(year.has_value());
        const Decimal quarters[4] = {year->Q1Gross, year->Q2Gross, year->Q3Gross, year->Q4Gross};
        const Decimal users[4] = {year->Q1STATEGROSSUSER, year->Q2STATEGROSSUSER, year->Q3STATEGROSSUSER,
                                  year->Q4STATEGROSSUSER};
        // All four quarters are compared, so a line that lands in a second quarter as well fails
        // too. With quarter 0 no q matches, and each quarter must stay at zero.
        for (int q = 1; q <= 4; ++q) {
            EXPECT_EQ(quarters[q - 1], q == c.quarter ? dec("400.00") : dec("0")) << "quarter " << q;
            EXPECT_EQ(users[q - 1], q == c.quarter ? dec("400.00") : dec("0")) << "user quarter " << q;
        }
        // The year takes the line even when the check has no quarter. It takes the line's 400.00,
        // not the check's gross of 1000.00.
        EXPECT_EQ(Decimal(year->YearGross), dec("400.00"));
        EXPECT_EQ(Decimal(year->YTDSTATEGROSSUSER), dec("400.00"));
        EXPECT_EQ(Decimal(year->YearStateWith), dec("12.50"));
        // A check without a quarter is told in the run log; one with a quarter is not.
        EXPECT_EQ(company.logged("Check Date Error").size(), c.quarter == 0 ? 1U : 0U);
    }
}

TEST(StateLocalTotals, TheMonthTakesTheLineOnlyWhenItBelongsToThePostingPeriod)
{
    // Period 3 is the one these cases expect to be open. With 2 the month figures must stay at
    // zero.
    for (const std::uint16_t monthPeriod : {3, 2}) {
        SCOPED_TRACE(monthPeriod);
        PeriodTotalsCompany company;
        company.loadEmployee(HourlyEmployee, monthPeriod);
        data::PRDETAIL::Record& line = company.setLine(1, "400.00");
        line.StateWith = 12.5;
        line.SDIWith = dec("3.60");
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
        const auto row = company.stateRow("CA");
        ASSERT_TRUE(row.has_value());
        const bool open = monthPeriod == 3;
        EXPECT_EQ(Decimal(row->MTDSTATEGROSS), open ? dec("400.00") : dec("0"));
        EXPECT_EQ(Decimal(row->MTDSTATETAX), open ? dec("12.50") : dec("0"));
        EXPECT_EQ(Decimal(row->MTDSDI), open ? dec("3.60") : dec("0"));
        // The quarter follows the check date and not the month's period, so these two figures are
        // the same in both passes. The check date set up by default falls in the fourth quarter.
        EXPECT_EQ(Decimal(company.stateYear("CA")->Q4Gross), dec("400.00"));
        EXPECT_EQ(Decimal(company.stateYear("CA")->Q4SDI), dec("3.60"));
    }
}

// Each jurisdiction of the line has its own row; the employee has none for these, so each is
// created and takes its part of the line.
TEST(StateLocalTotals, EveryJurisdictionOfTheLineGetsARowWhenItHasNone)
{
    PeriodTotalsCompany company;
    data::PRDETAIL::Record& line = company.setLine(1, "500.00");
    // Six different codes, one for each role, so that a figure added to the wrong jurisdiction's
    // row shows up in the checks below.
    line.State = "AZ";
    line.Locality = "PHX";
    line.Locality2 = "TUC";
    line.WCState = "OR";
    line.UnempState = "WA";
    line.LBState = "ID";
    line.StateWith = 20;
    line.LocWith = 4;
    line.LocWith2 = 1.5;
    line.WCEmple = dec("2.10");
    line.AddWCEmple = dec("0.40");
    line.StateUnempWith = dec("1.25");
    // The amount carries a fraction below a cent. Month and quarter must both show 500.00, so the
    // total is kept in whole cents.
    line.UnempEmplrWages = dec("500.004");
    line.SDIWages = dec("500.00");
    line.LBEmple = dec("0.75");
    line.WCGross = dec("500.00");
    line.LBGross = dec("450.00");
    EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);

    EXPECT_EQ(Decimal(company.stateRow("AZ")->MTDSTATEGROSS), dec("500.00"));
    EXPECT_EQ(Decimal(company.stateRow("AZ")->MTDSTATETAX), dec("20.00"));
    EXPECT_EQ(Decimal(company.stateYear("AZ")->Q4Gross), dec("500.00"));
    // The compensation and liability gross go to the year row of the tax state AZ, although the
    // line names OR and ID for those two. Only the employee amounts go to OR and ID.
    EXPECT_EQ(Decimal(company.stateYear("AZ")->WCGrossToDate), dec("500.00"));
    EXPECT_EQ(Decimal(company.stateYear("AZ")->LiabGrossToDate), dec("450.00"));
    EXPECT_EQ(Decimal(company.localityRow("PHX")->MTDLOCALTAX), dec("4.00"));
    EXPECT_EQ(Decimal(company.localityYear("PHX")->Q4LocalWith), dec("4.00"));
    EXPECT_EQ(Decimal(company.localityRow("TUC")->MTDLOCALTAX), dec("1.50"));
    EXPECT_EQ(Decimal(company.localityYear("TUC")->YearGross), dec("500.00"));
    EXPECT_DOUBLE_EQ(company.stateRow("OR")->MTDWCEmple, 2.10);
    EXPECT_DOUBLE_EQ(company.stateRow("OR")->MTDAddWCEmple, 0.40);
    EXPECT_DOUBLE_EQ(company.stateYear("OR")->Q4WCEmple, 2.10);
    EXPECT_DOUBLE_EQ(company.stateRow("WA")->MTDSUTAEmple, 1.25);
    EXPECT_EQ(Decimal(company.stateRow("WA")->MTDUNEMPLOYMENTWAGES), dec("500.00"));
    EXPECT_EQ(Decimal(company.stateYear("WA")->Q4UnempEmplrWages), dec("500.00"));
    // The disability wages are found in the row of the unemployment state WA, not in that of the
    // tax state.
    EXPECT_EQ(Decimal(company.stateYear("WA")->YTDSDIWAGE), dec("500.00"));
    EXPECT_DOUBLE_EQ(company.stateRow("ID")->MTDLiabEmple, 0.75);
    EXPECT_DOUBLE_EQ(company.stateYear("ID")->YearLiabEmple, 0.75);
    // The tax state's row took no workers' compensation, unemployment or liability.
    EXPECT_DOUBLE_EQ(company.stateRow("AZ")->MTDWCEmple, 0);
    EXPECT_DOUBLE_EQ(company.stateRow("AZ")->MTDLiabEmple, 0);
    // Creating the missing rows is ordinary work and must leave no message of the routine in the
    // run log.
    EXPECT_TRUE(company.logged("PREmpSLupdateQTD").empty());
}

// The expected effect of one kind of line, as three separate answers, because the locality and the
// state do not follow the same rule.
struct LineKindCase {
    const char* name;
    std::uint8_t kind;
    double localTax;
    bool localityPay;    // the locality's gross or other pay changes
    bool stateGross;     // the state's gross changes
    bool stateOtherPay;  // the state's other pay changes
};

TEST(StateLocalTotals, TheKindOfLineDecidesWhichFiguresItReaches)
{
    // Kinds 1 and 6 raise the state's gross, 4 raises its other pay and 5 neither. Without local
    // tax, kinds 1 and 6 leave the locality's pay alone, while kind 4 still reaches it. A
    // deduction does not reach it even with a local tax of 3.00.
    for (const LineKindCase& c : {LineKindCase{"PayWithLocalTax", 1, 3.0, true, true, false},
                                  LineKindCase{"PayWithoutLocalTax", 1, 0.0, false, true, false},
                                  LineKindCase{"SalaryWithoutLocalTax", 6, 0.0, false, true, false},
                                  LineKindCase{"OtherPayWithoutLocalTax", 4, 0.0, true, false, true},
                                  LineKindCase{"Deduction", 5, 3.0, false, false, false}}) {
        SCOPED_TRACE(c.name);
        PeriodTotalsCompany company;
        data::PRDETAIL::Record& line = company.setLine(c.kind, "250.00");
        line.Locality = "SF1";
        line.LocWith = c.localTax;
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
        const auto locality = company.localityRow("SF1");
        // The locality's row must exist in each case, also where none of its pay figures changes.
        ASSERT_TRUE(locality.has_value());
        // Gross and other pay are added together so that one flag covers both. A line counted in
        // both would give 500.00 and fail.
        const Decimal localityPay = Decimal(locality->MTDLOCALGROSS) + Decimal(locality->MTDLOCALOTHERPAY);
        EXPECT_EQ(localityPay, c.localityPay ? dec("250.00") : dec("0"));
        EXPECT_EQ(Decimal(company.stateRow("CA")->MTDSTATEGROSS), c.stateGross ? dec("250.00") : dec("0"));
        EXPECT_EQ(Decimal(company.stateRow("CA")->MTDNonTaxable), c.stateOtherPay ? dec("250.00") : dec("0"));
        if (c.kind == 4) {
            EXPECT_EQ(Decimal(company.localityYear("SF1")->Q4NonTaxable), dec("250.00"));
        }
    }
}

TEST(StateLocalTotals, ADeductionLineWithLiabilityReachesOnlyTheLiabilityState)
{
    PeriodTotalsCompany company;
    data::PRDETAIL::Record& line = company.setLine(5, "40.00");
    line.LBState = "NV";
    line.LBEmple = dec("1.20");
    EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
    EXPECT_DOUBLE_EQ(company.stateRow("NV")->MTDLiabEmple, 1.20);
    EXPECT_DOUBLE_EQ(company.stateYear("NV")->Q4LiabEmple, 1.20);
    // The deduction raises nothing for CA, so no year row is created for it. The employee's CA
    // state row exists from the start and only has to stay at zero.
    EXPECT_FALSE(company.stateYear("CA").has_value());
    EXPECT_EQ(company.stateRow("CA")->MTDSTATEGROSS, Decimal(0));
}

struct ShareCase {
    const char* name;
    const char* gross;
    const char* unplacedState;
    const char* unplacedLocal;
    const char* stateShare;
    const char* localShare;
};

TEST(StateLocalTotals, DeductionsWithoutARowAreSharedByTheLinesPartOfTheGross)
{
    // The share is the unplaced amount times line over gross, rounded to cents. Quarter: 250/1000
    // of 40.00 is 10.00 and of 10.00 is 2.50. Third: 250/900 of 10.00 is 2.777..., so 2.78, and of
    // 1.00 is 0.28. With a gross of zero there is no part to take, and the share is zero.
    for (const ShareCase& c : {ShareCase{"Quarter", "1000.00", "40.00", "10.00", "10.00", "2.50"},
                               ShareCase{"Third", "900.00", "10.00", "1.00", "2.78", "0.28"},
                               ShareCase{"NoGross", "0", "40.00", "10.00", "0", "0"}}) {
        SCOPED_TRACE(c.name);
        PeriodTotalsCompany company;
        company.setCheck(makeDate(11, 15, 2024), c.gross);
        company.pay->UnplacedStateDeductions = dec(c.unplacedState);
        company.pay->UnplacedLocalDeductions = dec(c.unplacedLocal);
        data::PRDETAIL::Record& line = company.setLine(1, "250.00");
        line.Locality = "SF1";
        // A pay line without local tax does not reach the locality's pay, so the line carries a
        // small one.
        line.LocWith = 1;
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
        EXPECT_EQ(Decimal(company.stateRow("CA")->MTDExemptDed), dec(c.stateShare));
        EXPECT_EQ(Decimal(company.stateYear("CA")->Q4ExemptDed), dec(c.stateShare));
        EXPECT_EQ(Decimal(company.localityRow("SF1")->MTDExemptDed), dec(c.localShare));
        EXPECT_EQ(Decimal(company.localityYear("SF1")->YearExemptDed), dec(c.localShare));
    }
}

// A line whose withholding has a fraction of a cent: the void takes out exactly what the posting
// added, also from figures that held other amounts before.
TEST(StateLocalTotals, AVoidTakesExactlyTheLineOut)
{
    // The void has to make the same choice about the month as the posting did, so both the open
    // and the other period are tried.
    for (const std::uint16_t monthPeriod : {3, 2}) {
        SCOPED_TRACE(monthPeriod);
        PeriodTotalsCompany company;
        company.loadEmployee(HourlyEmployee, monthPeriod);
        const auto fillLine = [&](const char* amount) {
            data::PRDETAIL::Record& line = company.setLine(1, amount);
            line.Locality = "SF1";
            line.Locality2 = "OAK";
            // Half cents are the hard case. If 10.005 went in as 10.01 and came out as 10.00, a
            // cent would stay behind in the totals.
            line.StateWith = 10.005;
            line.LocWith = 2.345;
            line.LocWith2 = 0.125;
            line.SDIWith = dec("1.11");
            line.WCEmple = dec("3.33");
            line.AddWCEmple = dec("0.50");
            line.StateUnempWith = dec("0.99");
            line.UnempEmplrWages = dec("333.335");
            line.SDIWages = dec("333.33");
            line.LBEmple = dec("0.44");
            line.WCGross = dec("333.33");
            line.LBGross = dec("333.33");
        };
        // The line's share of this amount is worked out again when the void is posted. It cancels
        // only because the unplaced amount and the check's gross are the same in both postings.
        company.pay->UnplacedStateDeductions = dec("25.00");
        fillLine("111.11"); // figures held before: another line of another check
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
        // The snapshot is taken after a first posting, so the rows already exist and hold amounts.
        // What is compared is then the figures alone, not rows that were added.
        const std::vector<std::string> before = company.totalTables();

        fillLine("333.33");
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
        // Without this check the test would also pass if the second posting changed nothing.
        EXPECT_NE(company.totalTables(), before);
        // A void is no routine of its own: the line in the session's buffer is negated and then
        // posted in the usual way. Posting before negating would add the line a second time.
        EXPECT_EQ(ReversePRDetail(*company.pay), 0);
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
        EXPECT_EQ(company.totalTables(), before);
    }
}

struct RefusalCase {
    const char* name;
    const char* table;
    const char* operation;
    const char* logged; // the end of the run-log line
    bool stateRowAdded; // the AZ row of PREMPS exists afterwards
};

// The AZ line meets a store that refuses to add or write a row. The failure is logged, the other
// row of the section still takes the line, and the rows of CA, read last before, keep their figures.
TEST(StateLocalTotals, ARowThatCannotBeAddedOrWrittenIsLoggedAndNoOtherRowTakesItsFigures)
{
    for (const RefusalCase& c :
         {RefusalCase{"StateRowNotAdded", "PREMPS", "INSERT",
                      "Error Inserting PREmpS record, PREmpSLupdateQTD01.2 - Emp#101 Missing:AZ", false},
          RefusalCase{"YearRowNotAdded", "PRPRIORS", "INSERT", "Error Inserting PRPriorS record, PREmpSLupdateQTD17.2",
                      true},
          RefusalCase{"YearRowNotWritten", "PRPRIORS", "UPDATE", ", PREmpSLupdateQTD18", true}}) {
        SCOPED_TRACE(c.name);
        PeriodTotalsCompany company;
        // CA is posted first so that its rows are the last ones read. If the figures for AZ were
        // written after a failed insert, they would land on these rows.
        company.setLine(1, "100.00").StateWith = 3;
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
        const auto caRow = company.stateRow("CA");
        const auto caYear = company.stateYear("CA");
        ASSERT_TRUE(caRow && caYear);

        // The refusal starts only now, since the posting for CA has to add its own year row first.
        refuseWrites(company.company.company(), c.table, c.operation);
        data::PRDETAIL::Record& line = company.setLine(1, "50.00");
        line.State = "AZ";
        line.StateWith = 2;
        // The posting answers 0 even when a row was refused. The caller learns of the failure from
        // the run log only.
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);

        EXPECT_TRUE(logHolds(company.runLog(), c.logged)) << c.logged;
        EXPECT_EQ(Decimal(company.stateRow("CA")->MTDSTATEGROSS), Decimal(caRow->MTDSTATEGROSS));
        EXPECT_EQ(Decimal(company.stateYear("CA")->Q4Gross), Decimal(caYear->Q4Gross));
        // The first line's withholding alone: 5.00 here would mean that the 2.00 of AZ went to CA.
        EXPECT_EQ(Decimal(company.stateYear("CA")->YearStateWith), dec("3.00"));
        const auto azRow = company.stateRow("AZ");
        EXPECT_EQ(azRow.has_value(), c.stateRowAdded);
        if (azRow) {
            EXPECT_EQ(Decimal(azRow->MTDSTATEGROSS), dec("50.00"));
        }
    }
}

// The routine does not notice a line it has already posted; it adds whatever the buffer holds.
// Callers must therefore post each line once.
TEST(StateLocalTotals, PostingALineTwiceDoublesItsFigures)
{
    PeriodTotalsCompany company;
    company.setLine(1, "125.00").StateWith = 5;
    EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
    EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
    EXPECT_EQ(Decimal(company.stateRow("CA")->MTDSTATEGROSS), dec("250.00"));
    EXPECT_EQ(Decimal(company.stateYear("CA")->YearStateWith), dec("10.00"));
}

TEST(StateLocalTotals, ACheckRunClearsTheStatesPendingWages)
{
    for (const std::uint8_t postType : {PostType::PayrollChecks, PostType::Payroll}) {
        SCOPED_TRACE(int(postType));
        PeriodTotalsCompany company;
        data::Table<data::PREMPS>& states = company.session().access<data::PREMPS>();
        states.clear();
        states.rec().EmployeeID = HourlyEmployee;
        states.rec().STATEID = "CA";
        // The row is fetched before it is changed, so that the update rewrites the stored CA row
        // with its other fields intact.
        ASSERT_EQ(states.tryFetch(data::PREMPS::KeyEmployeeState), 0);
        states.rec().WCGross2 = dec("80.00");
        states.rec().LiabGross2 = dec("70.00");
        ASSERT_EQ(states.tryUpdate(), 0);
        company.globals().POSTTYPE = postType;
        company.setLine(1, "100.00");
        EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
        // Only the check run clears the two pending figures; the other post type must leave 80.00
        // and 70.00 in place.
        const bool cleared = postType == PostType::PayrollChecks;
        EXPECT_EQ(Decimal(company.stateRow("CA")->WCGross2), cleared ? dec("0") : dec("80.00"));
        EXPECT_EQ(Decimal(company.stateRow("CA")->LiabGross2), cleared ? dec("0") : dec("70.00"));
    }
}

TEST(StateLocalTotals, TheCallersBuffersAreLeftAsTheyWere)
{
    PeriodTotalsCompany company;
    data::PRDETAIL::Record& line = company.setLine(1, "100.00");
    line.State = "AZ";
    line.StateWith = 3;
    // These are copies, not references. A reference would follow the buffer, and the comparisons
    // after the posting would compare it with itself.
    const data::PRDETAIL::Record lineBefore = company.session().rec<data::PRDETAIL>();
    const data::PRTRANS::Record checkBefore = company.session().rec<data::PRTRANS>();
    EXPECT_EQ(PREmpSLupdateQTD(*company.pay), 0);
    EXPECT_EQ(company.session().rec<data::PRDETAIL>().AMOUNT, lineBefore.AMOUNT);
    EXPECT_EQ(company.session().rec<data::PRDETAIL>().State.str(), lineBefore.State.str());
    EXPECT_EQ(company.session().rec<data::PRTRANS>().GROSSPAY, checkBefore.GROSSPAY);
    EXPECT_EQ(company.session().rec<data::PREMP>().EmployeeID, static_cast<std::uint32_t>(HourlyEmployee));
}

TEST(ReversePRDetail, NegatesTheLinesAmountsButNotItsRates)
{
    PeriodTotalsCompany company;
    data::PRDETAIL::Record& line = company.setLine(1, "100.00");
    line.REGHOURS = dec("8.00");
    line.REGRATE = 12.5;
    line.OVTRATE = 18.75;
    line.StateWith = 4.25;
    // Six decimals, to show that negating does not round the amount to cents.
    line.UnempEmplrWages = dec("100.123456");
    line.SSAdjustment = dec("1.50");
    line.Commission = 1;
    line.EquipmentUnits = dec("3.00");
    EXPECT_EQ(ReversePRDetail(*company.pay), 0);
    // This refers to the live buffer, so it is read before the next reversal changes the signs
    // again.
    const data::PRDETAIL::Record& reversed = company.session().rec<data::PRDETAIL>();
    EXPECT_EQ(Decimal(reversed.AMOUNT), dec("-100.00"));
    EXPECT_EQ(Decimal(reversed.REGHOURS), dec("-8.00"));
    EXPECT_DOUBLE_EQ(reversed.StateWith, -4.25);
    EXPECT_EQ(Decimal(reversed.UnempEmplrWages), dec("-100.123456"));
    EXPECT_EQ(Decimal(reversed.SSAdjustment), dec("-1.50"));
    EXPECT_EQ(Decimal(reversed.EquipmentUnits), dec("-3.00"));
    EXPECT_EQ(reversed.Commission, 1); // the flag is kept, not negated
    EXPECT_DOUBLE_EQ(reversed.REGRATE, 12.5);
    EXPECT_DOUBLE_EQ(reversed.OVTRATE, 18.75);
    EXPECT_EQ(reversed.State.str(), "CA");
    // Twice gives the line back; a zero byte stays zero.
    EXPECT_EQ(ReversePRDetail(*company.pay), 0);
    EXPECT_EQ(Decimal(company.session().rec<data::PRDETAIL>().AMOUNT), dec("100.00"));
    EXPECT_EQ(company.session().rec<data::PRDETAIL>().Commission, 1);
    company.session().rec<data::PRDETAIL>().Commission = 0;
    EXPECT_EQ(ReversePRDetail(*company.pay), 0);
    EXPECT_EQ(company.session().rec<data::PRDETAIL>().Commission, 0);
}

} // namespace
} // namespace corlane::cormisc::testing
