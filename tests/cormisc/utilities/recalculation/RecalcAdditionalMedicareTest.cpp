// The additional Medicare recalculation: the three families of each prior-year row of 2015 and
// later summed anew from the employee's paid checks of that year, and the additional Medicare
// stored in each check whose Medicare withheld exceeds the regular rate.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cormisc/utilities/recalculation/RecalcAdditionalMedicare160b.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace additional_medicare_test {

using Prior = data::PRPRIOR::Record;

// Paid is 1 for a paid check and 0 for an unpaid one, and the date decides the year and quarter it
// counts in. withheld is the whole Medicare held back, while stored is the additional part the
// check already carries before the run.
void addCheck(RecalculationCompany& company, std::uint32_t id, std::uint32_t employee, std::uint8_t paid, Date date,
              const char* ssWages, const char* medicareWages, const char* withheld, const char* stored)
{
    company.add<data::PRTRANS>([&](data::PRTRANS::Record& check) {
        check.TransID = id;
        check.EmployeeID = employee;
        check.Paid = paid;
        check.CHECKDATE = date;
        check.SSWages = money(ssWages);
        check.MedicareWages = money(medicareWages);
        check.MCWITHHELD = money(withheld);
        check.AddMedicareWH = money(stored);
    });
}

// Puts the same wrong figure into some fields of each family: additional Medicare, social security
// wages and Medicare wages. The fields ending in USER are spoiled as well, so a run that rewrote
// only their counterparts would leave the old figure visible.
void addPrior(RecalculationCompany& company, std::int32_t employee, std::int16_t year, const char* stale)
{
    company.add<data::PRPRIOR>([&](Prior& prior) {
        prior.EmployeeID = employee;
        prior.EarningsYear = year;
        prior.Q1AMOUNTK = prior.Q1AMOUNTKUSER = prior.YTDAMOUNTKUSER = money(stale);
        prior.Q2SSWAGES = prior.Q2SSWAGESUSER = money(stale);
        prior.YTDMCWAGES = prior.YTDMCWAGESUSER = money(stale);
    });
}

// Returns a copy, so the rows of several years can be held side by side while the table's record
// is used again for the next fetch.
Prior priorOf(RecalculationCompany& company, std::int32_t employee, std::int16_t year)
{
    data::Table<data::PRPRIOR>& priors = company.session().access<data::PRPRIOR>();
    // Empties the record first, so only the two key fields set below take part in the lookup.
    priors.clear();
    priors.rec().EmployeeID = employee;
    priors.rec().EarningsYear = year;
    EXPECT_EQ(priors.fetch(data::PRPRIOR::KeyEmployeeYear), 0);
    return priors.rec();
}

// 1000.00 gives 14.50, a rate of 1.45 percent. The two uneven wages lie on either side of half a
// cent, so cutting off the fraction would fail the last one.
TEST(RecalcAdditionalMedicareTest, TheRegularMedicareIsRoundedToTheCent)
{
    EXPECT_EQ(regularMedicare(money("1000.00")), money("14.50"));
    EXPECT_EQ(regularMedicare(money("1234.57")), money("17.90")); // 17.901265
    EXPECT_EQ(regularMedicare(money("1234.83")), money("17.91")); // 17.905035
}

