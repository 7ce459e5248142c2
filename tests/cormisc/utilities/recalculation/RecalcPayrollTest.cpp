// The payroll recalculation (RecalcPayroll): which prior-year rows survive its reset, the figures
// a paid check adds to the row of its quarter and year, federal wages from the deductions' flags,
// the half-time premium, the paid period of a check without one, and the year range.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cordata/tables/PRTDED.h"
#include "cormisc/utilities/recalculation/PriorPairs.h"
#include "cormisc/utilities/recalculation/RecalcPayroll.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace recalc_payroll_test {

using Prior = data::PRPRIOR::Record;

// The id is the caller's choice, but addCheck books its checks to employee 101, so a test that
// uses addCheck adds that employee here.
void addEmployee(RecalculationCompany& company, std::uint32_t id)
{
    company.add<data::PREMP>([&](data::PREMP::Record& employee) {
        employee.EmployeeID = id;
        employee.FullName = "Hale, Hank";
    });
}

// The two key fields are set before fill runs, so fill need only name the figures a test cares
// about. Computed and user figures are separate fields: a fill that sets just one of them
// describes a row whose pair differs.
void addPrior(RecalculationCompany& company, std::int32_t employee, std::int16_t year,
              const std::function<void(Prior&)>& fill)
{
    company.add<data::PRPRIOR>([&](Prior& prior) {
        prior.EmployeeID = employee;
        prior.EarningsYear = year;
        fill(prior);
    });
}

// Looks the row up by its employee and year and returns a copy, so a later fetch through the same
// table cannot change the result. The lookup overwrites the table's current record. A missing row
// comes back as an empty optional; callers that dereference it at once rely on the run having left
// or made that row.
std::optional<Prior> priorOf(RecalculationCompany& company, std::int32_t employee, std::int16_t year)
{
    data::Table<data::PRPRIOR>& priors = company.session().access<data::PRPRIOR>();
    priors.rec().EmployeeID = employee;
    priors.rec().EarningsYear = year;
    if (priors.tryFetch(data::PRPRIOR::KeyEmployeeYear) != 0)
        return std::nullopt;
    return priors.rec();
}

// A paid check of 1,000.00 gross with one pay line of 40 regular hours.
void addCheck(RecalculationCompany& company, std::uint32_t id, Date date, const std::function<void(data::PRTRANS::Record&)>& fill = {})
{
    company.add<data::PRTRANS>([&](data::PRTRANS::Record& check) {
        check.TransID = id;
        check.EmployeeID = 101;
        check.Paid = 1;
        check.CHECKDATE = date;
        // The figures agree with one another: 62.00 is 6.2 percent and 14.50 is 1.45 percent of
        // the 1,000.00 wages, and the pay line below comes to 40 x 25.00 = 1,000.00.
        check.GROSSPAY = money("1000.00");
        check.FEDERAL = money("90.00");
        check.SSWITHHELD = money("62.00");
        check.MCWITHHELD = money("14.50");
        check.SSWages = money("1000.00");
        check.MedicareWages = money("1000.00");
        // fill runs last so that it can replace a default, such as Paid = 0 for an unpaid check.
        // The default argument is an empty function, and calling that would throw
        // std::bad_function_call.
        if (fill)
            fill(check);
    });
    // The line is tied to the check by TransID and does not see what fill changed. A test that
    // needs another gross or other hours has to build its own check and lines.
    company.add<data::PRDETAIL>([&](data::PRDETAIL::Record& line) {
        line.TransID = id;
        line.EmployeeID = 101;
        line.RecordType = 1;
        line.REGHOURS = money("40.00");
        line.REGRATE = 25.0;
        line.AMOUNT = money("1000.00");
    });
}

// Runs the whole recalculation in one call on the company's session. Tests store all their rows
// first and read the tables again afterwards, since the results are in the tables and the return
// value tells just how the run ended.
RecalcPayrollEnd recalculate(RecalculationCompany& company, RecalcPayrollOptions options = {})
{
    return RecalcPayrollRun(company.session(), options).run();
}

