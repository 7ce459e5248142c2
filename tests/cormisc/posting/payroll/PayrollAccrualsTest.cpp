// A line's employer costs carried by accrual accounts: taken out of the line's cost and queued
// by job or department.

#include "DistributionCompany.h"

#include "cormisc/posting/payroll/PayrollAccruals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing::linedistribution {
namespace {

// Loads one timesheet line's costs by hand and checks how they are split between the line itself
// and the accrual queues. A test writes its settings into the setup buffer and calls line();
// PRDetailWageBase then takes the accrued categories out of WorkAmount, and AddAccruals queues
// what was taken. The tests read the queues back as text through entries(). GoogleTest builds a
// new fixture for each test, so settings and queued amounts do not carry over from one to the
// next.
class PayrollAccrualsTest : public ::testing::Test {
protected:
    void SetUp() override { company.startRun("100.00"); }

    data::SYSTEMS::Record& setup() { return company.session().rec<data::SYSTEMS>(); }

    // A line of `kind` on `account` and job 100 whose cost carries 6.20 of social security,
    // 1.45 of employer Medicare, 3.00 of unemployment and 25.00 of workers' compensation.
    void line(const char* kind, const char* account = "5200")
    {
        data::PRDETAIL::Record& detail = company.session().rec<data::PRDETAIL>();
        // The buffer is shared by the whole session, so it is emptied first; otherwise the
        // overtime and premium figures of an earlier line would count in this one.
        detail = data::PRDETAIL::Record{};
        detail.DetailType = kind;
        detail.JobID = "100";
        detail.AccountNumber = account;
        detail.REGRATE = 10;
        payroll::PayrollRun& pay = *company.pay;
        pay.resetLine();
        pay.distribution.LineSocialSecurity = dec("6.20");
        pay.distribution.LineMedicare = dec("1.45");
        // Both Medicare shares are set to the same 1.45, but WorkAmount below counts one of them:
        // 6.20 + 1.45 + 3.00 + 25.00 = 35.65.
        pay.distribution.LineEmployerMedicare = dec("1.45");
        pay.line.LineSUTA = dec("3.00");
        pay.line.LineWorkComp = dec("25.00");
        pay.WorkAmount = dec("35.65");
    }

    // Writes each entry as department, slash, job, space and amount with two decimals, so an entry
    // without a job reads "0/ 6.00" and one without a department "/100 50.00".
    std::vector<std::string> entries(Queue<payroll::FieldAccrualEntry>& queue)
    {
        std::vector<std::string> result;
        queue.startWalk();
        while (queue.next() == 0)
            result.push_back(queue.buffer.Department.str() + "/" + queue.buffer.JobID.str() + " " +
                             Decimal(queue.buffer.Amount).toString(2));
        return result;
    }

