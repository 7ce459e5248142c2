// The equipment rebuild (RecalcEquipment): costs per category, year and period, usage and income
// per year and period, a year with a locked period kept but its open periods rebuilt and linked,
// the cumulative figures, a second run, and an undone run in a caller's transaction.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQPRIOR.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/EQPRIORCM.h"
#include "cordata/tables/EQPRIORM.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcEquipment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace corlane::cormisc::testing {
namespace recalc_equipment_test {

// Periods: November 2026 (locked), December 2026 (open: 2026 is partly locked), January and
// February 2027. Unit EX-1 with its fuel costs and its rental and internal income.
class EquipmentCompany : public RecalculationCompany {
public:
    // Every amount is chosen so that a line counted wrongly shows in the totals. The stale
    // figures, 9999.00 on the unit, 999.00 on the year and 1.00 on the cost, show whether a table
    // was rebuilt or left alone.
    EquipmentCompany()
    {
        addPeriod(1, makeDate(11, 1, 2026), makeDate(11, 30, 2026), "L");
        addPeriod(2, makeDate(12, 1, 2026), makeDate(12, 31, 2026), "O");
        addPeriod(3, makeDate(1, 1, 2027), makeDate(1, 31, 2027), "O");
        addPeriod(4, makeDate(2, 1, 2027), makeDate(2, 28, 2027), "O");
        add<data::EQHEADER>([](data::EQHEADER::Record& unit) {
            unit.EQUIPMENTID = "EX-1";
            unit.CumulativeRentalIncome = money("9999.00");
        });
        add<data::EQCOST>([](data::EQCOST::Record& cost) {
            // The key is the equipment id padded to ten characters, followed by the category. The
            // journal lines use the same form in their subsidiary code.
            cost.RecordID = "EX-1      FUEL";
            cost.CostCategory = "FUEL";
            cost.CumulativeAmount = money("1.00");
        });
        add<data::EQPRIORC>([](data::EQPRIORC::Record& year) {
            year.EquipmentID = "EX-1";
            year.Category = "FUEL";
            year.Year = 2026;
            year.AMOUNT = money("999.00");
        });
        // Read straight after the row is added, while the table's record still holds it; the tests
        // need this number to check the link from month to year.
        lockedYearRow = session().access<data::EQPRIORC>().rec().RecordID;
        addMonth(1, 2026, "70.00");
        addMonth(2, 2026, "5.00"); // stale: the open period of the locked year is rebuilt
        addLine(1, "EX-1      FUEL", "FUEL", 3, "D", "100.00", "10");
        addLine(2, "EX-1      FUEL", "FUEL", 4, "C", "25.50", "2");
        addLine(3, "EX-1      FUEL", "FUEL", 2, "D", "40.00", "1");
        // Lies in the locked period. It leaves the year and month rows as they are but does count
        // in the cumulative cost.
        addLine(4, "EX-1      FUEL", "FUEL", 1, "D", "70.00", "1");
        addLine(5, "EX-1      FUEL", "FUEL", 3, "D", "1000.00", "1", 0); // not posted
        // Income runs the other way from cost: a credit adds and a debit takes away. Rental in
        // period 3 is therefore 300 - 20 = 280, with 5 units.
        addLine(6, "EX-1      .R", ".R", 3, "C", "300.00", "5");
        addLine(7, "EX-1      .R", ".R", 3, "D", "20.00", "0");
        addLine(8, "EX-1      .I", ".I", 4, "C", "50.00", "2");
    }

    void addPeriod(std::uint16_t number, Date start, Date end, const char* status)
    {
        add<data::GLFISCAL>([&](data::GLFISCAL::Record& period) {
            period.FiscalPeriod = number;
            period.StartDate = start;
            period.EndDate = end;
            period.Status = status;
        });
    }

    // PriorCID is left blank, so a link found there afterwards was set by the run.
    void addMonth(int period, int year, const char* amount)
    {
        add<data::EQPRIORCM>([&](data::EQPRIORCM::Record& month) {
            month.EquipmentID = "EX-1";
            month.CostCategory = "FUEL";
            month.Year = static_cast<std::int16_t>(year);
            month.FiscalPeriod = static_cast<std::int16_t>(period);
            month.Amount = money(amount);
        });
    }

