// A hand check's state charges (the employer's computed, the employee's as written), its
// month-to-date figures starting afresh in a new period, and a posting cancelled while its
// deductions are read.

#include "HandCheckCompany.h"

#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTDED.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

class HandCheckChargesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.setFederalUnemploymentRate("6.000");
        company.startPosting();
    }

    std::uint32_t writtenCheck(std::int32_t employee = HourlyEmployee)
    {
        WrittenCheck written;
        written.employee = employee;
        written.netPay = "1000.00";
        return company.addHandCheck(written);
    }

    void changeEmployee(std::int32_t employee, const std::function<void(data::PREMP::Record&)>& change)
    {
        company.changeRow<data::PREMP>(
            data::PREMP::KeyEmployeeID,
            [&](data::PREMP::Record& row) { row.EmployeeID = static_cast<std::uint32_t>(employee); }, change);
    }

    void changeState(const char* state, const std::function<void(data::PRSTATE::Record&)>& change)
    {
        company.changeRow<data::PRSTATE>(
            data::PRSTATE::KeyStateID, [&](data::PRSTATE::Record& row) { row.StateID = state; }, change);
    }

    data::PREMPS::Record employeeState(std::int32_t employee, const char* state)
    {
        data::Table<data::PREMPS>& rows = company.session().access<data::PREMPS>();
        rows.clear();
        rows.rec().EmployeeID = employee;
        rows.rec().STATEID = state;
        EXPECT_EQ(rows.tryFetch(data::PREMPS::KeyEmployeeState), 0);
        return rows.rec();
    }

    HandCheckCompany company;
};

// Workers' compensation in the tax state with a weekly cap of 1,000.00 and 26 pay periods: a
// line of 2,500.00 is charged on 2,000.00, whatever the employee's other checks hold.
TEST_F(HandCheckChargesTest, WorkersCompensationCappedByThePayPeriod)
{
    changeState("CA", [](data::PRSTATE::Record& state) { state.WCWeeklyCap = dec("1000.00"); });
    const std::uint32_t id = writtenCheck(SalariedEmployee);
    const std::int32_t line = company.addPayLine(id, "2500.00", "CA", "", SalariedEmployee);
    company.changeLine(line, [](data::PRTIMDET::Record& row) { row.WCID = "8810"; });
    ASSERT_EQ(company.post(id, 900, SalariedEmployee), 0);
    const data::PRDETAIL::Record detail = company.details(900).at(0);
    EXPECT_EQ(Decimal(detail.WCGross), dec("2000.00"));
    EXPECT_EQ(Decimal(detail.WorkComp), dec("170.00")); // 8.5 percent
    EXPECT_EQ(Decimal(company.check(900).WorkComp), dec("170.00"));
    EXPECT_EQ(Decimal(employeeState(SalariedEmployee, "CA").WCGross), dec("2000.00"));
}

struct UnemploymentCase {
    const char* name;
    const char* unemploymentState;
    const char* wagesThisRun; // PRE:UnempWagesRun before the check
    const char* employerWages;
    const char* employer;
};

class HandCheckUnemploymentTest : public HandCheckChargesTest,
                                  public ::testing::WithParamInterface<UnemploymentCase> {};

