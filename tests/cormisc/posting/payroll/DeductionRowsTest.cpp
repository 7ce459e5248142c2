// The check's deduction rows and the employee's deduction row of a deduction.

#include "DistributionCompany.h"

#include "cormisc/posting/payroll/DeductionRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing::linedistribution {
namespace {

// GoogleTest builds a new fixture for each test, so no test sees rows, totals or log lines left by
// another; within one test they add up from call to call.
class DeductionRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name is 24 characters long on purpose: the employee's row keeps 20, and a test below
        // checks the cut.
        addDeduction(1, "Union Dues for Local 302", "UD302");
        company.startRun("500.00");
    }

    void addDeduction(std::uint16_t number, const char* description, const char* code)
    {
        data::Table<data::PRDED>& deductions = company.session().access<data::PRDED>();
        ASSERT_EQ(deductions.open(), 0);
        deductions.clear();
        deductions.rec().DedNumber = number;
        deductions.rec().DESCRIPTION = description;
        deductions.rec().Abbreviation = code;
        ASSERT_EQ(deductions.insert(), 0);
    }

    // Puts one deduction into the run's fields and has FillDeduction raise the check's row. The
    // fields stay set afterwards, so a SavePREmpDWTD call that follows works on the deduction
    // taken last.
    void take(std::uint16_t number, const char* amount, const char* match, const char* state = "CA",
              const char* locality = "")
    {
        payroll::PayrollRun& pay = *company.pay;
        pay.DeductionNumber = number;
        pay.WorkDecimal = dec(amount);
        pay.CurrentMatchAmount = dec(match);
        pay.DeductionState = state;
        pay.DeductionLocality = locality;
        ASSERT_EQ(payroll::FillDeduction(pay), 0);
    }

    // "state/locality amount match" of each PRTDED row, in stored order.
    std::vector<std::string> checkRows()
    {
        data::Table<data::PRTDED>& rows = company.session().access<data::PRTDED>();
        std::vector<std::string> result;
        if (rows.tryOpen() != 0 || rows.setStored() != 0)
            return result;
        while (rows.tryNext() == 0)
            result.push_back(rows.rec().State.str() + "/" + rows.rec().Locality.str() + " " +
                             Decimal(rows.rec().Amount).toString(2) + " " + Decimal(rows.rec().Match).toString(2));
        return result;
    }

    // Returns a copy, so the row stays as read when the table's buffer is used again. A missing
    // row is reported with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    data::PREMPD::Record employeeDeduction(std::uint16_t number)
    {
        data::Table<data::PREMPD>& rows = company.session().access<data::PREMPD>();
        rows.clear();
        rows.rec().EmployeeID = Employee;
        rows.rec().DedNumber = number;
        EXPECT_EQ(rows.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
        return rows.rec();
    }

    DistributionCompany company;
};

TEST_F(DeductionRowsTest, OneRowPerDeductionStateAndLocalityOfTheCheck)
{
    // With neither an amount nor a match, no row is made at all.
    take(1, "0", "0");
    EXPECT_TRUE(checkRows().empty());
    EXPECT_TRUE(Decimal(company.pay->CheckMatchLeft).isZero());

    take(1, "10.00", "2.00");
    take(1, "5.00", "1.00");
    take(1, "7.00", "0", "NV");
    // A match alone is enough for a row, and the locality keeps it apart from the first CA row,
    // where 10.00 + 5.00 and 2.00 + 1.00 were merged.
    take(1, "0", "3.00", "CA", "LA");
    EXPECT_EQ(checkRows(), (std::vector<std::string>{"CA/ 15.00 3.00", "NV/ 7.00 0.00", "CA/LA 0.00 3.00"}));
    // The match left is summed over all rows of the check: 2.00 + 1.00 + 0 + 3.00.
    EXPECT_EQ(Decimal(company.pay->CheckMatchLeft), dec("6.00"));
}

TEST_F(DeductionRowsTest, ADeductionOfATimesheetLineCountsAsTaxableFringe)
{
    company.pay->DetailCall = 1;
    take(1, "12.50", "0");
    // Taken outside a timesheet line, the 4.00 must stay out of the fringe total, which would
    // otherwise be 16.50.
    company.pay->DetailCall = 0;
    take(1, "4.00", "0");
    EXPECT_EQ(Decimal(company.pay->TaxableFringeTotal), dec("12.50"));
}

TEST_F(DeductionRowsTest, ARowThatCannotBeWrittenIsLoggedUnderItsOwnNameAndTheMatchStillCounts)
{
    // Only the insert is refused: take() still expects FillDeduction to return 0, so a lost row
    // does not stop the run.
    company.refuseInserts(data::PRTDED::def());
    take(1, "10.00", "2.00");
    EXPECT_TRUE(checkRows().empty());
    // The first 15 characters of a log line come before the message and are cut off for the
    // comparison.
    EXPECT_EQ(company.runLog().back().substr(15), "Error Inserting PRTDed record, FillDeduction02");
    EXPECT_EQ(Decimal(company.pay->CheckMatchLeft), dec("2.00"));
}

TEST_F(DeductionRowsTest, TheEmployeesRowIsMadeOnFirstUseWithTheDeductionsNameAndThenAddedTo)
{
    take(1, "10.00", "2.00");
    ASSERT_EQ(payroll::SavePREmpDWTD(*company.pay), 0);
    take(1, "5.00", "1.00");
    // The second save finds the row the first one made and adds to it: 10.00 + 5.00 and 2.00 +
    // 1.00.
    ASSERT_EQ(payroll::SavePREmpDWTD(*company.pay), 0);
    const data::PREMPD::Record row = employeeDeduction(1);
    EXPECT_EQ(row.Description.str(), "Union Dues for Local");
    EXPECT_EQ(row.Description.str().size(), 20u);
    EXPECT_EQ(row.Code.str(), "UD302");
    EXPECT_EQ(Decimal(row.WTDAmount), dec("15.00"));
    EXPECT_EQ(Decimal(row.WTDMatch), dec("3.00"));
    EXPECT_DOUBLE_EQ(row.CurAmount, 15.0);
}

TEST_F(DeductionRowsTest, ARowMadeWithoutItsDefinitionNamesNoOtherDeduction)
{
    take(1, "10.00", "0");
    ASSERT_EQ(payroll::SavePREmpDWTD(*company.pay), 0);
    // The PRDED buffer still holds deduction 1 when deduction 9, which has no definition, is
    // taken.
    take(9, "3.00", "0");
    // A missing definition is no failure here: the row is still made with its amount, but with
    // name and code blank instead of deduction 1's.
    ASSERT_EQ(payroll::SavePREmpDWTD(*company.pay), 0);
    const data::PREMPD::Record row = employeeDeduction(9);
    EXPECT_TRUE(row.Description.empty());
    EXPECT_TRUE(row.Code.empty());
    EXPECT_EQ(Decimal(row.WTDAmount), dec("3.00"));
    EXPECT_NE(company.runLog().back().find(" Read PREmpD, SavePREmpDWTD01"), std::string::npos);
}

} // namespace
} // namespace corlane::cormisc::testing::linedistribution
