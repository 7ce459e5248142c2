// Deductions paid through payables: the employee amount and the match in hand added to the
// liabilities of their payees and AP batches.

#include "PayrollCompany.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cormisc/posting/payroll/SaveAPDed.h"
#include "cormisc/posting/payroll/SavePRDedWTD.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Each test runs payroll::SaveAPDed for one or more deductions and compares the run's queue of
// payables with expected text lines. The inputs travel through fields of the run: deduct fills in
// employee, deduction number, amount and match, then makes the call. Where a case needs other
// payees or batches, the deduction's definition in PRDED or the employee's own row in PREMPD is
// rewritten before that call. payables then walks PRcreateAPQue and renders each entry, so one
// comparison covers payee, batch, account, description and amount.
class SaveAPDedTest : public PayrollCompany, public ::testing::Test {
protected:
    // "vendor/batch account description amount" per liability.
    static std::vector<std::string> payables(payroll::PayrollRun& payroll)
    {
        std::vector<std::string> found;
        // A reference to the run's own queue, not a copy: the walk moves its buffer, so the buffer
        // must not be relied on across a call of payables.
        Queue<payroll::CreateAPEntry>& queue = payroll.PRcreateAPQue;
        queue.startWalk();
        // next returns 0 while it has an entry to deliver, so an empty queue gives an empty
        // vector.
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
        // All four inputs are set on each call. A match left over from the deduction before would
        // otherwise be queued with this one, which is why callers pass "0" explicitly.
        payroll.CurrentEmployeeID = employee;
        payroll.DeductionNumber = number;
        payroll.WorkDecimal = dec(amount);
        payroll.CurrentMatchAmount = dec(match);
        EXPECT_EQ(payroll::SaveAPDed(payroll), 0);
    }

    void changeDeduction(std::uint16_t number, const std::function<void(data::PRDED::Record&)>& change)
    {
        data::Table<data::PRDED>& deductions = session().access<data::PRDED>();
        deductions.clear();
        deductions.rec().DedNumber = number;
        // The update below rewrites the row fetched here, so the fetch has to come first. A failed
        // ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(deductions.tryFetch(data::PRDED::KeyDedNumber), 0);
        change(deductions.rec());
        ASSERT_EQ(deductions.tryUpdate(), 0);
    }

    void changeEmployeeDeduction(std::int32_t employee, std::uint16_t number,
                                 const std::function<void(data::PREMPD::Record&)>& change)
    {
        data::Table<data::PREMPD>& rows = session().access<data::PREMPD>();
        rows.clear();
        rows.rec().EmployeeID = employee;
        rows.rec().DedNumber = number;
        // The key has two parts, employee and deduction number, and both are filled in after the
        // clear so that nothing of an earlier row takes part in the fetch.
        ASSERT_EQ(rows.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
        change(rows.rec());
        ASSERT_EQ(rows.tryUpdate(), 0);
    }
};

TEST_F(SaveAPDedTest, GathersTheLiabilitiesOfEachPayeeBatchAccountAndDescription)
{
    auto payroll = newPayrollRun();
    deduct(*payroll, HourlyEmployee, Retirement401K, "75.00", "37.50");
    deduct(*payroll, HourlyEmployee, UnionDues, "22.50", "0");
    // Amounts finer than a cent end up in whole cents: 75.00 + 120.004 shows as 195.00, and 37.50
    // + 60.005 as 97.51.
    deduct(*payroll, SalariedEmployee, Retirement401K, "120.004", "60.005");
    deduct(*payroll, SalariedEmployee, Garnishment, "100.00", "0");

    // Both employees' 401K amounts share one entry. Their match has its own, as its account and
    // description differ though payee and batch are the same. The two deductions with a match of 0
    // get no match entry. The comparison covers the order of the queue too.
    EXPECT_EQ(payables(*payroll), (std::vector<std::string>{
                                      "500/7 2110 401K Retirement 195.00",
                                      "500/7 2120 Match: 401K Retirement 97.51",
                                      "510/7 2130 Union Dues 22.50",
                                      "521/7 2140 Wage Garnishment 100.00", // the employee's own payee
                                  }));
}

// One deduction of the hourly employee, with the 401K's definition and the employee's row of it
// changed as the case says, and what the liabilities hold afterwards.
struct LiabilityCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // May be null, as may `own`: the row concerned then keeps the values the test company gave it.
    std::function<void(data::PRDED::Record&)> definition;
    std::function<void(data::PREMPD::Record&)> own;
    const char* amount;
    const char* match;
    std::vector<std::string> queued;
};

