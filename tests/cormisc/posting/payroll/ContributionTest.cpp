// The contributions of a check: social security up to and across its maximum, Medicare with the
// additional rate above its threshold, Tier II of a railroad employer, CPP with its basic
// exemption, EI up to its maximum with the Quebec split; the totals of the unpaid checks and the
// tax year's figures.

#include "TaxCompany.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// The constructor stores one tax year row, contribute runs a check against it, and check() and
// tax() show the results. The tests differ in what they change between loading the year's figures
// and computing the contributions.
class ContributionTest : public ::testing::Test {
protected:
    ContributionTest()
    {
        // Rates are percentages, so 6.200 on 1,000.00 gives 62.00. The social security maximums
        // are amounts of contribution, while the Tier II limits and the additional Medicare
        // threshold are wages: 124,500.00 at 4.9 % and 13.1 % gives maximums of 6,100.50 and
        // 16,309.50.
        company.addTaxYear([](data::PRTAXYR::Record& year) {
            year.SSRate = dec("6.200");
            year.SSEmployeeRate = dec("6.200");
            year.MedicareRate = dec("1.450");
            year.T2EmployeeRate = dec("4.900");
            year.T2Rate = dec("13.100");
            year.T2WageLimit = dec("124500.00");
            year.T2WageLimit2 = dec("124500.00");
            year.SSMaxWithheld = dec("10453.20");
            year.SSMaxEmployer = dec("10453.20");
            year.AddlMedicareThreshold = dec("200000.00");
            year.AddlMedicareRate = dec("0.90");
            year.CppMaximum = dec("3867.50");
            year.EiMaximum = dec("1049.12");
        });
    }

    // The check of `gross` with the year's figures; `change` sets the employee's and the year's
    // figures in their buffers before the contributions are computed.
    void contribute(const char* gross, const std::function<void(data::PREMP::Record&, data::PRPRIOR::Record&)>& change = {})
    {
        data::Session& session = company.session();
        company.readEmployee();
        // Clearing both buffers keeps the year-to-date amounts and the check of an earlier case
        // out of this one.
        session.access<data::PRPRIOR>().clear();
        session.access<data::PRTRANS>().clear();
        data::PREMP::Record& employee = session.rec<data::PREMP>();
        employee.FICASubject = 1;
        employee.CheckGross = std::stod(gross);
        // An ASSERT failing here leaves this helper, not the calling test, which goes on to its
        // own comparisons.
        ASSERT_EQ(SetTaxYearFigures(*company.payroll), 0);
        if (change)
            change(employee, session.rec<data::PRPRIOR>());
        ASSERT_EQ(SocialContributions(*company.payroll), 0);
    }

    // Gives the live record buffer, not a stored row, so its values change with the next
    // computation.
    const data::PRTRANS::Record& check() { return company.session().rec<data::PRTRANS>(); }
    TaxFigures& tax() { return company.payroll->tax; }

    TaxCompany company;
};

