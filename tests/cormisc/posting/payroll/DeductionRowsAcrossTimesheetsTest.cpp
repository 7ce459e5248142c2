// The deduction rows a check's deduction lines raise (the deduction's week totals, the employee's
// deduction row, the check's deduction row), held over the employee's timesheets of a pass: what
// ever else writes them meanwhile, the store ends with the rows a write per line would have left,
// rows raised in a transaction that was undone are never written late, and a store that refuses
// the writes logs what writing line by line logged.

#include "DistributionCompany.h"
#include "PayrollTestSupport.h"

#include "cormisc/posting/payroll/DeductionRows.h"
#include "cormisc/posting/payroll/HeldStateRows.h"
#include "cormisc/posting/payroll/SavePRDedWTD.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing::linedistribution {
namespace {

constexpr std::uint16_t Dues = 1;

class DeductionRowsAcrossTimesheets : public ::testing::Test {
public:
    void SetUp() override
    {
        data::Table<data::PRDED>& deductions = company.session().access<data::PRDED>();
        ASSERT_EQ(deductions.open(), 0);
        deductions.clear();
        deductions.rec().DedNumber = Dues;
        deductions.rec().DESCRIPTION = "Union dues";
        ASSERT_EQ(deductions.insert(), 0);
        company.startRun("500.00");
    }

    // A deduction line of `amount` with a match of a tenth of it, as pass 2 computes it.
    void deductionLine(const char* amount)
    {
        payroll::PayrollRun& pay = *company.pay;
        pay.DeductionNumber = Dues;
        pay.WorkDecimal = dec(amount);
        pay.CurrentMatchAmount = dec(amount) / Decimal(10);
        pay.DeductionState = "CA";
        pay.DeductionLocality = "";
        pay.DetailCall = 1;
        ASSERT_EQ(payroll::FillDeduction(pay), 0);
        pay.run.runState = payroll::PayrollRunState::DeductionLine;
        ASSERT_EQ(payroll::SavePRDedWTD(pay), 0);
        pay.run.runState = payroll::PayrollRunState::Distributing;
        ASSERT_EQ(payroll::SavePREmpDWTD(pay), 0);
        pay.DetailCall = 0;
    }

    // One timesheet of the employee as PRdetail computes it in pass 2, its lines in between.
    void timesheet(bool moreFollow, const std::function<void()>& lines)
    {
        payroll::PayrollRun& pay = *company.pay;
        pay.run.runState = payroll::PayrollRunState::Distributing;
        pay.HeldEmployee.moreTimesheetsFollow = moreFollow;
        {
            const payroll::HoldingStateRows rows(pay);
            lines();
        }
        pay.HeldEmployee.moreTimesheetsFollow = false;
    }

    // "week amount/match/other pay" of the deduction, "week amount/match/current" of the
    // employee's row and "amount/match" of each of the check's rows, as stored.
    std::string stored()
    {
        data::Session& session = company.session();
        std::string text;
        data::Table<data::PRDED>& deductions = session.access<data::PRDED>();
        deductions.clear();
        deductions.rec().DedNumber = Dues;
        if (deductions.tryFetch(data::PRDED::KeyDedNumber) == 0)
            text += Decimal(deductions.rec().WTDAmount).toString(2) + "/" + Decimal(deductions.rec().WTDMatch).toString(2) +
                    "/" + Decimal(deductions.rec().WTDOtherPay).toString(2);
        data::Table<data::PREMPD>& own = session.access<data::PREMPD>();
        own.clear();
        own.rec().EmployeeID = Employee;
        own.rec().DedNumber = Dues;
        text += " employee ";
        if (own.tryFetch(data::PREMPD::KeyEmployeeDed) == 0)
            text += Decimal(own.rec().WTDAmount).toString(2) + "/" + Decimal(own.rec().WTDMatch).toString(2) + "/" +
                    Decimal::fromDouble(own.rec().CurAmount, 2).toString(2);
        data::Table<data::PRTDED>& rows = session.access<data::PRTDED>();
        text += " check";
        if (rows.setStored() == 0)
            while (rows.tryNext() == 0)
                text += " " + Decimal(rows.rec().Amount).toString(2) + "/" + Decimal(rows.rec().Match).toString(2);
        return text;
    }