    // Amounts and units are given without a sign; the run derives it from creditDebit and the kind
    // of line. Lines count as posted unless the caller passes 0.
    void addLine(std::int32_t id, const char* code, const char* category, int period, const char* creditDebit,
                 const char* amount, const char* units, std::uint8_t posted = 1)
    {
        add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            line.RecordID = id;
            line.SubsidiaryID = "E";
            line.SubsidiaryCode = code;
            line.EquipmentID = "EX-1";
            line.CostCategory = category;
            line.FiscalPeriod = period;
            line.CreditDebit = creditDebit;
            line.Amount = money(amount);
            line.SubsidiaryQuantity = money(units);
            line.Posted = posted;
        });
    }

    // Every figure of the four tables, by a key of its own.
    std::map<std::string, std::string> figures()
    {
        // Year or period alone is enough as a key because there is only one unit and one cost
        // category. The month entries also include the link to their year's row, so comparing two
        // snapshots compares the links too.
        std::map<std::string, std::string> all;
        data::Table<data::EQPRIORC>& years = session().access<data::EQPRIORC>();
        years.setStored();
        while (years.next() == 0)
            all["C " + std::to_string(years.rec().Year)] = years.rec().UNITS.toString() + "/" +
                                                           years.rec().AMOUNT.toString();
        data::Table<data::EQPRIORCM>& months = session().access<data::EQPRIORCM>();
        months.setStored();
        while (months.next() == 0)
            all["CM " + std::to_string(months.rec().FiscalPeriod)] =
                months.rec().Units.toString() + "/" + months.rec().Amount.toString() + " of " +
                std::string(months.rec().PriorCID.clip());
        data::Table<data::EQPRIOR>& usage = session().access<data::EQPRIOR>();
        usage.setStored();
        while (usage.next() == 0)
            all["P " + std::to_string(usage.rec().Year)] =
                usage.rec().RentalUnits.toString() + "/" + usage.rec().RentalIncome.toString() + " " +
                usage.rec().InternalUnits.toString() + "/" + usage.rec().InternalIncome.toString();
        data::Table<data::EQPRIORM>& usageMonths = session().access<data::EQPRIORM>();
        usageMonths.setStored();
        while (usageMonths.next() == 0)
            all["PM " + std::to_string(usageMonths.rec().FiscalPeriod)] =
                usageMonths.rec().RentalIncome.toString() + " " + usageMonths.rec().InternalIncome.toString();
        data::Table<data::EQCOST>& costs = session().access<data::EQCOST>();
        costs.clear();
        costs.rec().RecordID = "EX-1      FUEL";
        // A missing row fails the running test here instead of leaving a misleading entry in the
        // map.
        EXPECT_EQ(costs.fetch(data::EQCOST::KeyRecordID), 0);
        const data::EQCOST::Record& cost = costs.rec();
        all["EQCost"] = cost.CumulativeUnitUsed.toString() + "/" + cost.CumulativeAmount.toString();
        data::Table<data::EQHEADER>& units = session().access<data::EQHEADER>();
        units.clear();
        units.rec().EQUIPMENTID = "EX-1";
        EXPECT_EQ(units.fetch(data::EQHEADER::KeyEquipmentID), 0);
        all["EQHeader"] = units.rec().CumulativeRentalIncome.toString() + " " +
                          units.rec().CUMULATIVEINTERNALINCOME.toString();
        return all;
    }

    // Runs the step as a caller with its own transaction would: choose the option, begin with the
    // tables the step names, rebuild, commit. It returns false when the tables cannot be had or
    // the commit fails.
    bool rebuild(bool resetCumulative)
    {
        RecalcEquipmentRun step(session());
        step.setResetCumulative(resetCumulative);
        UtilityTransaction transaction(session(), "Recalculate Equipment Costs");
        if (!transaction.begin(step.tables()))
            return false;
        // Only writes within the transaction; whether the work is kept is decided by the caller's
        // commit.
        step.rebuildIn(transaction);
        return transaction.commit();
    }

    // Number of the 2026 year row, the one the rebuilt December row must point to.
    std::int32_t lockedYearRow = 0;
};