// A case's change also receives the payroll, because unpaid amounts and wage adjustments are kept
// there and not in the record buffers.
TEST_F(ContributionTest, SocialSecurityUpToTheYearsMaximum)
{
    using Change = std::function<void(PayrollRun&, data::PREMP::Record&, data::PRPRIOR::Record&)>;
    struct Case {
        const char* name;
        const char* gross;
        Change change;
        const char* wages;
        const char* withheld;
        const char* employer;
    };
    const Case cases[] = {
        {"below the maximum", "1000.00", {}, "1000.00", "62.00", "62.00"},
        {"crossing the maximum", "2000.00",
         [](PayrollRun&, data::PREMP::Record&, data::PRPRIOR::Record& prior) {
             // The employee has 10,453.20 - 10,400.00 = 53.20 left and the employer 33.20. Both
             // are below the 124.00 that the rate gives, so each side is capped by its own year to
             // date.
             prior.YTDSOCIALSECURITYUSER = dec("10400.00");
             prior.SSEmployerYTD = dec("10420.00");
         },
         "2000.00", "53.20", "33.20"},
        {"unpaid checks count toward it", "2000.00",
         [](PayrollRun& payroll, data::PREMP::Record&, data::PRPRIOR::Record& prior) {
             // The employee's 10,000.00 and the unpaid 400.00 together leave 53.20. The employer's
             // figure already stands at 10,400.00 and leaves the same 53.20, so the unpaid amount
             // is not counted against it.
             prior.YTDSOCIALSECURITYUSER = dec("10000.00");
             prior.SSEmployerYTD = dec("10400.00");
             payroll.tax.UnpaidSSWithheld = dec("400.00");
         },
         "2000.00", "53.20", "53.20"},
        {"maximum already reached", "2000.00",
         [](PayrollRun&, data::PREMP::Record&, data::PRPRIOR::Record& prior) {
             // SSEmployerYTD stays at zero here, yet the employer's contribution is expected to be
             // zero too: the employee's reached maximum ends both. The exempt employee of the next
             // case differs, for there the employer still pays 62.00.
             prior.YTDSOCIALSECURITYUSER = dec("10453.20");
         },
         "2000.00", "0.00", "0.00"},
        {"employee exempt", "1000.00",
         [](PayrollRun&, data::PREMP::Record& employee, data::PRPRIOR::Record&) { employee.SSEmployeeExempt = 1; },
         "1000.00", "0.00", "62.00"},
        {"wage adjustments", "1000.00",
         [](PayrollRun& payroll, data::PREMP::Record& employee, data::PRPRIOR::Record&) {
             // The wages are 1,000.00 + 100.00 - 50.00 - 150.00 = 900.00, and 6.2 % of that is
             // 55.80.
             payroll.SSWageAdd = dec("100.00");
             payroll.SSWageLess = dec("50.00");
             employee.CheckSSExempt = dec("150.00");
         },
         "900.00", "55.80", "55.80"},
    };
    for (const Case& c : cases) {
        // contribute clears record buffers but not the amounts that a case put into the payroll,
        // so the payroll's check figures are reset before each case.
        company.payroll->resetCheckFigures();
        contribute(c.gross, [&](data::PREMP::Record& employee, data::PRPRIOR::Record& prior) {
            if (c.change)
                c.change(*company.payroll, employee, prior);
        });
        EXPECT_EQ(cents(check().SSWages), c.wages) << c.name;
        EXPECT_EQ(cents(check().SSWITHHELD), c.withheld) << c.name;
        // The employee's copy of the amount is a floating-point field, converted before it is
        // compared as cents.
        EXPECT_EQ(cents(exactReal(company.session().rec<data::PREMP>().CheckSocialSecurity)), c.withheld) << c.name;
        EXPECT_EQ(cents(tax().PensionContribution), c.employer) << c.name;
    }
}

TEST_F(ContributionTest, RepeatedTrialNeverWithholdsMoreThanTheRateGives)
{
    // The first gross-up trial leaves its 310.00 in the employee's check figure; the second trial
    // of a smaller gross then seems to cross the maximum, but withholds only its 6.2 %.
    contribute("5000.00", [](data::PREMP::Record&, data::PRPRIOR::Record& prior) {
        prior.YTDSOCIALSECURITYUSER = dec("10100.00");
        prior.SSEmployerYTD = dec("10100.00");
    });
    ASSERT_EQ(cents(check().SSWITHHELD), "310.00");
    data::PREMP::Record& employee = company.session().rec<data::PREMP>();
    // Only the gross changes, and SocialContributions is called directly because contribute would
    // read the employee again. With the earlier 310.00 counted, just 10,453.20 - 10,410.00 = 43.20
    // would seem to be left; the expected 62.00 shows that it isn't counted.
    employee.CheckGross = 1000;
    ASSERT_EQ(SocialContributions(*company.payroll), 0);
    EXPECT_EQ(cents(check().SSWITHHELD), "62.00");
    EXPECT_EQ(cents(tax().PensionContribution), "62.00");
}

// The year to date is a premium, not wages, so the threshold is compared in the same terms: 1.45 %
// of 200,000.00 is 2,900.00. The part of the premium above it is raised by the additional rate.
TEST_F(ContributionTest, MedicareWithTheAdditionalRateAboveTheThreshold)
{
    struct Case {
        const char* name;
        const char* gross;
        const char* toDate;
        const char* premium;
        const char* withheld;
        const char* additional;
    };
    const Case cases[] = {
        {"below the threshold", "1000.00", "0", "14.50", "14.50", "0.00"},
        // T = 2,900.00: 100.00 below it, 200.00 above at (1 + 0.9 / 1.45).
        {"crossing the threshold", "20689.66", "2800.00", "300.00", "424.14", "124.14"},
        {"above the threshold", "1000.00", "3000.00", "14.50", "23.50", "9.00"},
    };
    for (const Case& c : cases) {
        contribute(c.gross, [&](data::PREMP::Record&, data::PRPRIOR::Record& prior) {
            prior.YTDMEDICAREUSER = dec(c.toDate);
        });
        EXPECT_EQ(cents(check().MedicareWages), c.gross) << c.name;
        // InsurancePremium stays at the plain rate, while MCWITHHELD also holds the additional
        // part. Above the threshold 1,000.00 gives 14.50 + 9.00 = 23.50.
        EXPECT_EQ(cents(tax().InsurancePremium), c.premium) << c.name;
        EXPECT_EQ(cents(check().MCWITHHELD), c.withheld) << c.name;
        EXPECT_EQ(cents(check().AddMedicareWH), c.additional) << c.name;
        // CheckFica takes in the plain premium without the additional part. In the crossing case
        // it is 1,282.76 + 300.00 = 1,582.76.
        EXPECT_EQ(cents(tax().CheckFica), cents(Decimal(check().SSWITHHELD) + dec(c.premium))) << c.name;
    }
}