class SaveAPDedCases : public SaveAPDedTest, public ::testing::WithParamInterface<LiabilityCase> {};

TEST_P(SaveAPDedCases, QueuesWhatTheCaseSays)
{
    const LiabilityCase& c = GetParam();
    // A std::function made from nullptr is false here; calling it would throw
    // std::bad_function_call.
    if (c.definition)
        changeDeduction(Retirement401K, c.definition);
    if (c.own)
        changeEmployeeDeduction(HourlyEmployee, Retirement401K, c.own);
    auto payroll = newPayrollRun();
    deduct(*payroll, HourlyEmployee, Retirement401K, c.amount, c.match);
    EXPECT_EQ(payables(*payroll), c.queued);
}

using Lines = std::vector<std::string>;

// Rounding decides whether there is an entry at all: 0.004 becomes 0.00 and queues nothing, while
// 0.005 becomes 0.01 and queues both the amount and the match. The two are judged separately, so a
// match can be queued beside an amount of 0.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SaveAPDedCases,
    ::testing::Values(
        LiabilityCase{"NoPayeeQueuesNothing",
                      [](data::PRDED::Record& d) { d.APVendorID = d.MatchAPVendorID = 0; }, nullptr, "5000.00",
                      "2500.00", Lines{}},
        LiabilityCase{"NoBatchQueuesNothing", [](data::PRDED::Record& d) { d.APBatchID = d.MatchAPBatchID = 0; },
                      nullptr, "5000.00", "2500.00", Lines{}},
        LiabilityCase{"TheMatchWithoutBatchStaysOut", [](data::PRDED::Record& d) { d.MatchAPBatchID = 0; },
                      nullptr, "10.00", "5.00", Lines{"500/7 2110 401K Retirement 10.00"}},
        LiabilityCase{"LessThanHalfACentIsNothing", nullptr, nullptr, "0.004", "0.004", Lines{}},
        LiabilityCase{"HalfACentIsACent", nullptr, nullptr, "0.005", "0.005",
                      Lines{"500/7 2110 401K Retirement 0.01", "500/7 2120 Match: 401K Retirement 0.01"}},
        LiabilityCase{"TheMatchAloneIsQueued", nullptr, nullptr, "0", "12.25",
                      Lines{"500/7 2120 Match: 401K Retirement 12.25"}},
        LiabilityCase{"TheMatchGoesToItsOwnPayeeAndBatch",
                      [](data::PRDED::Record& d) {
                          // Only the match's payee and batch change, so the employee amount stays
                          // at 500/7 while the match moves to 530/8.
                          d.MatchAPVendorID = 530;
                          d.MatchAPBatchID = 8;
                      },
                      nullptr, "10.00", "5.00",
                      Lines{"500/7 2110 401K Retirement 10.00", "530/8 2120 Match: 401K Retirement 5.00"}},
        LiabilityCase{"TheEmployeesOwnPayeeAndBatchWin", nullptr,
                      [](data::PREMPD::Record& r) {
                          // The employee's row overrides field by field. No batch is set for the
                          // match here, so it goes to the employee's payee 541 but keeps the
                          // deduction's batch 7.
                          r.APVendorID = 540;
                          r.APBatchID = 9;
                          r.MatchAPVendorID = 541;
                      },
                      "10.00", "5.00",
                      Lines{"540/9 2110 401K Retirement 10.00", "541/7 2120 Match: 401K Retirement 5.00"}},
        LiabilityCase{"AnOwnBatchAloneKeepsTheDeductionsPayee", nullptr,
                      [](data::PREMPD::Record& r) { r.APBatchID = 9; }, "10.00", "0",
                      Lines{"500/9 2110 401K Retirement 10.00"}}),
    [](const ::testing::TestParamInfo<LiabilityCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SaveAPDedTest, ChecksOfTheRunAddUpAndVoidsTakeBack)
{
    auto payroll = newPayrollRun();
    // Same payee, batch, account and description both times, so the second check raises the first
    // one's entry: 22.50 + 18.25 = 40.75.
    deduct(*payroll, HourlyEmployee, UnionDues, "22.50", "0");
    deduct(*payroll, HourlyEmployee, UnionDues, "18.25", "0");
    EXPECT_EQ(payables(*payroll), (Lines{"510/7 2130 Union Dues 40.75"}));

    // A negative amount is subtracted from the existing entry. An entry brought to 0.00 is kept,
    // unlike a new amount of 0, which makes none, and the next -5.00 takes it below zero.
    deduct(*payroll, HourlyEmployee, UnionDues, "-40.75", "0");
    EXPECT_EQ(payables(*payroll), (Lines{"510/7 2130 Union Dues 0.00"})) << "an entry at 0 stays";
    deduct(*payroll, HourlyEmployee, UnionDues, "-5.00", "0");
    EXPECT_EQ(payables(*payroll), (Lines{"510/7 2130 Union Dues -5.00"}));
}

