// The taxes and contributions as the payroll run computes them between the passes of one
// employee's check: the year's figures, the unpaid checks, the contributions and the federal
// tax land in the check row the run writes, and the row being built is not lost to the reading
// of the employee's other checks.

#include "TaxCompany.h"

namespace corlane::cormisc::payroll::testing {
namespace {

TEST(TaxBetweenPassesTest, CheckRowCarriesTheContributionsOfItsGross)
{
    TaxCompany company;
    company.addTaxYear([](data::PRTAXYR::Record& year) {
        year.SSRate = dec("6.200");
        year.SSEmployeeRate = dec("6.200");
        year.MedicareRate = dec("1.450");
        year.SSMaxWithheld = dec("10453.20");
        year.SSMaxEmployer = dec("10453.20");
        year.AddlMedicareThreshold = dec("200000.00");
        year.AddlMedicareRate = dec("0.90");
    });
    const std::uint16_t single = company.addTable("US", "Single");
    company.addWeeklyRow(single, 2, "0", 0);
    company.addWeeklyRow(single, 2, "300", 10);
    company.changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.FICASubject = 1; });
    // An earlier check of the employee, posted and not paid, that withheld almost the maximum.
    data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
    checks.clear();
    checks.rec().TransID = 400;
    checks.rec().EmployeeID = Worker;
    checks.rec().SSWITHHELD = dec("10423.20");
    ASSERT_EQ(checks.tryInsert(), 0);

    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addHours(sheet, "40", "25.00");
    company.newPayroll();
    const std::uint8_t stop = company.compute(Worker, {sheet}, [&](PayrollRun& payroll) {
        SetTaxYearFigures(payroll);
        PRPeriodTotals(payroll);
        SocialContributions(payroll);
        payroll.BracketBase = exactReal(company.session().rec<data::PREMP>().CheckGross);
        payroll.PayPeriods = Decimal(52);
        FederalTaxes(payroll, *company.control);
        company.session().rec<data::PRTRANS>().FEDERAL = Decimal(payroll.tax.BracketTax);
    });
    ASSERT_EQ(stop, 0);
    const data::PRTRANS::Record written = company.check();
    EXPECT_EQ(cents(written.SSWages), "1000.00");
    EXPECT_EQ(cents(written.SSWITHHELD), "30.00"); // what the maximum leaves after the unpaid check
    EXPECT_EQ(cents(written.MCWITHHELD), "14.50");
    EXPECT_EQ(cents(written.FEDERAL), "70.00");
    EXPECT_EQ(cents(company.check(400).SSWITHHELD), "10423.20");
    EXPECT_TRUE(company.runLog().empty()) << company.runLog().front();
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
