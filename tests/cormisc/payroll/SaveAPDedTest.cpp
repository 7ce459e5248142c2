// Deductions paid through payables: the amount and match in hand added to the payable of the
// deduction's vendor.

#include "PayrollCompany.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cormisc/payroll/SaveAPDed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Runs deductions one at a time through SaveAPDed and reads back the payables that the run has
// gathered in its queue. deduct puts its arguments into the run's in-hand fields, which SaveAPDed
// reads as its input, and payables turns each queue entry into one line of text, so a test
// compares whole lists in queue order. The queue belongs to the run and lasts between calls, which
// is why amounts of different employees add up within a test.
class SaveAPDedTest : public PayrollCompany, public ::testing::Test {
protected:
    // "vendor/seq account description amount" per payable.
    static std::vector<std::string> payables(payroll::PayrollRun& payroll)
    {
        std::vector<std::string> found;
        Queue<payroll::CreateAPEntry>& queue = payroll.PRcreateAPQue;
        queue.startWalk();
        while (queue.next() == 0) {
            const payroll::CreateAPEntry& e = queue.buffer;
            found.push_back(std::to_string(e.VendorID) + "/" + std::to_string(e.VendorSeq) + " " +
                            std::string(e.Account.clip()) + " " + std::string(e.Description.clip()) + " " +
                            Decimal(e.Amount).toString(2));
        }
        return found;
    }

    static void deduct(payroll::PayrollRun& payroll, std::int32_t employee, std::uint16_t number,
                       const char* amount, const char* match)
    {
        // SaveAPDed receives nothing but the run, so these four fields have to be set before each
        // call.
        payroll.CurrentEmployeeID = employee;
        payroll.DeductionNumber = number;
        payroll.WorkDecimal = dec(amount);
        payroll.CurrentMatchAmount = dec(match);
        EXPECT_EQ(payroll::SaveAPDed(payroll), 0);
    }
};

TEST_F(SaveAPDedTest, GathersThePayablesOfEachVendorAccountAndDescription)
{
    auto payroll = newPayrollRun();
    deduct(*payroll, HourlyEmployee, Retirement401K, "75.00", "37.50");
    deduct(*payroll, HourlyEmployee, UnionDues, "22.50", "0");
    // The third decimals test the cents: 75.00 + 120.004 is expected as 195.00, and 37.50 + 60.005
    // = 97.505 as 97.51.
    deduct(*payroll, SalariedEmployee, Retirement401K, "120.004", "60.005");
    deduct(*payroll, SalariedEmployee, Garnishment, "100.00", "0");

    EXPECT_EQ(payables(*payroll), (std::vector<std::string>{
                                      "500/0 2110 401K Retirement 195.00",
                                      "500/0 2120 Match: 401K Retirement 97.51",
                                      "510/0 2130 Union Dues 22.50",
                                      "521/0 2140 Wage Garnishment 100.00",
                                  }));
}

TEST_F(SaveAPDedTest, PaysNothingWithoutPayablesOrWithoutCents)
{
    auto payroll = newPayrollRun();
    // An amount of 0.004 holds no whole cent, and the match of 5.00 is then not paid on its own
    // either.
    deduct(*payroll, HourlyEmployee, Retirement401K, "0.004", "5.00");
    EXPECT_TRUE(payables(*payroll).empty());

    // The same run goes on with the setting changed, using amounts that did give payables in the
    // test above, so the empty queue is due to DeductionAP alone.
    changeSetup([](data::SYSTEMS::Record& setup) { setup.DeductionAP = 0; });
    deduct(*payroll, HourlyEmployee, Retirement401K, "75.00", "37.50");
    EXPECT_TRUE(payables(*payroll).empty());
}

TEST_F(SaveAPDedTest, LeavesTheDeductionBuffersAsTheCallerHadThem)
{
    auto payroll = newPayrollRun();
    data::Table<data::PRDED>& deductions = session().access<data::PRDED>();
    // Both buffers are placed on the hourly employee's union dues, while the call below works on
    // another employee and another deduction, so a fetch that is not undone shows up here.
    deductions.rec().DedNumber = UnionDues;
    ASSERT_EQ(deductions.tryFetch(data::PRDED::KeyDedNumber), 0);
    data::Table<data::PREMPD>& own = session().access<data::PREMPD>();
    own.clear();
    own.rec().EmployeeID = HourlyEmployee;
    own.rec().DedNumber = UnionDues;
    ASSERT_EQ(own.tryFetch(data::PREMPD::KeyEmployeeDed), 0);

    deduct(*payroll, SalariedEmployee, Garnishment, "100.00", "0");
    EXPECT_EQ(deductions.rec().DedNumber, UnionDues);
    EXPECT_EQ(own.rec().EmployeeID, HourlyEmployee);
    EXPECT_EQ(own.rec().DedNumber, UnionDues);
    EXPECT_EQ(payables(*payroll), (std::vector<std::string>{"521/0 2140 Wage Garnishment 100.00"}));
}

} // namespace
} // namespace corlane::cormisc::testing