TEST_F(ContributionTest, EmployeeNotSubjectGetsNothingAfterAnEarlierTrial)
{
    contribute("1000.00");
    ASSERT_EQ(cents(check().SSWITHHELD), "62.00");
    company.session().rec<data::PREMP>().FICASubject = 0;
    // Called without contribute, so the 62.00 of the first trial is still in the buffers. The
    // computation has to write zeros over it, not merely skip an employee who isn't subject.
    ASSERT_EQ(SocialContributions(*company.payroll), 0);
    EXPECT_EQ(cents(check().SSWITHHELD), "0.00");
    EXPECT_EQ(cents(check().MCWITHHELD), "0.00");
    EXPECT_EQ(company.session().rec<data::PREMP>().CheckSocialSecurity, 0);
    EXPECT_EQ(cents(tax().PensionWithheld), "0.00");
    EXPECT_EQ(cents(tax().InsuranceWithheld), "0.00");
    EXPECT_EQ(cents(tax().CheckFica), "0.00");
}

TEST_F(ContributionTest, TierTwoOfARailroadEmployer)
{
    contribute("1000.00");
    EXPECT_EQ(cents(check().T2WITHHELD), "0.00"); // not a railroad employer
    // The same gross gave no Tier II before this switch, so the setup flag alone turns it on.
    company.changeSetup([](data::SYSTEMS::Record& setup) { setup.RailroadRetirement = 1; });
    contribute("1000.00", [](data::PREMP::Record& employee, data::PRPRIOR::Record&) {
        employee.SSExemptRun = dec("100.00");
    });
    // The exempt 100.00 leaves wages of 900.00: 4.9 % is 44.10 for the employee and 13.1 % is
    // 117.90 for the employer. CheckTierIILeft begins with the employer's whole amount.
    EXPECT_EQ(cents(check().T2Wages), "900.00");
    EXPECT_EQ(cents(check().T2WITHHELD), "44.10");
    EXPECT_EQ(cents(check().EmployerT2), "117.90");
    EXPECT_EQ(cents(company.payroll->CheckTierIILeft), "117.90");
    // The employee's maximum (6,100.50) is crossed; the employer's is already reached.
    contribute("1000.00", [](data::PREMP::Record&, data::PRPRIOR::Record& prior) {
        prior.YtdTier2Withheld = dec("6090.00");
        prior.YtdTier2Employer = dec("16309.50");
    });
    // 6,100.50 - 6,090.00 leaves 10.50 for the employee, while the employer's 16,309.50 leaves
    // nothing. Each side is measured against its own maximum.
    EXPECT_EQ(cents(check().T2WITHHELD), "10.50");
    EXPECT_EQ(cents(exactReal(company.session().rec<data::PREMP>().CheckTier2)), "10.50");
    EXPECT_EQ(cents(check().EmployerT2), "0.00");
    EXPECT_EQ(cents(company.payroll->CheckTierIILeft), "0.00");
}

// The base constructor has already stored the tax year row, and this one changes it in place.
// Pension plan and employment insurance use the same rate and check fields as social security and
// Medicare, but keep their own maximums.
class CanadianContributionTest : public ContributionTest {
protected:
    CanadianContributionTest()
    {
        company.changeSetup([](data::SYSTEMS::Record& setup) {
            setup.Country = 1;
            setup.CppBasicExemption = dec("3500.00");
        });
        // The row is fetched by its key before the update, so the columns not set here keep their
        // values, among them CppMaximum and EiMaximum. Statuses are checked with EXPECT because
        // ASSERT can't be used in a constructor.
        data::Table<data::PRTAXYR>& years = company.session().access<data::PRTAXYR>();
        years.clear();
        years.rec().Year = PayYear;
        EXPECT_EQ(years.tryFetch(data::PRTAXYR::KeyYear), 0);
        years.rec().SSRate = dec("5.950");
        years.rec().SSEmployeeRate = dec("5.950");
        years.rec().MedicareRate = dec("1.660");
        EXPECT_EQ(years.tryUpdate(), 0);
    }
};