// The employee's state unemployment written on the line reaches the check and the detail row
// in the tax state and in another unemployment state, under the limits or past them; the
// employer's part stops at the state's limit.
TEST_P(HandCheckUnemploymentTest, WrittenEmployeeUnemploymentIsAlwaysRecorded)
{
    const UnemploymentCase& c = GetParam();
    const Decimal wagesThisRun = dec(c.wagesThisRun);
    changeEmployee(HourlyEmployee, [&](data::PREMP::Record& row) { row.UnempWagesRun = wagesThisRun; });
    const std::uint32_t id = writtenCheck();
    const std::int32_t line = company.addPayLine(id, "1000.00");
    const std::string state = c.unemploymentState;
    company.changeLine(line, [&](data::PRTIMDET::Record& row) {
        row.UnempState = state;
        row.SUTAEmpleAmount = dec("12.34");
    });
    ASSERT_EQ(company.post(id), 0);
    const data::PRTRANS::Record check = company.check(900);
    EXPECT_EQ(Decimal(check.SUTAWithheld), dec("12.34"));
    EXPECT_EQ(Decimal(company.details(900).at(0).StateUnempWith), dec("12.34"));
    EXPECT_DOUBLE_EQ(employeeState(HourlyEmployee, c.unemploymentState).SUTAEmpleAmount, 12.34);
    EXPECT_EQ(Decimal(company.details(900).at(0).UnempEmplrWages), dec(c.employerWages));
    EXPECT_EQ(Decimal(check.SUTAEmployer), dec(c.employer));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandCheckUnemploymentTest,
    ::testing::Values(UnemploymentCase{"TaxStateUnderTheLimit", "CA", "0", "1000.00", "34.00"},
                      UnemploymentCase{"TaxStatePastTheLimit", "CA", "9000.00", "0.00", "0.00"},
                      UnemploymentCase{"OtherStateUnderTheLimit", "NV", "0", "1000.00", "34.00"},
                      UnemploymentCase{"OtherStatePastTheLimit", "NV", "50000.00", "0.00", "0.00"}),
    [](const ::testing::TestParamInfo<UnemploymentCase>& caseInfo) { return std::string(caseInfo.param.name); });

struct MonthCase {
    const char* name;
    std::uint16_t monthPeriod; // PRE:MTDFiscalPeriod before the check
    const char* monthGross;
};

class HandCheckMonthToDateTest : public HandCheckChargesTest, public ::testing::WithParamInterface<MonthCase> {};

// The state row held 500.00 of gross this month; a check in a new current period starts the
// month afresh.
TEST_P(HandCheckMonthToDateTest, MonthStartsAfreshInANewPeriod)
{
    const MonthCase& c = GetParam();
    company.globals().CURRENTFISCALPERIOD = 3;
    changeEmployee(HourlyEmployee, [&](data::PREMP::Record& row) { row.MTDFiscalPeriod = c.monthPeriod; });
    company.changeRow<data::PREMPS>(
        data::PREMPS::KeyEmployeeState,
        [](data::PREMPS::Record& row) {
            row.EmployeeID = HourlyEmployee;
            row.STATEID = "CA";
        },
        [](data::PREMPS::Record& row) { row.MTDSTATEGROSS = dec("500.00"); });
    const std::uint32_t id = writtenCheck();
    company.addPayLine(id, "1000.00");
    ASSERT_EQ(company.post(id), 0);
    EXPECT_EQ(Decimal(employeeState(HourlyEmployee, "CA").MTDSTATEGROSS), dec(c.monthGross));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandCheckMonthToDateTest,
                         ::testing::Values(MonthCase{"NewPeriod", 2, "1000.00"}, MonthCase{"SamePeriod", 3, "1500.00"}),
                         [](const ::testing::TestParamInfo<MonthCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

// Yes to the cancel question while the deductions are read: the year row is still written, no
// pay line is posted, and the run stops by its state.
TEST_F(HandCheckChargesTest, CancelWhileReadingDeductionsStopsTheRun)
{
    const std::uint32_t id = writtenCheck();
    company.addPayLine(id, "600.00");
    company.addPayLine(id, "400.00");
    company.addEnteredDeduction(id, UnionDues, "20.00");
    company.company.port.expect("Do you wish to cancel the posting?", "Yes");
    // Pass 1 asks before each of the two lines; the third check is the first deduction row.
    ASSERT_EQ(company.post(id, 900, HourlyEmployee, {}, 3), 0);
    EXPECT_EQ(company.run->runState, payroll::PayrollRunState::Cancelled);
    EXPECT_TRUE(company.details(900).empty());
    data::Table<data::PRTDED>& deductions = company.session().access<data::PRTDED>();
    ASSERT_EQ(deductions.setStored(), 0);
    EXPECT_NE(deductions.tryNext(), 0);
    data::Table<data::PRPRIOR>& years = company.session().access<data::PRPRIOR>();
    years.clear();
    years.rec().EmployeeID = HourlyEmployee;
    years.rec().EarningsYear = 2024;
    EXPECT_EQ(years.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
}

} // namespace
} // namespace corlane::cormisc::testing