// Amounts are kept as text and turned into decimals by money() where they are used, so no case
// passes through binary floating point.
struct SurvivalCase {
    const char* name;
    const char* computed; // the federal withheld of the year, as the last run derived it
    const char* user;     // and as the user left it
    bool overwrite;
    const char* expectedComputed;
    const char* expectedUser;
};

// The year's federal withheld after a run over one check of 90.00 withheld.
TEST(RecalcPayrollTest, KeepsAnOverrideAndRebuildsEverythingElse)
{
    // An override is a user figure that is neither 0 nor equal to its computed one. In the second
    // case 650.00 differs from 500.00 and stays, while the computed figure becomes the check's
    // 90.00. In the last case 0.00 also differs from 500.00, but counts as empty and is filled
    // with 90.00.
    const SurvivalCase cases[] = {
        {"a user figure equal to its computed one is no override", "500.00", "500.00", false, "90.00", "90.00"},
        {"an override survives, the computed figure is derived anew", "500.00", "650.00", false, "90.00", "650.00"},
        {"overwriting loses the override", "500.00", "650.00", true, "90.00", "90.00"},
        {"a user figure of 0 takes the computed one", "500.00", "0.00", false, "90.00", "90.00"},
    };
    for (const SurvivalCase& c : cases) {
        // A new company for each case keeps the rows of one case from being added to the next.
        RecalculationCompany company;
        addEmployee(company, 101);
        addPrior(company, 101, 2027, [&](Prior& prior) {
            prior.YTDFEDERAL = money(c.computed);
            prior.YTDFEDERALUSER = money(c.user);
            // This pair is judged apart from the federal withheld. Even where that one holds an
            // override, these 3,000.00 must give way to the 1,000.00 gross of the February check.
            prior.Q1FEDGROSS = prior.Q1FEDGROSSUSER = money("3000.00"); // stale, equal: rebuilt
        });
        addCheck(company, 1, makeDate(2, 5, 2027));
        RecalcPayrollOptions options;
        options.overwriteUserFigures = c.overwrite;
        // The case name is appended to the assertions because they share the same lines for all
        // four cases.
        ASSERT_EQ(recalculate(company, options), RecalcPayrollEnd::Done) << c.name;
        const std::optional<Prior> prior = priorOf(company, 101, 2027);
        ASSERT_TRUE(prior) << c.name;
        EXPECT_EQ(prior->YTDFEDERAL, money(c.expectedComputed)) << c.name;
        EXPECT_EQ(prior->YTDFEDERALUSER, money(c.expectedUser)) << c.name;
        EXPECT_EQ(prior->Q1FEDGROSS, money("1000.00")) << c.name;
        EXPECT_EQ(prior->Q1FEDGROSSUSER, money("1000.00")) << c.name;
    }
}

// The range covers 2027 alone. Filling an empty user figure from its computed one is not bound to
// that range, whereas resetting and adding up checks is.
TEST(RecalcPayrollTest, RowsOutsideTheYearRangeStayButTheirEmptyUserFiguresAreFilled)
{
    RecalculationCompany company;
    addEmployee(company, 101);
    // The user figure is left unset here, and the run is expected to copy the 70.00 into it
    // although 2025 is not selected.
    addPrior(company, 101, 2025, [](Prior& prior) { prior.YTDFEDERAL = money("70.00"); });
    addPrior(company, 101, 2026, [](Prior& prior) { prior.YTDFEDERAL = prior.YTDFEDERALUSER = money("80.00"); });
    addCheck(company, 1, makeDate(2, 5, 2027));
    // Had this check been counted, the 80.00 of the 2026 row would have changed.
    addCheck(company, 2, makeDate(12, 20, 2026));
    RecalcPayrollOptions options;
    options.selectedYears = true;
    options.yearFrom = 2027;
    options.yearTo = 2027;
    ASSERT_EQ(recalculate(company, options), RecalcPayrollEnd::Done);
    EXPECT_EQ(priorOf(company, 101, 2026)->YTDFEDERAL, money("80.00")); // the 2026 check is not counted
    EXPECT_EQ(priorOf(company, 101, 2025)->YTDFEDERALUSER, money("70.00"));
    // No 2027 row was stored beforehand, so the run has to create it from the check.
    EXPECT_EQ(priorOf(company, 101, 2027)->YTDFEDERAL, money("90.00"));
}