TEST_F(CanadianContributionTest, PensionPlanAboveTheBasicExemption)
{
    // One of 52 periods carries 67.31 of the exemption, so 932.69 is pensionable and 5.95 % of it
    // rounds to 55.50.
    contribute("1000.00"); // (1,000 - 3,500 / 52) x 5.95 %
    EXPECT_EQ(cents(tax().PensionContribution), "55.50");
    EXPECT_EQ(cents(check().SSWITHHELD), "55.50");
    EXPECT_EQ(cents(exactReal(company.session().rec<data::PREMP>().CheckSocialSecurity)), "55.50");
    // A check below the exemption contributes nothing rather than a negative amount.
    contribute("50.00");
    // 50.00 less the period's 67.31 would be -17.31, which is taken as zero.
    EXPECT_EQ(cents(tax().PensionContribution), "0.00");
    EXPECT_EQ(cents(check().SSWITHHELD), "0.00");
}

TEST_F(CanadianContributionTest, EmploymentInsuranceStopsAtItsMaximum)
{
    contribute("1000.00", [](data::PREMP::Record&, data::PRPRIOR::Record& prior) {
        prior.YTDMEDICAREUSER = dec("1040.00");
    });
    // The rate gives 16.60, but 1,049.12 - 1,040.00 leaves 9.12. The year to date is an amount of
    // premium here as well.
    EXPECT_EQ(cents(check().MCWITHHELD), "9.12");
    EXPECT_EQ(cents(exactReal(company.session().rec<data::PREMP>().CheckMedicare)), "9.12");
    // The pension contribution of 55.50 plus the capped 9.12.
    EXPECT_EQ(cents(tax().CheckFica), "64.62");
    contribute("1000.00", [](data::PREMP::Record&, data::PRPRIOR::Record& prior) {
        prior.YTDMEDICAREUSER = dec("1049.12");
    });
    EXPECT_EQ(cents(check().MCWITHHELD), "0.00");
}

// The insurable 900.00 is divided in the proportion that the Quebec row's gross has to the check's
// gross. With 600.00 of 1,000.00 in Quebec, 540.00 falls there and 360.00 outside.
TEST_F(CanadianContributionTest, QuebecSplitOfInsurableEarnings)
{
    company.addState("ON", [](data::PRSTATE::Record&) {});
    company.addEmployeeState("ON");
    struct Case {
        const char* quebec; // the Quebec row's gross, nullptr for no row
        const char* outside;
        const char* inQuebec;
    };
    // The case without a Quebec row has to come first, because the later ones leave that row in
    // the table.
    for (const Case& c : {Case{nullptr, "900.00", "0.00"}, Case{"600.00", "360.00", "540.00"},
                          Case{"1000.00", "0.00", "900.00"}}) {
        if (c.quebec) {
            data::Table<data::PREMPS>& states = company.session().access<data::PREMPS>();
            states.clear();
            states.rec().EmployeeID = static_cast<std::int32_t>(Worker);
            states.rec().STATEID = "QC";
            // The second case finds no row and adds it; the third finds that row and changes its
            // gross.
            if (states.tryFetch(data::PREMPS::KeyEmployeeState) != 0)
                company.addEmployeeState("QC");
            states.rec().CheckGross = std::stod(c.quebec);
            ASSERT_EQ(states.tryUpdate(), 0);
        }
        // Handling the Quebec row moved the shared state buffer, so the Ontario row is read back
        // before the computation. The last check of the loop can then tell whether the computation
        // disturbed it.
        company.employeeState(Worker, "ON");
        contribute("1000.00", [](data::PREMP::Record& employee, data::PRPRIOR::Record&) {
            employee.CheckMCExempt = dec("100.00");
        });
        EXPECT_EQ(cents(tax().EiWagesOutsideQuebec), c.outside) << (c.quebec ? c.quebec : "no row");
        EXPECT_EQ(cents(tax().EiWagesQuebec), c.inQuebec);
        EXPECT_EQ(company.session().rec<data::PREMPS>().STATEID, "ON"); // the caller's row is kept
    }
}