    DistributionCompany company;
};

TEST_F(PayrollAccrualsTest, AJobLineKeepsWhatIsDistributedAndQueuesTheRestByJobOrDepartment)
{
    setup().FieldAccrualsFICA = "Distribute";
    setup().FieldAccrualsUnemployment = "2150";     // an account: queued by department
    setup().FieldAccrualsWorkComp = "01-900B";      // a cost code and type: queued by job
    line("Job");
    ASSERT_EQ(payroll::PRDetailWageBase(*company.pay), 0);
    // Unemployment and workers' compensation leave the cost, 35.65 - 3.00 - 25.00, while the
    // distributed 6.20 + 1.45 stays in it.
    EXPECT_EQ(company.pay->WorkAmount, dec("7.65"));
    EXPECT_EQ(company.pay->distribution.AccrualsPending, 1);
    ASSERT_EQ(payroll::AddAccruals(*company.pay), 0);
    // The same line a second time must add to the entries already queued, not make new ones: 3.00
    // twice is 6.00 and 25.00 twice is 50.00.
    line("Job");
    ASSERT_EQ(payroll::AddAccruals(*company.pay), 0);

    EXPECT_TRUE(entries(company.pay->FieldFICAQue).empty());
    EXPECT_EQ(entries(company.pay->FieldUnempQue), std::vector<std::string>{"0/ 6.00"});
    EXPECT_EQ(entries(company.pay->FieldWorkCompQue), std::vector<std::string>{"/100 50.00"});
}

TEST_F(PayrollAccrualsTest, AnOfficeLineQueuesItsCategoriesInOneEntryOfItsDepartment)
{
    setup().OfficeAccrualsFICA = "2100";
    setup().OfficeAccrualsWorkComp = "2110";
    setup().UseDepartments = 1;
    // With three segments of two digits, account 105200 splits into 10, 52 and 00, and segment 2
    // gives department 52.
    setup().DepartmentSegment = 2;
    setup().AccountSegment1Length = 2;
    setup().AccountSegment2Length = 2;
    setup().AccountSegment3Length = 2;
    line("G/L Account", "105200");
    ASSERT_EQ(payroll::PRDetailWageBase(*company.pay), 0);
    // No unemployment setting is made for office lines, so its 3.00 stays in the cost: 35.65 -
    // 7.65 - 25.00.
    EXPECT_EQ(company.pay->WorkAmount, dec("3.00"));
    ASSERT_EQ(payroll::AddAccruals(*company.pay), 0);
    line("G/L Account", "105200");
    ASSERT_EQ(payroll::AddAccruals(*company.pay), 0);
    // An account with a letter has no department of its own.
    line("G/L Account", "10A200");
    ASSERT_EQ(payroll::AddAccruals(*company.pay), 0);

    Queue<payroll::OfficeAccrualEntry>& office = company.pay->OfficeAccrualsQue;
    // Two equal lines share the entry of department 52, and the account with a letter falls to an
    // entry of department 0.
    ASSERT_EQ(office.records(), 2u);
    ASSERT_EQ(office.get(1), 0);
    EXPECT_EQ(office.buffer.Department.str(), "52");
    // Two lines of 6.20 + 1.45 make 15.30; the next slot stays at zero because its category has no
    // setting.
    EXPECT_EQ(Decimal(office.buffer.Amounts[0]), dec("15.30"));
    EXPECT_TRUE(Decimal(office.buffer.Amounts[1]).isZero());
    EXPECT_EQ(Decimal(office.buffer.Amounts[2]), dec("50.00"));
    ASSERT_EQ(office.get(2), 0);
    EXPECT_EQ(office.buffer.Department.str(), "0");
}

TEST_F(PayrollAccrualsTest, ACanadianLineAccruesTheEmployerInsuranceItsCostCarried)
{
    setup().Country = 1;
    setup().FieldAccrualsFICA = "2100";
    line("Job");
    // The employee's EI share 1.45; the employer's, 1.4 times as much, is what the cost carries.
    company.pay->distribution.LineEmployerMedicare = dec("2.03");
    company.pay->WorkAmount = dec("36.23");
    ASSERT_EQ(payroll::PRDetailWageBase(*company.pay), 0);
    // 36.23 less 6.20 and 2.03. Using the employee's 1.45 instead would leave 28.58 in the cost
    // and queue 7.65.
    EXPECT_EQ(company.pay->WorkAmount, dec("28.00"));
    ASSERT_EQ(payroll::AddAccruals(*company.pay), 0);
    EXPECT_EQ(entries(company.pay->FieldFICAQue), std::vector<std::string>{"0/ 8.23"});
}

TEST_F(PayrollAccrualsTest, SocialSecurityThatTheCostLeftOutIsNotAccruedEither)
{
    // An employee subject to FICA kind 2 in the payroll year 2010: the employer's social
    // security is in neither the check nor the line's cost.
    setup().FieldAccrualsFICA = "2100";
    company.pay->PayrollYear = 2010;
    company.session().rec<data::PREMP>().FICASubject = 2;
    line("Job");
    // This cost is 1.45 + 3.00 + 25.00, without the 6.20 that line() still puts in
    // LineSocialSecurity. Taking that 6.20 out as well would leave 21.80 instead of 28.00.
    company.pay->WorkAmount = dec("29.45");
    ASSERT_EQ(payroll::PRDetailWageBase(*company.pay), 0);
    EXPECT_EQ(company.pay->WorkAmount, dec("28.00"));
    ASSERT_EQ(payroll::AddAccruals(*company.pay), 0);
    EXPECT_EQ(entries(company.pay->FieldFICAQue), std::vector<std::string>{"0/ 1.45"});
}

TEST_F(PayrollAccrualsTest, PremiumEarningsAreTheOvertimeAndPremiumPaidAboveTheRegularRate)
{
    setup().PremiumEarnings = "01-950B";
    struct Case {
        const char* kind;
        double overtimeRate;
        const char* overtimeHours;
        double premiumRate;
        const char* premiumHours;
        const char* excess;
    };
    // The regular rate is 10 from line(), so the second case is 2 x (15 - 10) + 1.5 x (20 - 10) =
    // 25.00 and the last is 3 x 5.25 = 15.75.
    const std::vector<Case> cases{
        {"Job", 15, "2", 0, "0", "10.00"},
        {"Job", 15, "2", 20, "1.5", "25.00"},
        {"Job", 10, "2", 0, "0", "0.00"}, // overtime at the regular rate
        {"Equipment", 15.25, "3", 0, "0", "15.75"},
    };
    for (const Case& c : cases) {
        line(c.kind);
        data::PRDETAIL::Record& detail = company.session().rec<data::PRDETAIL>();
        detail.OVTRATE = c.overtimeRate;
        detail.OVTHOURS = dec(c.overtimeHours);
        detail.PREMIUMRATE = c.premiumRate;
        detail.PREMIUMHOURS = dec(c.premiumHours);
        EXPECT_EQ(payroll::premiumExcess(*company.pay), dec(c.excess)) << c.kind << " " << c.overtimeRate;
    }
    // An equipment line queues its premium earnings and nothing else.
    setup().FieldAccrualsFICA = "2100";
    // The detail buffer still holds the last case, the equipment line worth 15.75, and AddAccruals
    // works on that line. The queue is emptied first so that nothing but this entry can appear in
    // it.
    company.pay->PremiumEarningsQue.free();
    ASSERT_EQ(payroll::AddAccruals(*company.pay), 0);
    EXPECT_EQ(entries(company.pay->PremiumEarningsQue), std::vector<std::string>{"/100 15.75"});
    EXPECT_TRUE(entries(company.pay->FieldFICAQue).empty());
}

TEST(AccrualSettings, AreInUseUnlessBlankOrDistributeAndAreCostCodesWhenATypeFollowsTheDigits)
{
    EXPECT_FALSE(payroll::accrualSettingInUse(""));
    EXPECT_FALSE(payroll::accrualSettingInUse("Distribute"));
    EXPECT_TRUE(payroll::accrualSettingInUse("2100"));
    EXPECT_TRUE(payroll::accrualSettingIsCostCode("01-900B", 6));
    // Leading blanks do not hide the cost code.
    EXPECT_TRUE(payroll::accrualSettingIsCostCode("  01-900L", 6));
    EXPECT_FALSE(payroll::accrualSettingIsCostCode("2100", 6));
    // A hyphen followed by digits alone is still an account, because no type letter comes after
    // them.
    EXPECT_FALSE(payroll::accrualSettingIsCostCode("2100-000001", 6));
}

} // namespace
} // namespace corlane::cormisc::testing::linedistribution