// The order of steps matters to callers: the repair comes before the range is tested, so a run
// that ends with YearRange has already changed data, though it has written no payroll row.
TEST(RecalcPayrollTest, AFirstYearAfterTheLastStopsTheRunAfterTheRepairOfZeroIds)
{
    RecalculationCompany company;
    addEmployee(company, 101);
    addCheck(company, 1, makeDate(2, 5, 2027));
    // A vendor with id 0 is what the repair removes; its absence after the run is the trace that
    // the repair took place.
    company.addVendor(0, "Nobody");
    RecalcPayrollOptions options;
    options.selectedYears = true;
    options.yearFrom = 2022;
    options.yearTo = 2021;
    EXPECT_EQ(recalculate(company, options), RecalcPayrollEnd::YearRange);
    EXPECT_FALSE(priorOf(company, 101, 2027));
    EXPECT_EQ(company.session().access<data::APVENDOR>().records(), 0); // the repair ran
}

// Quarter by check date and by the fiscal period paid: a check paid in the March period and
// dated in April; one paid in a period of the next year.
TEST(RecalcPayrollTest, TheQuarterFollowsTheCheckDateOrTheFiscalPeriodPaid)
{
    // The same data is run both ways. The check is dated April 2 but paid in the March period, so
    // its 90.00 belongs to the second quarter by date and to the first by period.
    for (const bool byPeriod : {false, true}) {
        RecalculationCompany company;
        addEmployee(company, 101);
        company.add<data::GLFISCAL>([](data::GLFISCAL::Record& period) {
            period.FiscalPeriod = 3;
            period.StartDate = makeDate(3, 1, 2027);
            period.EndDate = makeDate(3, 31, 2027);
            period.Label = "MAR27";
        });
        // FPPaid refers to the period stored above by its number, 3.
        addCheck(company, 1, makeDate(4, 2, 2027), [](data::PRTRANS::Record& check) { check.FPPaid = 3; });
        RecalcPayrollOptions options;
        options.byFiscalPeriod = byPeriod;
        ASSERT_EQ(recalculate(company, options), RecalcPayrollEnd::Done);
        const Prior prior = *priorOf(company, 101, 2027);
        EXPECT_EQ(prior.Q1FEDERAL, byPeriod ? money("90.00") : Decimal(0)) << byPeriod;
        EXPECT_EQ(prior.Q2FEDERAL, byPeriod ? Decimal(0) : money("90.00")) << byPeriod;
        // The choice moves the amount between quarters; the year's figure is the same either way,
        // as date and period both lie in 2027.
        EXPECT_EQ(prior.YTDFEDERAL, money("90.00")) << byPeriod;
    }
}

// A paid check without its paid period gets the period of its check date; of two periods that
// cover the date, the higher-numbered one.
TEST(RecalcPayrollTest, APaidCheckWithoutItsPaidPeriodGetsThePeriodOfItsDate)
{
    RecalculationCompany company;
    addEmployee(company, 101);
    const auto period = [&](std::uint16_t number, Date start, Date end, const char* label) {
        company.add<data::GLFISCAL>([&](data::GLFISCAL::Record& row) {
            row.FiscalPeriod = number;
            row.StartDate = start;
            row.EndDate = end;
            row.Label = label;
        });
    };
    period(12, makeDate(12, 1, 2026), makeDate(12, 31, 2026), "DEC26");
    // This one-day period shares December 31 with period 12, so the first check has two candidates
    // and must get 13.
    period(13, makeDate(12, 31, 2026), makeDate(12, 31, 2026), "YE26");
    addCheck(company, 1, makeDate(12, 31, 2026));
    // December 15 lies within period 12, so a period could be found for this check; it stays at 0
    // because the check is unpaid.
    addCheck(company, 2, makeDate(12, 15, 2026), [](data::PRTRANS::Record& check) { check.Paid = 0; });
    ASSERT_EQ(recalculate(company), RecalcPayrollEnd::Done);
    data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
    checks.rec().TransID = 1;
    // The check is fetched again after the run so that the stored values are compared, not what
    // the record held before.
    ASSERT_EQ(checks.fetch(data::PRTRANS::KeyTransID), 0);
    EXPECT_EQ(checks.rec().FPPaid, 13);
    EXPECT_EQ(checks.rec().FPPAIDLABEL.clip(), "YE26");
    checks.rec().TransID = 2;
    ASSERT_EQ(checks.fetch(data::PRTRANS::KeyTransID), 0);
    EXPECT_EQ(checks.rec().FPPaid, 0); // not paid: not counted, not repaired
}

