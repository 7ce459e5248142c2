// The payroll graph's fringes, burden and gross pay of the fiscal year, and the equipment graph's
// revenue, costs and profit.

#include "cormisc/overview/company/OverviewPayrollEquipmentGraphs.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::overviewtest {

class PayrollGraphTest : public ::testing::Test {
protected:
    void addEmployee(std::uint32_t id)
    {
        data::PREMP::Record row{};
        row.EmployeeID = id;
        row.LastName = "Employee";
        insertRow<data::PREMP>(rows.session(), row);
    }

    // Each of the six employer amounts `each`; the employee's own taxes are not burden.
    void addCheck(std::uint32_t id, std::uint32_t employee, int periodPaid, const char* each)
    {
        data::PRTRANS::Record row{};
        row.TransID = id;
        row.EmployeeID = employee;
        row.FPPaid = static_cast<std::uint16_t>(periodPaid);
        row.SSEmployer = row.MCEmployer = row.FUTA = row.SUTAEmployer = row.WorkComp = row.Liability = money(each);
        row.SSWITHHELD = row.FEDERAL = money("999.00");
        insertRow<data::PRTRANS>(rows.session(), row);
    }

    void addFringe(std::int32_t id, std::uint32_t check, const char* paidBy, const char* amount)
    {
        data::PRUNTRAN::Record row{};
        row.RecordID = id;
        row.TransID = static_cast<std::int32_t>(check);
        row.PaidBy = paidBy;
        row.Amount = money(amount);
        insertRow<data::PRUNTRAN>(rows.session(), row);
    }

    OverviewCompany rows;
};

TEST_F(PayrollGraphTest, TheFiscalYearStartsAfterTheLastQuarterBeforeItsFirst)
{
    // Periods 1 to 12 are the calendar year 2027 (quarters 1 to 4); a second year follows.
    EXPECT_EQ(fiscalYearStartPeriod(rows.session(), 3), 0); // no earlier fourth quarter
    for (int period = 13; period <= 15; ++period)
        rows.addPeriod(period, makeDate(period - 12, 1, 2028), makeDate(period - 11, 0, 2028), 0, 1);
    EXPECT_EQ(fiscalYearStartPeriod(rows.session(), 15), 13);
    EXPECT_EQ(fiscalYearStartPeriod(rows.session(), 12), 0);
}

TEST_F(PayrollGraphTest, GrossPayOfTheYearBurdenAndEmployerFringesOfTheChecksFromTheStartPeriod)
{
    addEmployee(1);
    addEmployee(2); // no pay row for the year: its checks still count
    rows.addPayroll(1, 2027, "1000.00", "100.00"); // the year's 4,400.00
    rows.addPayroll(3, 2026, "5000.00", "0");      // another employee, another year
    addCheck(1, 1, 2, "10.00");
    addCheck(2, 1, 1, "1.00"); // paid before the start period
    addCheck(3, 2, 3, "20.00");
    addFringe(1, 1, "Employer", "25.00");
    addFringe(2, 1, "Employee", "30.00");
    addFringe(3, 3, "Employer", "7.50");
    addFringe(4, 2, "Employer", "99.00");
    PayrollDistribution payroll;
    ASSERT_EQ(payrollDistribution(rows.session(), Today, 2, payroll), 0);
    EXPECT_EQ(payroll.grossPay, money("4400.00"));
    EXPECT_EQ(payroll.burden, money("180.00"));
    EXPECT_EQ(payroll.fringes, money("32.50"));
}

TEST_F(PayrollGraphTest, EquipmentProfitIsTheYearsRevenueLessItsCosts)
{
    data::EQHEADER::Record unit{};
    unit.EQUIPMENTID = "EQ1";
    unit.InternalIncomeTotal2 = money("300.00");
    unit.RentalIncomeTotal2 = money("200.00");
    unit.CUMULATIVEINTERNALINCOME = money("9000.00"); // since the unit was bought: not the year's
    insertRow<data::EQHEADER>(rows.session(), unit);
    for (const char* id : {"EQ1       FUEL", "EQ1       TIRES"}) {
        data::EQCOST::Record cost{};
        cost.RecordID = id;
        cost.CostTotal2 = money("400.00");
        cost.CumulativeAmount = money("7000.00");
        insertRow<data::EQCOST>(rows.session(), cost);
    }
    EquipmentAnalysis equipment;
    ASSERT_EQ(equipmentAnalysis(rows.session(), equipment), 0);
    EXPECT_EQ(equipment.revenue, money("500.00"));
    EXPECT_EQ(equipment.costs, money("800.00"));
    EXPECT_EQ(equipment.profit(), money("-300.00"));
}

} // namespace corlane::cormisc::overviewtest
