// The employee's year row: found, or added once, for the run's employee and payroll year.

#include "PayrollCompany.h"
#include "PayrollTestSupport.h"

#include "cordata/tables/PRPRIOR.h"
#include "cormisc/payroll/GrabPRPrior.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

class GrabPRPriorTest : public PayrollCompany, public ::testing::Test {
protected:
    std::vector<data::PRPRIOR::Record> priors()
    {
        data::Table<data::PRPRIOR>& table = session().access<data::PRPRIOR>();
        std::vector<data::PRPRIOR::Record> found;
        EXPECT_EQ(table.tryOpen(), 0);
        table.setFirst(data::PRPRIOR::KeyRecordID);
        while (table.tryNext() == 0)
            found.push_back(table.rec());
        return found;
    }
};

TEST_F(GrabPRPriorTest, AddsTheMissingRowOnceAndFindsItAfterwards)
{
    auto payroll = newPayrollRun();
    ASSERT_EQ(session().access<data::PRPRIOR>().tryOpen(), 0);

    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    data::PRPRIOR::Record& buffer = session().rec<data::PRPRIOR>();
    EXPECT_EQ(buffer.EmployeeID, HourlyEmployee);
    EXPECT_EQ(buffer.EarningsYear, 2024);
    EXPECT_GT(buffer.RecordID, 0);

    // The caller changes and rewrites the row; the next call finds it with its figures.
    buffer.YTDFEDGROSS = dec("1250.00");
    ASSERT_EQ(session().access<data::PRPRIOR>().tryUpdate(), 0);
    session().access<data::PRPRIOR>().clear();
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    EXPECT_EQ(Decimal(session().rec<data::PRPRIOR>().YTDFEDGROSS), dec("1250.00"));
    EXPECT_EQ(priors().size(), 1u);
}

TEST_F(GrabPRPriorTest, KeepsOneRowPerEmployeeAndYear)
{
    auto payroll = newPayrollRun();
    ASSERT_EQ(session().access<data::PRPRIOR>().tryOpen(), 0);
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    payroll->PayrollYear = 2025;
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    payroll->CurrentEmployeeID = SalariedEmployee;
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    payroll->PayrollYear = 2024;
    payroll->CurrentEmployeeID = HourlyEmployee;
    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    const std::int32_t grabbed = session().rec<data::PRPRIOR>().RecordID;

    const auto rows = priors();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].EmployeeID, HourlyEmployee);
    EXPECT_EQ(rows[0].EarningsYear, 2024);
    EXPECT_EQ(rows[1].EarningsYear, 2025);
    EXPECT_EQ(rows[2].EmployeeID, SalariedEmployee);
    EXPECT_EQ(grabbed, rows[0].RecordID);
}

TEST_F(GrabPRPriorTest, LogsARowThatCannotBeAddedAndGoesOn)
{
    auto payroll = newPayrollRun();
    startRunLog();
    ASSERT_EQ(session().access<data::PRPRIOR>().tryOpen(), 0);
    refuseWrites(company.company(), "PRPRIOR", "INSERT");

    EXPECT_EQ(payroll::GrabPRPrior(*payroll), 0);
    EXPECT_TRUE(logHolds(runLog(), "Error Inserting PRPrior record, GrabPRPrior02 - EmpID=101"));
    EXPECT_EQ(run->LogErrorCount, 2);
    EXPECT_TRUE(priors().empty());
}

} // namespace
} // namespace corlane::cormisc::testing