// Utah rows without a tax table get the federal table of the filing status; a row that has one,
// and a row of another state, keep theirs.
TEST(RecalcPayrollTest, UtahRowsWithoutATaxTableGetTheFederalTableOfTheFilingStatus)
{
    RecalculationCompany company;
    const auto employee = [&](std::uint32_t id, const char* status) {
        company.add<data::PREMP>([&](data::PREMP::Record& row) {
            row.EmployeeID = id;
            row.FilingStatus = status;
        });
    };
    employee(101, "Married");
    // None of the tables below bears this status. The expected result for this employee is table
    // 1, the federal one named Single.
    employee(102, "Head of Household");
    const auto table = [&](std::uint16_t id, const char* state, const char* name) {
        company.add<data::PRTAXTBL>([&](data::PRTAXTBL::Record& row) {
            row.TableID = id;
            row.StateID = state;
            row.Name = name;
        });
    };
    table(1, "US", "Single");
    table(2, "US", "Married");
    // A Utah table with the matching name is there to be passed over: employee 101 must get table
    // 2, so the name alone does not decide.
    table(3, "UT", "Married");
    const auto state = [&](std::int32_t owner, const char* code, std::int16_t taxTable) {
        company.add<data::PREMPS>([&](data::PREMPS::Record& row) {
            row.EmployeeID = owner;
            row.STATEID = code;
            row.TableID = taxTable;
        });
    };
    // A TableID of 0 means that the row has no tax table yet.
    state(101, "UT", 0);
    state(102, "UT", 0);
    state(101, "ID", 0);
    // No table 7 is stored, and the row must still keep its number: the repair leaves a table id
    // that is already set as it is.
    state(102, "ID", 7);
    ASSERT_EQ(recalculate(company), RecalcPayrollEnd::Done);
    // Keyed by employee and state so that the order of reading does not matter. Comparing whole
    // maps also catches a row that was lost or added.
    std::map<std::pair<std::int32_t, std::string>, std::int16_t> tables;
    data::Table<data::PREMPS>& rows = company.session().access<data::PREMPS>();
    rows.setStored();
    while (rows.next() == 0)
        tables[{rows.rec().EmployeeID, std::string(rows.rec().STATEID.clip())}] = rows.rec().TableID;
    const std::map<std::pair<std::int32_t, std::string>, std::int16_t> expected{
        {{101, "UT"}, 2}, {{102, "UT"}, 1}, {{101, "ID"}, 0}, {{102, "ID"}, 7}};
    EXPECT_EQ(tables, expected);
}

struct FederalWagesCase {
    const char* name;
    std::uint8_t employerOnly;
    std::uint8_t fedExempt;
    const char* amount;
    const char* match;
    const char* expected;
};