// Employee 7: a check in each quarter of 2027 (the first withholds above the regular rate, the
// second at it with a stored additional amount that stays), an unpaid check, a 2026 check; a
// 2014 row with stale figures that stays as it is, and a 2026 row without checks of its year but
// one.
TEST(RecalcAdditionalMedicareTest, RefillsTheFamiliesOfEachQuarterFromThePaidChecksOfTheRowsYear)
{
    RecalculationCompany company;
    // The regular part of 1000.00 is 14.50, so 10.00 of the 24.50 withheld is additional.
    addCheck(company, 1, 7, 1, makeDate(2, 5, 2027), "1000.00", "1000.00", "24.50", "0.00");
    // 800.00 at the regular rate is exactly the 11.60 withheld. There is no excess to store, but
    // the 3.00 already on the check still counts in the second quarter.
    addCheck(company, 2, 7, 1, makeDate(5, 5, 2027), "800.00", "800.00", "11.60", "3.00");
    addCheck(company, 3, 7, 1, makeDate(8, 5, 2027), "100.00", "100.00", "1.45", "0.00");
    // The two wages differ on purpose. The regular part is taken from the Medicare wages, 300.00
    // giving 4.35, so 5.35 leaves 1.00; taken from the 200.00 it would leave 2.45.
    addCheck(company, 4, 7, 1, makeDate(11, 5, 2027), "200.00", "300.00", "5.35", "0.00");
    // Unpaid and far above the regular rate, this check would swell every fourth quarter figure if
    // it were counted.
    addCheck(company, 5, 7, 0, makeDate(11, 6, 2027), "900.00", "900.00", "90.00", "0.00");
    // The last day of 2026 belongs to the fourth quarter of the 2026 row and must stay out of
    // 2027.
    addCheck(company, 6, 7, 1, makeDate(12, 31, 2026), "50.00", "60.00", "0.87", "0.00");
    addPrior(company, 7, 2027, "999.00");
    addPrior(company, 7, 2026, "999.00");
    addPrior(company, 7, 2014, "999.00");
    RecalcAdditionalMedicareRun run(company.session());
    ASSERT_TRUE(run.run());
    EXPECT_EQ(run.progress().percent(), 100.0);

    data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
    checks.rec().TransID = 1;
    ASSERT_EQ(checks.fetch(data::PRTRANS::KeyTransID), 0);
    EXPECT_EQ(checks.rec().AddMedicareWH, money("10.00")); // 24.50 - 14.50
    checks.rec().TransID = 2;
    ASSERT_EQ(checks.fetch(data::PRTRANS::KeyTransID), 0);
    EXPECT_EQ(checks.rec().AddMedicareWH, money("3.00")); // at the regular rate: kept as stored

    const Prior year = priorOf(company, 7, 2027);
    // Pairs a member pointer with the text of its amount, so one loop can check fields from all
    // three families.
    struct Expected {
        Decimal Prior::*field;
        const char* value;
    };
    // The yearly figures are the sums of the quarters: 10 + 3 + 0 + 1 = 14 for the additional
    // Medicare, 1000 + 800 + 100 + 200 = 2100 for the social security wages and 1000 + 800 + 100 +
    // 300 = 2200 for the Medicare wages.
    const Expected expected[] = {
        {&Prior::Q1AMOUNTK, "10.00"},    {&Prior::Q1AMOUNTKUSER, "10.00"}, {&Prior::Q2AMOUNTK, "3.00"},
        {&Prior::Q3AMOUNTK, "0.00"},     {&Prior::Q4AMOUNTK, "1.00"},      {&Prior::YTDAMOUNTK, "14.00"},
        {&Prior::YTDAMOUNTKUSER, "14.00"}, {&Prior::Q1SSWAGES, "1000.00"}, {&Prior::Q2SSWAGESUSER, "800.00"},
        {&Prior::Q4SSWAGES, "200.00"},   {&Prior::YTDSSWAGES, "2100.00"},  {&Prior::Q4MCWAGES, "300.00"},
        {&Prior::YTDMCWAGES, "2200.00"}, {&Prior::YTDMCWAGESUSER, "2200.00"},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(year.*e.field, money(e.value)) << e.value;

    const Prior lastYear = priorOf(company, 7, 2026);
    // A quarter without checks is set to zero; the 999.00 from before must not survive in it.
    EXPECT_EQ(lastYear.Q1AMOUNTK, Decimal(0));
    EXPECT_EQ(lastYear.Q2SSWAGES, Decimal(0));
    EXPECT_EQ(lastYear.Q4SSWAGES, money("50.00"));
    EXPECT_EQ(lastYear.YTDMCWAGESUSER, money("60.00"));

    // The 2014 row lies before the first year handled, so even its wrong figures have to remain.
    const Prior old = priorOf(company, 7, 2014);
    EXPECT_EQ(old.Q1AMOUNTK, money("999.00"));
    EXPECT_EQ(old.YTDMCWAGESUSER, money("999.00"));
}

TEST(RecalcAdditionalMedicareTest, WithoutPriorRowsNothingIsTouched)
{
    RecalculationCompany company;
    addCheck(company, 1, 7, 1, makeDate(2, 5, 2027), "1000.00", "1000.00", "24.50", "0.00");
    // The check is withheld 10.00 above the regular rate, but without a row for its employee and
    // year the run does not come to it.
    ASSERT_TRUE(RecalcAdditionalMedicareRun(company.session()).run());
    data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
    checks.rec().TransID = 1;
    ASSERT_EQ(checks.fetch(data::PRTRANS::KeyTransID), 0);
    EXPECT_EQ(checks.rec().AddMedicareWH, Decimal(0));
}

TEST(RecalcAdditionalMedicareTest, AFailedCommitLeavesChecksAndRowsAsTheyWere)
{
    RecalculationCompany company;
    addCheck(company, 1, 7, 1, makeDate(2, 5, 2027), "1000.00", "1000.00", "24.50", "0.00");
    addPrior(company, 7, 2027, "999.00");
    company.messages().expect(" Committing|Nothing was changed.", "OK");
    // The fault strikes the commit, when the new figures have already been written inside the
    // transaction, so both tables depend on the rollback.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Commit, "", {}, 1});
    const bool committed = RecalcAdditionalMedicareRun(company.session()).run();
    // Disarmed before the tables are read again and before the next case starts.
    data::disarmFault();
    EXPECT_FALSE(committed);
    // The old row is back, and so is the zero on the check below: the two tables are saved
    // together or not at all.
    EXPECT_EQ(priorOf(company, 7, 2027).Q1AMOUNTK, money("999.00"));
    data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
    checks.rec().TransID = 1;
    ASSERT_EQ(checks.fetch(data::PRTRANS::KeyTransID), 0);
    EXPECT_EQ(checks.rec().AddMedicareWH, Decimal(0));
}

} // namespace additional_medicare_test
} // namespace corlane::cormisc::testing