TEST_F(ContributionTest, TaxYearFiguresComeFromTheYearsRow)
{
    PayrollRun& payroll = *company.payroll;
    ASSERT_EQ(SetTaxYearFigures(payroll), 0);
    EXPECT_EQ(cents(payroll.SSMaxWithheld), "10453.20");
    EXPECT_EQ(cents(payroll.AddlMedicareThreshold), "200000.00");
    EXPECT_EQ(cents(payroll.EiMaximum), "1049.12");
    // Rates have three decimals, so they are compared at that precision and not as cents.
    EXPECT_EQ(Decimal(payroll.EmployeeSSRate).toString(3), "6.200");
    // No row is stored for this year. The call still succeeds, but the figures of the earlier year
    // must be gone, and one log entry names the year.
    payroll.PayrollYear = 2031;
    ASSERT_EQ(SetTaxYearFigures(payroll), 0);
    EXPECT_EQ(cents(payroll.SSMaxWithheld), "0.00");
    EXPECT_EQ(company.logged("PRTaxYr Read Error35, SetTaxYearFigures01 - Year 2031").size(), 1u);
}

class UnpaidCheckTotalsTest : public ::testing::Test {
protected:
    // One amount goes into all the money columns, so a total shows which checks were counted
    // whichever column it was summed from.
    void addCheck(std::uint32_t id, std::uint32_t employee, std::uint16_t paidPeriod, std::uint8_t paid,
                  std::uint16_t postedPeriod, const char* amount)
    {
        data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
        checks.clear();
        data::PRTRANS::Record& check = checks.rec();
        check.TransID = id;
        check.EmployeeID = employee;
        check.FPPaid = paidPeriod;
        check.Paid = paid;
        check.FPPosted = postedPeriod;
        check.SSWITHHELD = dec(amount);
        check.MCWITHHELD = dec(amount);
        check.T2WITHHELD = dec(amount);
        check.EmployerT2 = dec(amount);
        check.GROSSPAY = dec(amount);
        check.FUTAWages = dec(amount);
        ASSERT_EQ(checks.tryInsert(), 0);
    }

    TaxCompany company;
};

TEST_F(UnpaidCheckTotalsTest, SumsTheEmployeesUnpaidChecksAndKeepsTheCheckInTheBuffer)
{
    // Checks 1 and 2 are both unpaid, so both enter the unpaid totals, but only the first was
    // posted in the selected period 3.
    addCheck(1, Worker, 0, 0, 3, "10.00");
    addCheck(2, Worker, 0, 0, 2, "5.00");
    addCheck(3, Worker, 0, 1, 3, "100.00");   // paid without a period: not counted
    addCheck(4, Worker + 1, 0, 0, 3, "1000.00");
    addCheck(5, Worker, 3, 1, 3, "70.00");    // paid in the period: a railroad employer's wages
    company.globals().SELECTEDFISCALPERIOD = 3;
    // The employee whose checks are summed is taken from the timesheet header's buffer, so it has
    // to be set before the call.
    company.session().rec<data::PRTIMHD>().EmployeeID = Worker;
    data::PRTRANS::Record& building = company.session().rec<data::PRTRANS>();
    // addCheck works in this same buffer, so the check being built is set up after the inserts. It
    // is never stored: its 1,234.00 must stay out of the totals and still be in the buffer
    // afterwards.
    building = data::PRTRANS::Record{};
    building.TransID = 501;
    building.GROSSPAY = dec("1234.00");

    PayrollRun& payroll = *company.payroll;
    ASSERT_EQ(PRPeriodTotals(payroll), 0);
    EXPECT_EQ(cents(payroll.tax.UnpaidSSWithheld), "15.00");
    EXPECT_EQ(cents(payroll.tax.UnpaidMCWithheld), "15.00");
    EXPECT_EQ(cents(payroll.tax.UnpaidTier2Withheld), "15.00");
    EXPECT_EQ(cents(payroll.tax.UnpaidTier2Employer), "15.00");
    EXPECT_EQ(cents(payroll.UnpaidGross), "15.00");
    // Check 1 alone counts here: check 2 was posted in period 2, and check 5 is already paid.
    EXPECT_EQ(cents(payroll.PeriodUnempWages), "10.00");
    EXPECT_EQ(company.session().rec<data::PRTRANS>().TransID, 501u);
    EXPECT_EQ(cents(company.session().rec<data::PRTRANS>().GROSSPAY), "1234.00");

    company.changeSetup([](data::SYSTEMS::Record& setup) { setup.RailroadRetirement = 1; });
    ASSERT_EQ(PRPeriodTotals(payroll), 0);
    // With the railroad setup, the 70.00 paid in the period joins the 10.00. The unpaid gross
    // remains 15.00 and not 30.00, so a second call starts its totals afresh.
    EXPECT_EQ(cents(payroll.PeriodUnempWages), "80.00");
    EXPECT_EQ(cents(payroll.UnpaidGross), "15.00");
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