TEST(RecalcPayrollTest, FederalWagesFollowTheDeductionsFlags)
{
    // Each result starts from the 1,000.00 gross. An exempt employee deduction is taken off,
    // 1,000.00 - 50.00 = 950.00; an employer amount that is not exempt is added, 1,000.00 + 20.00
    // = 1,020.00; a taxable employee deduction changes nothing.
    const FederalWagesCase cases[] = {
        {"an employee deduction exempt from federal tax", 0, 1, "50.00", "0.00", "950.00"},
        {"an employer amount that is not exempt", 1, 0, "0.00", "20.00", "1020.00"},
        {"an employee deduction that is not exempt", 0, 0, "50.00", "0.00", "1000.00"},
    };
    for (const FederalWagesCase& c : cases) {
        RecalculationCompany company;
        addEmployee(company, 101);
        // The flags belong to the deduction, the amounts to the row of the check. The two meet
        // through DedNumber 4, so both records must carry the same number.
        company.add<data::PRDED>([&](data::PRDED::Record& deduction) {
            deduction.DedNumber = 4;
            deduction.EmployerOnly = c.employerOnly;
            deduction.FedExempt = c.fedExempt;
        });
        addCheck(company, 1, makeDate(2, 5, 2027));
        company.add<data::PRTDED>([&](data::PRTDED::Record& row) {
            row.TransID = 1;
            row.DedNumber = 4;
            row.Amount = money(c.amount);
            row.Match = money(c.match);
        });
        ASSERT_EQ(recalculate(company), RecalcPayrollEnd::Done) << c.name;
        data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
        checks.rec().TransID = 1;
        ASSERT_EQ(checks.fetch(data::PRTRANS::KeyTransID), 0);
        // The run writes the wages back to the check itself. addCheck leaves FEDWAGES unset, so
        // the figure can come from the run alone.
        EXPECT_EQ(checks.rec().FEDWAGES, money(c.expected)) << c.name;
    }
}

// A check of the third quarter with 10 overtime hours at a regular rate of 20.00: the premium of
// 100.00 lands in the third quarter and the year, and so do the line's hours and pay.
TEST(RecalcPayrollTest, ACheckAddsItsFiguresToItsQuarterAndTheYearOnly)
{
    RecalculationCompany company;
    addEmployee(company, 101);
    company.add<data::PRTRANS>([](data::PRTRANS::Record& check) {
        check.TransID = 1;
        check.EmployeeID = 101;
        check.Paid = 1;
        check.CHECKDATE = makeDate(8, 14, 2027);
        // The gross is 40 x 20.00 plus 10 x 30.00, that is 800.00 + 300.00. The premium is the
        // half above the regular rate: 10 x 20.00 x 0.5 = 100.00.
        check.GROSSPAY = money("1100.00");
        check.OVTHOURS = money("10.00");
        check.SSWages = money("1100.00");
        // Set 100.00 below the gross on purpose, so that MCExempt has a difference to show:
        // 1,100.00 - 1,000.00.
        check.MedicareWages = money("1000.00");
    });
    company.add<data::PRDETAIL>([](data::PRDETAIL::Record& line) {
        // The line carries no employee number; its TransID is enough for the run to count it with
        // the check.
        line.TransID = 1;
        line.RecordType = 1;
        line.REGHOURS = money("40.00");
        line.OVTHOURS = money("10.00");
        line.REGRATE = 20.0;
        line.AMOUNT = money("1100.00");
    });
    company.add<data::PRDETAIL>([](data::PRDETAIL::Record& line) {
        line.TransID = 1;
        // A line of record type 4 goes to the other pay. Its 35.00 must not raise the federal
        // gross, which stays at 1,100.00.
        line.RecordType = 4;
        line.AMOUNT = money("35.00");
    });
    ASSERT_EQ(recalculate(company), RecalcPayrollEnd::Done);
    const Prior prior = *priorOf(company, 101, 2027);
    EXPECT_EQ(prior.Q3PREMIUMHALFTIME, money("100.00"));
    EXPECT_EQ(prior.YTDPREMIUMHALFTIMEUSER, money("100.00"));
    EXPECT_EQ(prior.Q3REGHOURS, money("40.00"));
    // The 10 overtime hours stand on both the check and its line, and must be counted once, not as
    // 20.
    EXPECT_EQ(prior.Q3OVERTIMEHOURS, money("10.00"));
    EXPECT_EQ(prior.Q3FEDGROSS, money("1100.00"));
    EXPECT_EQ(prior.Q3OTHERPAY, money("35.00"));
    EXPECT_EQ(prior.YTDOTHERPAY, money("35.00"));
    EXPECT_EQ(prior.MCExempt, money("100.00"));
    // Pointers to members let one loop check that figures of the other quarters stayed at zero.
    for (Decimal Prior::*other : {&Prior::Q1FEDGROSS, &Prior::Q2FEDGROSS, &Prior::Q4FEDGROSS, &Prior::Q2PREMIUMHALFTIME})
        EXPECT_EQ(prior.*other, Decimal(0));
}

