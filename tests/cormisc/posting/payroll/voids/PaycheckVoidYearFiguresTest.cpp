// A full void gives back every year figure the voided pay raised when it was posted, for a check
// void and a timesheet void alike: the employee's standard deduction of the year, the employer's
// social security and the federal unemployment of the year, and the union fringe of the year in
// the quarter the posting raised it (the check's, not the void's).

#include "PRTransVoidCompany.h"

#include "cordata/tables/PRPRIORF.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// The hourly employee's year row before the posting, his 401K as a flat 25.00 a check, and a
// federal unemployment rate above the states' credit.
void prepare(PRTransVoidCompany& company)
{
    data::Table<data::PRTAXYR>& taxYears = company.session().access<data::PRTAXYR>();
    taxYears.clear();
    taxYears.rec().Year = 2024;
    ASSERT_EQ(taxYears.tryFetch(data::PRTAXYR::KeyYear), 0);
    taxYears.rec().FUTARate = dec("6.000");
    ASSERT_EQ(taxYears.tryUpdate(), 0);
    data::Table<data::PRPRIOR>& years = company.session().access<data::PRPRIOR>();
    ASSERT_EQ(years.tryOpen(), 0);
    years.clear();
    years.rec().EmployeeID = HourlyEmployee;
    years.rec().EarningsYear = 2024;
    years.rec().SSEmployerYTD = dec("1000.00");
    years.rec().FUTAYTD = dec("10.00");
    ASSERT_EQ(years.tryPrimeAutoInc(), 0);
    ASSERT_EQ(years.tryInsert(), 0);
    data::Table<data::PRDED>& definitions = company.session().access<data::PRDED>();
    definitions.clear();
    definitions.rec().DedNumber = Retirement401K;
    ASSERT_EQ(definitions.tryFetch(data::PRDED::KeyDedNumber), 0);
    definitions.rec().Kind = "Flat Amount";
    ASSERT_EQ(definitions.tryUpdate(), 0);
    data::Table<data::PREMPD>& rows = company.session().access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = HourlyEmployee;
    rows.rec().DedNumber = Retirement401K;
    ASSERT_EQ(rows.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
    rows.rec().Rate = 25;
    ASSERT_EQ(rows.tryUpdate(), 0);
}

data::PREMPD::Record retirementRow(PRTransVoidCompany& company)
{
    for (const data::PREMPD::Record& row : company.allRows<data::PREMPD>())
        if (row.EmployeeID == HourlyEmployee && row.DedNumber == Retirement401K)
            return row;
    ADD_FAILURE() << "no 401K row";
    return {};
}

data::PRPRIORF::Record pensionYear(PRTransVoidCompany& company)
{
    for (const data::PRPRIORF::Record& row : company.allRows<data::PRPRIORF>())
        if (row.EmployeeID == HourlyEmployee && row.FringeID == VoidPensionFringe)
            return row;
    ADD_FAILURE() << "no pension fringe year row";
    return {};
}

std::vector<std::string> quarters(const data::PRPRIORF::Record& year)
{
    return {Decimal(year.Q1Amount).toString(2), Decimal(year.Q2Amount).toString(2),
            Decimal(year.Q3Amount).toString(2), Decimal(year.Q4Amount).toString(2),
            Decimal(year.YtdAmount).toString(2)};
}

TEST(PaycheckVoidYearFigures, AFullVoidGivesBackTheYearFiguresThePayRaised)
{
    struct Case {
        const char* name;
        std::uint8_t kind;
        bool paid; // a check void is of a check a check run paid
    };
    const Case cases[] = {
        {"check and pay", 2, true},
        {"check and pay, timesheet again", 3, true},
        {"timesheet", 5, false},
        {"timesheet into another batch", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PRTransVoidCompany company;
        prepare(company);
        company.postBatch();
        // What the posting raised, so that the case means something.
        ASSERT_EQ(Decimal(retirementRow(company).YearToDate), dec("25.00"));
        const data::PRPRIOR::Record posted = company.priorOf(HourlyEmployee);
        ASSERT_GT(Decimal(posted.SSEmployerYTD), dec("1000.00"));
        ASSERT_GT(Decimal(posted.FUTAYTD), dec("10.00"));
        const std::vector<std::string> raised = quarters(pensionYear(company));
        ASSERT_NE(raised.back(), "0.00");
        if (c.paid)
            company.markPaid(HourlyEmployee, "1234");

        ASSERT_EQ(company.reverse(HourlyEmployee, c.kind), 0);

        EXPECT_EQ(Decimal(retirementRow(company).YearToDate).toString(2), "0.00");
        const data::PRPRIOR::Record year = company.priorOf(HourlyEmployee);
        EXPECT_EQ(Decimal(year.SSEmployerYTD).toString(2), "1000.00");
        EXPECT_EQ(Decimal(year.FUTAYTD).toString(2), "10.00");
        const std::vector<std::string> left = quarters(pensionYear(company));
        EXPECT_EQ(left.back(), "0.00");
        if (!c.paid) { // the posting's quarter: the check had no date yet, nor has it now
            EXPECT_EQ(left, (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00", "0.00"}));
        }
        EXPECT_TRUE(company.logged("PRPrior Write Error").empty());
    }
}

} // namespace
} // namespace corlane::cormisc::testing
