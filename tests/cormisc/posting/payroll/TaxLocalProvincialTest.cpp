// The local tax (graduated and single-rate localities, a missing table) and the provincial tax
// (each bracket and the period's tax cut to the cent, the provincial credit, the adjusted wage
// that decides only the surtax).

#include "PayrollTestSupport.h"
#include "TaxCompany.h"

#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PRLOCAL.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// Runs the local and the provincial tax on a test company and compares the amount left in
// WorkDecimal, as text in cents, with a figure worked out by hand. Both fixtures follow one path:
// the constructor writes the tax tables, a helper loads the run's wage figures and calls the tax
// step, and the test reads the result, the log or the run state. The provincial helper must look
// up the employee's table before it taxes. The company lives for one test, so calls within a test
// share its log and figures.
class TaxLocalTest : public ::testing::Test {
protected:
    TaxLocalTest()
    {
        for (const auto& [over, rate] : {std::pair{"0", 1.0}, std::pair{"50000.00", 1.5}})
            company.addLocalRow("CITY", over, rate);
        company.addLocalRow("HIGH", "100.00", 2);
        company.addLocalRow("AB", "0", 3);
    }

    // Wage and PayPeriods go in per period and the tax comes back per period in WorkDecimal. The
    // locality and the graduated flag are set straight in the session's record buffers, so no
    // employee or locality row has to be stored.
    std::string localTax(const char* locality, std::uint8_t graduated, const char* wage, int payPeriods)
    {
        company.session().rec<data::PREMPL>().LOCALITYID = locality;
        company.session().rec<data::PRLOCAL>().Graduated = graduated;
        company.payroll->TaxableWage = dec(wage);
        company.payroll->PayPeriods = Decimal(payPeriods);
        EXPECT_EQ(LocalTaxes(*company.payroll, *company.control), 0);
        return cents(company.payroll->WorkDecimal);
    }

    TaxCompany company;
};

TEST_F(TaxLocalTest, LocalityRowsTaxTheAnnualWage)
{
    struct Case {
        const char* locality;
        std::uint8_t graduated;
        const char* wage;
        int payPeriods;
        const char* tax;
    };
    // CITY at 60,000: the single rate takes 1.5 % of the whole wage, 900.00; graduated gives
    // 50,000 x 1 % + 10,000 x 1.5 % = 650.00. 1,000 over 52 periods is 52,000 a year, 530.00 of
    // tax, 10.19 a period. A wage of exactly 50,000 stays in the lower bracket. HIGH starts at
    // 100, so 50 is untaxed, yet its table exists and nothing is logged.
    for (const Case& c : {Case{"CITY", 0, "60000.00", 1, "900.00"}, Case{"CITY", 1, "60000.00", 1, "650.00"},
                          Case{"CITY", 1, "1000.00", 52, "10.19"}, Case{"CITY", 1, "50000.00", 1, "500.00"},
                          Case{"HIGH", 1, "50.00", 1, "0.00"}})
        EXPECT_EQ(localTax(c.locality, c.graduated, c.wage, c.payPeriods), c.tax) << c.locality << " " << c.wage;
    EXPECT_TRUE(company.runLog().empty());
}

TEST_F(TaxLocalTest, LocalityWithoutRowsIsLogged)
{
    // "AA" sorts before "AB": the row met belongs to another locality.
    EXPECT_EQ(localTax("AA", 1, "1000.00", 1), "0.00");
    // "ZZ" sorts after all the rows, so here the search runs off the end instead of meeting
    // another locality.
    EXPECT_EQ(localTax("ZZ", 1, "1000.00", 1), "0.00");
    const std::vector<std::string> lines = company.runLog();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(cormisc::testing::logHolds(lines, "Error, Missing Local Tax Table: AA"));
    EXPECT_TRUE(cormisc::testing::logHolds(lines, "Error, Missing Local Tax Table: ZZ"));
}

TEST_F(TaxLocalTest, CancelQuestionNamesTheLocalStep)
{
    company.control->requestAtCheck = 1;
    company.company.port.expect("Do you wish to cancel the posting?", "Yes");
    EXPECT_EQ(localTax("CITY", 1, "60000.00", 1), "0.00");
    EXPECT_EQ(company.company.port.shown().back().caption, "(F) Exit Posting Process");
    EXPECT_EQ(company.run->runState, PayrollRunState::Cancelled);
}

class TaxProvincialTest : public ::testing::Test {
protected:
    TaxProvincialTest()
    {
        company.changeSetup([](data::SYSTEMS::Record& setup) { setup.Country = 1; });
        company.addState("ON", [](data::PRSTATE::Record&) {});
    }