// The year's tips total is derived anew from the paid checks of the year, whatever quarter they
// fall in: the stale figure of a row kept for its override goes, and an unpaid check adds nothing.
TEST(RecalcPayrollTest, TheYearsTipsTotalHoldsTheTipsOfThePaidChecksOfTheYear)
{
    RecalculationCompany company;
    addEmployee(company, 101);
    addPrior(company, 101, 2027, [](Prior& prior) {
        prior.YTDFEDERAL = money("500.00");
        prior.YTDFEDERALUSER = money("650.00"); // an override: the row stays
        // If this figure were carried over, the total would be 1,046.75 instead of 47.75.
        prior.YTDTIPSTOTAL = money("999.00");
    });
    addCheck(company, 1, makeDate(2, 5, 2027), [](data::PRTRANS::Record& check) {
        check.TipsOtherPay = money("12.50");
        check.REPORTEDTIPS = money("30.00");
    });
    addCheck(company, 2, makeDate(8, 6, 2027), [](data::PRTRANS::Record& check) { check.REPORTEDTIPS = money("5.25"); });
    addCheck(company, 3, makeDate(9, 3, 2027), [](data::PRTRANS::Record& check) {
        check.Paid = 0;
        check.REPORTEDTIPS = money("100.00");
    });
    addCheck(company, 4, makeDate(1, 8, 2026), [](data::PRTRANS::Record& check) { check.REPORTEDTIPS = money("7.00"); });
    ASSERT_EQ(recalculate(company), RecalcPayrollEnd::Done);
    const Prior prior = *priorOf(company, 101, 2027);
    // 12.50 + 30.00 from February and 5.25 from August make 47.75. Both tip fields of a check
    // count, and the unpaid 100.00 and the 7.00 of 2026 stay out.
    EXPECT_EQ(prior.YTDTIPSTOTAL, money("47.75"));
    EXPECT_EQ(prior.YTDTIPS, money("47.75"));
    EXPECT_EQ(prior.YTDFEDERALUSER, money("650.00"));
    EXPECT_EQ(priorOf(company, 101, 2026)->YTDTIPSTOTAL, money("7.00"));
}

TEST(RecalcPayrollTest, EveryPairOfTheRowIsFoundFromTheDeclaration)
{
    const std::vector<PriorPair> pairs = priorPairs(data::PRPRIOR::def());
    // Five pairs each of the regular hours to the Medicare withheld and of the other groups.
    EXPECT_GE(pairs.size(), 90u);
    // A user figure must directly follow its computed one in the declaration. A field placed
    // between the two would break the pair, and with it the test for an override.
    for (const PriorPair& pair : pairs)
        EXPECT_EQ(pair.user, pair.computed + 1);
    // computed and user are positions in the table's field list, so the first pair can be traced
    // back to its field name.
    EXPECT_EQ(data::PRPRIOR::def().fields[static_cast<std::size_t>(pairs.front().computed)].name, "Q1REGHOURS");
    const std::vector<PriorPair> statePairs = priorPairs(data::PRPRIORS::def());
    bool realPair = false;
    for (const PriorPair& pair : statePairs)
        realPair = realPair || pair.real;
    EXPECT_TRUE(realPair); // the state charges are REAL pairs
}

} // namespace recalc_payroll_test
} // namespace corlane::cormisc::testing