    // Another routine of the run adds 100.00 to the stored deduction totals, employee row and
    // check row, each read and written through the run's own buffers.
    void raisedBehindTheLines()
    {
        data::Session& session = company.session();
        data::Table<data::PRDED>& deductions = session.access<data::PRDED>();
        deductions.clear();
        deductions.rec().DedNumber = Dues;
        ASSERT_EQ(deductions.tryFetch(data::PRDED::KeyDedNumber), 0);
        deductions.rec().WTDAmount = Decimal(deductions.rec().WTDAmount) + Decimal(100);
        ASSERT_EQ(deductions.tryUpdate(), 0);
        data::Table<data::PREMPD>& own = session.access<data::PREMPD>();
        own.clear();
        own.rec().EmployeeID = Employee;
        own.rec().DedNumber = Dues;
        ASSERT_EQ(own.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
        own.rec().WTDAmount = Decimal(own.rec().WTDAmount) + Decimal(100);
        ASSERT_EQ(own.tryUpdate(), 0);
        data::Table<data::PRTDED>& rows = session.access<data::PRTDED>();
        ASSERT_EQ(rows.setStored(), 0);
        ASSERT_EQ(rows.tryNext(), 0);
        rows.rec().Amount = Decimal(rows.rec().Amount) + Decimal(100);
        ASSERT_EQ(rows.tryUpdate(), 0);
    }

    std::vector<std::string> logLinesWith(const std::string& text)
    {
        std::vector<std::string> found;
        for (const std::string& line : company.runLog())
            if (line.find(text) != std::string::npos)
                found.push_back(line.substr(15));
        return found;
    }

    DistributionCompany company;
};

struct BetweenCase {
    const char* name;
    bool inTransaction; // the timesheets are computed inside a transaction
    // Between the employee's second timesheet (whose rows are kept for the next) and the third.
    void (*between)(DeductionRowsAcrossTimesheets& test);
    bool thirdComputed;
    const char* stored; // as stored()
};

class DeductionRowsBetweenTimesheets : public DeductionRowsAcrossTimesheets,
                                       public ::testing::WithParamInterface<BetweenCase> {};

TEST_P(DeductionRowsBetweenTimesheets, TheStoreEndsWithTheRowsAWritePerLineLeft)
{
    const BetweenCase& c = GetParam();
    if (c.inTransaction) {
        ASSERT_EQ(company.session().logout(1, {&data::PRDED::def(), &data::PREMPD::def(), &data::PRTDED::def()}), 0);
    }
    timesheet(true, [&] { deductionLine("10.00"); });
    timesheet(true, [&] { deductionLine("5.20"); });
    c.between(*this);
    if (c.thirdComputed)
        timesheet(false, [&] { deductionLine("1.50"); });
    else
        company.pay->HeldEmployee.write(*company.pay);

    EXPECT_EQ(stored(), c.stored);
    for (const std::string& line : company.runLog())
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Timesheets, DeductionRowsBetweenTimesheets,
    ::testing::Values(
        BetweenCase{"NothingBetween", false, [](DeductionRowsAcrossTimesheets&) {}, true,
                    "16.70/1.67/16.70 employee 16.70/1.67/16.70 check 16.70/1.67"},
        BetweenCase{"AnotherRoutineRaisesTheStoredRows", false,
                    [](DeductionRowsAcrossTimesheets& fixture) { fixture.raisedBehindTheLines(); },
                    true, "116.70/1.67/16.70 employee 116.70/1.67/16.70 check 116.70/1.67"},
        BetweenCase{"TheNextTimesheetNotComputed", false, [](DeductionRowsAcrossTimesheets&) {}, false,
                    "15.20/1.52/15.20 employee 15.20/1.52/15.20 check 15.20/1.52"},
        BetweenCase{"TheTransactionUndone", true,
                    [](DeductionRowsAcrossTimesheets& fixture) {
                        ASSERT_EQ(fixture.company.session().rollback(), 0);
                    },
                    true, "1.50/0.15/1.50 employee 1.50/0.15/1.50 check 1.50/0.15"},
        BetweenCase{"TheTransactionUndoneAndNoTimesheetFollows", true,
                    [](DeductionRowsAcrossTimesheets& fixture) {
                        ASSERT_EQ(fixture.company.session().rollback(), 0);
                    },
                    false, "0.00/0.00/0.00 employee  check"}),
    [](const ::testing::TestParamInfo<BetweenCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Another routine writes the rows between two deduction lines of one timesheet: the second line
// adds to what is stored then.
TEST_F(DeductionRowsAcrossTimesheets, ARowWrittenBetweenTwoLinesIsReadAgain)
{
    timesheet(false, [&] {
        deductionLine("10.00");
        deductionLine("5.20");
        raisedBehindTheLines();
        deductionLine("1.50");
        deductionLine("0.30");
    });
    EXPECT_EQ(stored(), "117.00/1.70/17.00 employee 117.00/1.70/17.00 check 117.00/1.70");
}

struct HeldDeductionRefusal {
    const char* name;
    const char* when; // the SQL condition on NEW of the refused PRDED updates; "" for every one
    const char* stored;  // the deduction's totals at the end
    int failures;        // "- Write PRDed, SavePRDedWTD" lines
};

class DeductionRowsRefused : public DeductionRowsAcrossTimesheets,
                             public ::testing::WithParamInterface<HeldDeductionRefusal> {};

// The store refuses some of the deduction totals' writes: the week totals and the failure lines
// are those of a write per line, each line adding to what the store holds.
TEST_P(DeductionRowsRefused, TheTotalsAndFailuresAreThoseOfAWritePerLine)
{
    const HeldDeductionRefusal& c = GetParam();
    company.refuseUpdates(data::PRDED::def(), c.when);
    timesheet(true, [&] { deductionLine("10.00"); });
    timesheet(true, [&] {
        deductionLine("5.20");
        deductionLine("1.50");
    });
    timesheet(false, [&] { deductionLine("0.30"); });

    EXPECT_EQ(stored().substr(0, stored().find(' ')), c.stored);
    EXPECT_EQ(logLinesWith("Write PRDed, SavePRDedWTD").size(), static_cast<std::size_t>(c.failures));
    EXPECT_EQ(stored().substr(stored().find(' ')), " employee 17.00/1.70/17.00 check 17.00/1.70");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, DeductionRowsRefused,
    ::testing::Values(
        HeldDeductionRefusal{"EveryWrite", "", "0.00/0.00/0.00", 4},
        // 10.00, then 15.20 refused, then 11.50, then 11.80.
        HeldDeductionRefusal{"OverTwelve", "NEW.WTDAmount > 1200", "11.80/1.18/11.80", 1},
        // 10.00 refused, 5.20, 6.70, 7.00.
        HeldDeductionRefusal{"OverNine", "NEW.WTDAmount > 900", "7.00/0.70/7.00", 1}),
    [](const ::testing::TestParamInfo<HeldDeductionRefusal>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
} // namespace corlane::cormisc::testing::linedistribution