TEST(RecalcEquipmentTest, ALockedYearIsKeptAndEverythingElseIsRebuiltExactly)
{
    EquipmentCompany company;
    EXPECT_FALSE(RecalcEquipmentRun::cumulativeByDefault(company.session())); // a period is locked
    ASSERT_TRUE(company.rebuild(false));
    const std::map<std::string, std::string> figures = company.figures();
    // December 2026 is rebuilt to 40.00, yet the year keeps its 999.00: one locked period is
    // enough to protect the whole year's row, though not its open months.
    EXPECT_EQ(figures.at("C 2026"), "0.00/999.00");  // the locked year untouched
    // The units follow the sign of the amount as well: 10 - 2 = 8.
    EXPECT_EQ(figures.at("C 2027"), "8.00/74.50");   // 100.00 less the credit of 25.50
    // The blank after "of" shows that a locked month is not even given a link.
    EXPECT_EQ(figures.at("CM 1"), "0.0000/70.00 of "); // the locked period untouched
    // The open period of the locked year: rebuilt and linked to its year's row.
    EXPECT_EQ(figures.at("CM 2"), "1.0000/40.00 of " + std::to_string(company.lockedYearRow));
    // The first 18 characters are the figures and the word "of"; the number of the new 2027 row
    // follows and is not known beforehand, so the next check only asks that there is one.
    EXPECT_EQ(figures.at("CM 4").substr(0, 18), "-2.0000/-25.50 of ");
    EXPECT_NE(figures.at("CM 4"), "-2.0000/-25.50 of "); // linked to the 2027 row
    // Rental units and income come first, 5 and 300 - 20, followed by the internal 2 and 50.
    EXPECT_EQ(figures.at("P 2027"), "5.0000/280.00 2.0000/50.00");
    // The internal income falls in period 4, so period 3 shows none.
    EXPECT_EQ(figures.at("PM 3"), "280.00 0.00");
    EXPECT_EQ(figures.at("EQCost"), "0.00/1.00");          // not asked to rebuild the cumulative
    // The stale 9999.00 stays for the same reason as the cost above.
    EXPECT_EQ(figures.at("EQHeader"), "9999.00 0.00");
}

TEST(RecalcEquipmentTest, TheCumulativeFiguresAreRebuiltWhenAskedAndASecondRunChangesNothing)
{
    EquipmentCompany company;
    ASSERT_TRUE(company.rebuild(true));
    const std::map<std::string, std::string> once = company.figures();
    // The units are 10 - 2 + 1 + 1 = 10 and the amounts 100 - 25.50 + 40 + 70 = 184.50. The
    // unposted 1000.00 is left out.
    EXPECT_EQ(once.at("EQCost"), "10.00/184.50"); // every posted fuel line, locked ones too
    EXPECT_EQ(once.at("EQHeader"), "280.00 50.00");
    ASSERT_TRUE(company.rebuild(true));
    // The snapshots hold the links too, so the months must still point to the same row numbers
    // after the second run.
    EXPECT_EQ(company.figures(), once);
}

TEST(RecalcEquipmentTest, AnUndoneRunInACallersTransactionLeavesEveryFigureAsItWas)
{
    EquipmentCompany company;
    const std::map<std::string, std::string> before = company.figures();
    // Declared outside the block so that it outlives the transaction that works with it.
    RecalcEquipmentRun step(company.session());
    {
        UtilityTransaction transaction(company.session(), "Recalculate Equipment Costs");
        ASSERT_TRUE(transaction.begin(step.tables()));
        step.rebuildIn(transaction);
        // The session sees its own uncommitted rows. Without this check the comparison after the
        // block would also pass for a run that wrote nothing.
        EXPECT_NE(company.figures(), before);
    } // rolled back, as "&Undo" does
    EXPECT_EQ(company.figures(), before);
}

} // namespace recalc_equipment_test
} // namespace corlane::cormisc::testing