    void addProvince(std::vector<std::pair<const char*, double>> brackets,
                     std::function<void(data::PRTAXTBL::Record&)> table = {},
                     std::function<void(data::PREMPS::Record&)> row = {})
    {
        const std::uint16_t id = company.addTable("ON", "Ontario", std::move(table));
        for (const auto& [over, rate] : brackets)
            company.addRow(id, over, rate);
        company.addEmployeeState("ON", [&](data::PREMPS::Record& r) {
            // The id goes into a signed 16-bit field, hence the cast. The table must be added
            // first, because its id is known only then.
            r.TableID = static_cast<std::int16_t>(id);
            if (row)
                row(r);
        });
    }

    // The base for the brackets and the wage for the surtax are separate arguments.
    // FindStateTaxTable has to come after the employee and the state are positioned and before
    // ProvincialTaxes, which works on the table it found.
    std::string provincialTax(const char* annualBase, const char* wage, int payPeriods)
    {
        PayrollRun& payroll = *company.payroll;
        company.readEmployee();
        company.positionState("ON");
        payroll.BracketBase = dec(annualBase);
        payroll.StateWage = dec(wage);
        payroll.TaxableWage = dec(wage);
        payroll.PayPeriods = Decimal(payPeriods);
        EXPECT_EQ(FindStateTaxTable(payroll), 0);
        EXPECT_EQ(ProvincialTaxes(payroll, *company.control), 0);
        return cents(payroll.WorkDecimal);
    }

    TaxCompany company;
};

TEST_F(TaxProvincialTest, EachBracketAndThePeriodTaxAreCutToTheCent)
{
    addProvince({{"0", 1}, {"1000.00", 3}});
    EXPECT_EQ(provincialTax("1234.57", "0", 1), "17.03"); // 7.0371 -> 7.03, plus 10.00
    EXPECT_EQ(provincialTax("1234.90", "0", 1), "17.04"); // 7.047 -> 7.04
    EXPECT_EQ(provincialTax("200.00", "0", 3), "0.66");   // 2.00 over 3 periods
}

TEST_F(TaxProvincialTest, ProvincialCreditAtTheLowestRate)
{
    addProvince({{"0", 1}}, {}, [](data::PREMPS::Record& r) { r.ProvincialClaim = dec("1000.00"); });
    EXPECT_EQ(provincialTax("1234.90", "0", 1), "2.34"); // 12.34 less 1,000 x 1 %
    // The year's CPP and EI raise the credit above the tax: no tax.
    company.payroll->tax.PensionContribution = dec("10.00");
    // With the claim's 10.00 these 15.00 exceed the 12.34 of tax. They have to count in full: at 1
    // % they would add 0.15 and leave 2.19.
    company.payroll->tax.InsurancePremium = dec("5.00");
    EXPECT_EQ(provincialTax("1234.90", "0", 1), "0.00");
    EXPECT_EQ(cents(company.payroll->tax.CanadianCredit), "0.00");
}

TEST_F(TaxProvincialTest, AdjustedWageDecidesOnlyTheSurtax)
{
    addProvince({{"0", 10}}, [](data::PRTAXTBL::Record& t) {
        t.SurtaxFloor1 = dec("50000.00");
        t.SurtaxPct1 = dec("10.00");
    });
    // The wage of 40,000 is under the surtax floor of 50,000, so the tax stays at 10 % of the
    // base. At 60,000 the surtax adds 10 % of the tax, 600.00, not of the wage.
    EXPECT_EQ(provincialTax("60000.00", "40000.00", 1), "6000.00");
    EXPECT_EQ(provincialTax("60000.00", "60000.00", 1), "6600.00");
    EXPECT_EQ(cents(company.payroll->BracketBase), "60000.00"); // TaxableWage x PayPeriods
}

TEST_F(TaxProvincialTest, ExemptionsLowerTheTax)
{
    company.changeState("ON", [](data::PRSTATE::Record& s) { s.ExemptionMethod = 'T'; });
    // Method 'T' takes the 100.00 off the tax: 600.00 - 100.00 = 500.00. Taken off the wage it
    // would give 590.00.
    addProvince({{"0", 10}}, [](data::PRTAXTBL::Record& t) { t.Exemption1 = dec("100.00"); },
                [](data::PREMPS::Record& r) { r.Exemptions = 1; });
    EXPECT_EQ(provincialTax("6000.00", "6000.00", 1), "500.00");
}

TEST_F(TaxProvincialTest, ProvinceWithoutRowsIsLogged)
{
    addProvince({});
    EXPECT_EQ(provincialTax("6000.00", "6000.00", 1), "0.00");
    EXPECT_EQ(company.logged("ERROR! Missing ON Provincial Tax Table: 1 Ontario").size(), 1u);
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