TEST_F(SaveAPDedTest, PaysNothingWhenLiabilitiesAreNotPaidThroughPayables)
{
    auto payroll = newPayrollRun();
    // Changed after the run was made, so the empty queue holds only if the setting is looked up
    // later than that.
    changeSetup([](data::SYSTEMS::Record& setup) { setup.PayrollLiabilitiesToAP = 0; });
    deduct(*payroll, HourlyEmployee, Retirement401K, "75.00", "37.50");
    EXPECT_TRUE(payables(*payroll).empty());
}

// The callers save the week's totals first; a deduction that cannot be read there must not be
// paid to the payee of the deduction read before it.
TEST_F(SaveAPDedTest, AnUnreadableDeductionQueuesNothing)
{
    auto payroll = newPayrollRun();
    payroll->DeductionNumber = UnionDues;
    payroll->WorkDecimal = dec("22.50");
    EXPECT_EQ(payroll::SavePRDedWTD(*payroll), 0);
    EXPECT_EQ(payroll::SaveAPDed(*payroll), 0);

    // No deduction 9 is set up. Both calls still return 0, so the queue is what tells the outcome
    // apart.
    payroll->DeductionNumber = 9;
    payroll->WorkDecimal = dec("5.00");
    EXPECT_EQ(payroll::SavePRDedWTD(*payroll), 0);
    EXPECT_EQ(payroll::SaveAPDed(*payroll), 0);
    // Had the union dues row still been used for deduction 9, this entry would stand at 22.50 +
    // 5.00 = 27.50.
    EXPECT_EQ(payables(*payroll), (Lines{"510/7 2130 Union Dues 22.50"}));
}

TEST_F(SaveAPDedTest, LeavesTheDeductionBuffersAsTheCallerHadThem)
{
    auto payroll = newPayrollRun();
    data::Table<data::PRDED>& deductions = session().access<data::PRDED>();
    // Parks the union dues rows in both table buffers, as a caller in the middle of its own work
    // would have them.
    deductions.rec().DedNumber = UnionDues;
    ASSERT_EQ(deductions.tryFetch(data::PRDED::KeyDedNumber), 0);
    data::Table<data::PREMPD>& own = session().access<data::PREMPD>();
    own.clear();
    own.rec().EmployeeID = HourlyEmployee;
    own.rec().DedNumber = UnionDues;
    ASSERT_EQ(own.tryFetch(data::PREMPD::KeyEmployeeDed), 0);

    // Another employee and another deduction than the parked rows, so a buffer that was not put
    // back would show in the checks below.
    deduct(*payroll, SalariedEmployee, Garnishment, "100.00", "0");
    EXPECT_EQ(deductions.rec().DedNumber, UnionDues);
    EXPECT_EQ(own.rec().EmployeeID, HourlyEmployee);
    EXPECT_EQ(own.rec().DedNumber, UnionDues);
    EXPECT_EQ(payables(*payroll), (Lines{"521/7 2140 Wage Garnishment 100.00"}));
}

} // namespace
} // namespace corlane::cormisc::testing
