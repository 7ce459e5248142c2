// A check computed through the driver reads the year row of its own employee and year: social
// security stops at the year's maximum less what the row holds withheld (the employer's share at
// its own maximum less the employer's year), additional Medicare starts from the row's Medicare,
// and a yearly match cap counts the deduction's year amount. A week of 40 hours at 50.00 gives a
// gross of 2,000.00: 124.00 social security and 29.00 Medicare at the year's rates, a maximum of
// 10,453.20 each side, additional Medicare of 0.9% above 200,000.00 (2,900.00 of Medicare).

#include "PaycheckCompany.h"

namespace corlane::cormisc::payroll::testing {
namespace {

constexpr std::uint32_t SecondWorker = 8;

// The employee's year row of the pay year with the figures `change` sets. The buffer is left
// empty, as it stands when a run begins.
void addYearRow(PaycheckCompany& company, std::uint32_t employee, const std::function<void(data::PRPRIOR::Record&)>& change)
{
    data::Table<data::PRPRIOR>& years = company.session().access<data::PRPRIOR>();
    years.clear();
    years.rec().EmployeeID = static_cast<std::int32_t>(employee);
    years.rec().EarningsYear = PayYear;
    change(years.rec());
    ASSERT_EQ(years.tryPrimeAutoInc(), 0);
    ASSERT_EQ(years.tryInsert(), 0);
    years.clear();
}

void addSecondWorker(PaycheckCompany& company)
{
    company.addEmployee(SecondWorker, [](data::PREMP::Record& employee) {
        employee.PayPeriods = Decimal(52);
        employee.TaxTable = "Single";
        employee.W4Year = Decimal(2019);
        employee.FICASubject = 1;
    });
}

// The worker's check takes social security and Medicare.
void makeSubject(PaycheckCompany& company)
{
    company.changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.FICASubject = 1; });
}

std::int32_t weekOf(PaycheckCompany& company, std::uint32_t employee)
{
    const std::int32_t sheet = company.addTimesheet(employee);
    company.addHours(sheet, "40", "50.00", [](data::PRTIMDET::Record& line) { line.UnempState = "TX"; });
    return sheet;
}

// The check of `employee` with pass 2 spreading it over its lines, as the run computes it after
// the employee before.
std::uint8_t computeWithLines(PaycheckCompany& company, std::uint32_t employee, std::int32_t sheet,
                              std::uint32_t transId)
{
    company.newPayroll(lineDistributionRoutines());
    company.payroll->run.PostingPeriod = 7;
    return company.driver->computeCheck(
        EmployeeCheck{employee, transId, {sheet}},
        [&](PayrollRun& figures) { PaycheckBetweenPasses(figures, *company.control); },
        [&](PayrollRun& figures) { PaycheckAfterPasses(figures, *company.control); });
}

TEST(PaycheckYearToDateTest, ContributionsStartFromTheEmployeesYearRow)
{
    struct Case {
        const char* name;
        const char* socialSecurityToDate;
        const char* employerToDate;
        const char* medicareToDate;
        const char* socialSecurity;
        const char* employerSocialSecurity;
        const char* medicare; // withheld, the additional rate included
        const char* additionalMedicare;
    };
    const Case cases[] = {
        {"no year row figures", "0", "0", "0", "124.00", "124.00", "29.00", "0.00"},
        {"below the maximum", "10000.00", "10000.00", "0", "124.00", "124.00", "29.00", "0.00"},
        {"crossing the maximum", "10400.00", "10420.00", "0", "53.20", "33.20", "29.00", "0.00"},
        {"at the maximum", "10453.20", "10453.20", "0", "0.00", "0.00", "29.00", "0.00"},
        {"over the maximum", "10500.00", "10500.00", "0", "0.00", "0.00", "29.00", "0.00"},
        {"Medicare below the threshold", "0", "0", "2800.00", "124.00", "124.00", "29.00", "0.00"},
        // 20.00 below the threshold, 9.00 above it at (1 + 0.9 / 1.45): 14.59.
        {"Medicare across the threshold", "0", "0", "2880.00", "124.00", "124.00", "34.59", "5.59"},
        {"Medicare past the threshold", "0", "0", "3000.00", "124.00", "124.00", "47.00", "18.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaycheckCompany company;
        makeSubject(company);
        addYearRow(company, Worker, [&](data::PRPRIOR::Record& year) {
            year.YTDSOCIALSECURITYUSER = dec(c.socialSecurityToDate);
            year.SSEmployerYTD = dec(c.employerToDate);
            year.YTDMEDICAREUSER = dec(c.medicareToDate);
            year.YTDFEDGROSSUSER = dec("90000.00");
        });
        ASSERT_EQ(company.computePaycheck({weekOf(company, Worker)}), 0);
        const data::PRTRANS::Record check = company.check();
        EXPECT_EQ(cents(check.SSWITHHELD), c.socialSecurity);
        EXPECT_EQ(cents(company.payroll->tax.PensionContribution), c.employerSocialSecurity);
        EXPECT_EQ(cents(check.MCWITHHELD), c.medicare);
        EXPECT_EQ(cents(check.AddMedicareWH), c.additionalMedicare);
        EXPECT_TRUE(company.logged("rror").empty()) << company.logged("rror").front();
    }
}

// Two employees one after the other, as a batch posts them: each check reads its own year row,
// never the one the check before left in the buffer.
TEST(PaycheckYearToDateTest, EachEmployeeOfABatchReadsHisOwnYearRow)
{
    struct Case {
        const char* name;
        const char* firstToDate;
        const char* secondToDate;
        const char* firstWithheld;
        const char* secondWithheld;
    };
    const Case cases[] = {
        {"the first at the maximum", "10453.20", "0", "0.00", "124.00"},
        {"the second at the maximum", "0", "10453.20", "124.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaycheckCompany company;
        makeSubject(company);
        addSecondWorker(company);
        addYearRow(company, Worker, [&](data::PRPRIOR::Record& year) {
            year.YTDSOCIALSECURITYUSER = dec(c.firstToDate);
            year.SSEmployerYTD = dec(c.firstToDate);
        });
        addYearRow(company, SecondWorker, [&](data::PRPRIOR::Record& year) {
            year.YTDSOCIALSECURITYUSER = dec(c.secondToDate);
            year.SSEmployerYTD = dec(c.secondToDate);
        });
        const std::int32_t first = weekOf(company, Worker);
        const std::int32_t second = weekOf(company, SecondWorker);
        ASSERT_EQ(computeWithLines(company, Worker, first, FirstCheck), 0);
        ASSERT_EQ(computeWithLines(company, SecondWorker, second, FirstCheck + 1), 0);
        EXPECT_EQ(cents(company.check(FirstCheck).SSWITHHELD), c.firstWithheld);
        EXPECT_EQ(cents(company.check(FirstCheck + 1).SSWITHHELD), c.secondWithheld);
        EXPECT_TRUE(company.logged("PRPrior").empty()) << company.logged("PRPrior").front();
    }
}

// A match capped at 500.00 a year against the deduction's year amount as the user keeps it.
TEST(PaycheckYearToDateTest, AYearlyMatchCapCountsTheDeductionsYearAmount)
{
    constexpr std::uint16_t Ded = 3;
    struct Case {
        const char* name;
        const char* yearAmount;
        const char* match;
    };
    const Case cases[] = {
        {"cap far", "0", "50.00"},
        {"cap near", "480.00", "20.00"},
        {"cap reached", "500.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaycheckCompany company;
        company.defineDeduction(Ded, "Flat Amount", [](data::PRDED::Record& deduction) {
            deduction.HasMatch = 1;
            deduction.MatchPercent = dec("50");
            deduction.MatchMethod = 3;
            deduction.MatchLimit = 500;
        });
        company.addEmployeeDeduction(Ded, 1, "100");
        data::Table<data::PRPRIORD>& years = company.session().access<data::PRPRIORD>();
        years.clear();
        years.rec().EmployeeID = static_cast<std::int32_t>(Worker);
        years.rec().DEDNUMBER = Decimal(Ded);
        years.rec().EarningsYear = PayYear;
        years.rec().YearAmountUser = dec(c.yearAmount);
        ASSERT_EQ(years.tryPrimeAutoInc(), 0);
        ASSERT_EQ(years.tryInsert(), 0);
        years.clear();
        ASSERT_EQ(company.computePaycheck({weekOf(company, Worker)}), 0);
        const std::vector<data::PRTDED::Record> rows = company.checkDeductions(Ded);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(cents(rows.front().Amount), "100.00");
        EXPECT_EQ(cents(rows.front().Match), c.match);
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
